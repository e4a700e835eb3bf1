// Impedance of two inductances wired in series and in parallel (no mutual coupling).

#include "partswindow.h"

#include "common/numbers.h"
#include "common/registry.h"

namespace {
const std::vector<network::Branch> series = {{{network::Kind::L, "L1"}, {network::Kind::L, "L2"}}};
const std::vector<network::Branch> parallel = {{{network::Kind::L, "L1"}}, {{network::Kind::L, "L2"}}};
} // namespace

class frmLL : public TwoPartWindow {
public:
    frmLL()
        : TwoPartWindow("IMPEDENZA di :  INDUTTANZA  +  INDUTTANZA",
                        {{{"txtl1", "uH prima induttanza "},
                          {"txtl2", "uH seconda induttanza "},
                          {"txtf", "frequenza in MHz "}}},
                        true, series, parallel, QString())
    {
        cmdchiamabobine->onClick([this] { openCoilCalculator({400, 300}, {4100, 2800}); });
    }

private:
    void clearResults() override
    {
        for (Label* l : {lblimpserie, lblimpparallelo, lblfase})
            l->setText(QString());
    }

    void calcola() override
    {
        const auto in = inputs();
        if (!in)
            return;
        const auto [L1, L2, f] = *in;
        const Real Ls = L1 + L2;
        const Real Lp = L1 * L2 / (L1 + L2);
        // 6.28 for 2 pi, as on the bench card this window was made from.
        const Real Zs = 6.28 * Ls * f;
        const Real Zp = roundPattern(6.28 * Lp * f, "#,##0.#");
        lblimpserie->setText("IMPEDENZA SERIE " + formatPattern(Zs, "#,##0.#") + " Ohm");
        lblimpparallelo->setText("IMPEDENZA PARALLELO " + formatGeneral(Zp) + " Ohm");
        lblfase->setText("ANGOLO DI FASE 90° ");
    }

    TextBox* txtl1 = fields[0];
    TextBox* txtl2 = fields[1];
    TextBox* txtf = fields[2];
    Label* lblimpserie = resultLabel("lblimpserie", {240, 3900, 3480, 345});
    Label* lblimpparallelo = resultLabel("lblimpparallelo", {3960, 3900, 3480, 345});
    Label* lblfase = resultLabel("lblfase", {240, 4380, 7200, 345});
};

REGISTER_WINDOW("frmLL", frmLL)
