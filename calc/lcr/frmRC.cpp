// Impedance of a resistance and a capacitance wired in series and in parallel.

#include "partswindow.h"
#include "twoelement.h"

#include "common/numbers.h"
#include "common/registry.h"

namespace {
const std::vector<network::Branch> series = {{{network::Kind::R, "R"}, {network::Kind::C, "C"}}};
const std::vector<network::Branch> parallel = {{{network::Kind::R, "R"}}, {{network::Kind::C, "C"}}};
const QString oneDecimal = "#,##0.#";
} // namespace

class frmRC : public TwoPartWindow {
public:
    frmRC()
        : TwoPartWindow("IMPEDENZA di :  RESISTENZA  +  CAPACITA'",
                        {{{"txtr", "RESISTENZA  in Ohm"},
                          {"txtc", "CAPACITA '   in pF"},
                          {"txtf", "FREQUENZA  in MHz "}}},
                        false, series, parallel)
    {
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
        const auto [R, C, f] = *in;
        const Real XC = 159000 / (C * f); // ohm; 159000 is 10^6 / 2 pi, rounded on the bench card
        const auto z = twoelement::resistanceAndReactance(R, XC);
        // The current leads the voltage in a capacitive circuit: both angles are written negative.
        lblimpserie->setText("IMPEDENZA SERIE " + formatPattern(z.series.Z, oneDecimal) + " Ohm");
        lblimpparallelo->setText("IMPEDENZA PARALLELO " + formatPattern(z.parallel.Z, oneDecimal) + " Ohm");
        lblfases->setText("ANGOLO DI FASE SERIE  " + formatGeneral(-roundPattern(z.series.phi, oneDecimal)) + "  GRADI");
        lblfasep->setText("ANGOLO DI FASE PARALLELO " + formatGeneral(-roundPattern(z.parallel.phi, oneDecimal)) +
                          "  GRADI");
    }

    TextBox* txtr = fields[0];
    TextBox* txtc = fields[1];
    TextBox* txtf = fields[2];
    Label* lblimpserie = resultLabel("lblimpserie", {240, 3900, 3480, 345});
    Label* lblfases = resultLabel("lblfases", {240, 4320, 3480, 345});
    Label* lblimpparallelo = resultLabel("lblimpparallelo", {3960, 3900, 3480, 345});
    Label* lblfasep = resultLabel("lblfasep", {3960, 4320, 3480, 345});
};

REGISTER_WINDOW("frmRC", frmRC)
