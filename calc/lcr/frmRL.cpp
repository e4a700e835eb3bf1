// Impedance of a resistance and an inductance wired in series and in parallel.

#include "partswindow.h"
#include "twoelement.h"

#include "common/numbers.h"
#include "common/registry.h"

namespace {
const std::vector<network::Branch> series = {{{network::Kind::R, "R"}, {network::Kind::L, "L"}}};
const std::vector<network::Branch> parallel = {{{network::Kind::R, "R"}}, {{network::Kind::L, "L"}}};
const QString oneDecimal = "#,##0.#";
} // namespace

class frmRL : public TwoPartWindow {
public:
    frmRL()
        : TwoPartWindow("IMPEDENZA di :  RESISTENZA  +  INDUTTANZA",
                        {{{"txtr", "RESISTENZA  in Ohm"},
                          {"txtl", "INDUTTANZA in uH"},
                          {"txtf", "FREQUENZA  in MHz "}}},
                        true, series, parallel)
    {
        cmdchiamabobine->onClick([this] { openCoilCalculator({400, 300}, {4100, 2800}); });
    }

private:
    void clearResults() override
    {
        for (Label* l : {lblimpserie, lblimpparallelo, lblfases, lblfasep})
            l->setText(QString());
    }

    void calcola() override
    {
        const auto in = inputs();
        if (!in)
            return;
        const auto [R, L, f] = *in;
        const Real XL = 6.283 * L * f; // ohm, from microhenry and megahertz
        const auto z = twoelement::resistanceAndReactance(R, XL);
        lblimpserie->setText("IMPEDENZA SERIE " + formatPattern(z.series.Z, oneDecimal) + " Ohm");
        lblimpparallelo->setText("IMPEDENZA PARALLELO " + formatGeneral(roundPattern(z.parallel.Z, oneDecimal)) + " Ohm");
        lblfases->setText("ANGOLO DI FASE SERIE  " + formatPattern(z.series.phi, oneDecimal) + "  GRADI");
        lblfasep->setText("ANGOLO DI FASE PARALLELO " + formatPattern(z.parallel.phi, oneDecimal) + "  GRADI");
    }

    TextBox* txtr = fields[0];
    TextBox* txtl = fields[1];
    TextBox* txtf = fields[2];
    Label* lblimpserie = resultLabel("lblimpserie", {240, 3900, 3480, 345});
    Label* lblfases = resultLabel("lblfases", {240, 4320, 3480, 345});
    Label* lblimpparallelo = resultLabel("lblimpparallelo", {3960, 3900, 3480, 345});
    Label* lblfasep = resultLabel("lblfasep", {3960, 4320, 3480, 345});
};

REGISTER_WINDOW("frmRL", frmRL)
