// Impedance of a capacitance and an inductance wired in series and in parallel, with the two
// reactances and the frequency at which they resonate.

#include "partswindow.h"
#include "twoelement.h"

#include "common/numbers.h"
#include "common/registry.h"

namespace {
const std::vector<network::Branch> series = {{{network::Kind::C, "C"}, {network::Kind::L, "L"}}};
const std::vector<network::Branch> parallel = {{{network::Kind::C, "C"}}, {{network::Kind::L, "L"}}};
} // namespace

class frmLC : public TwoPartWindow {
public:
    frmLC()
        : TwoPartWindow("IMPEDENZA di :  CAPACITA'  +  INDUTTANZA",
                        {{{"txtc", "CAPACITA' in pF"},
                          {"txtl", "INDUTTANZA in uH"},
                          {"txtf", "FREQUENZA  in MHz "}}},
                        true, series, parallel)
    {
        cmdchiamabobine->onClick([this] { openCoilCalculator({180, 180}, {4100, 2800}); });
    }

private:
    void clearResults() override
    {
        for (Label* l : {lblimpserie, lblimpparallelo, lblfases, lblfasep, lblreattanza, lblrisonanza})
            l->setText(QString());
    }

    void calcola() override
    {
        const auto in = inputs();
        if (!in)
            return;
        const auto [C, L, f] = *in;
        const Real XL = 6.2831852 * L * f;          // ohm, from microhenry and megahertz
        const Real XC = 159154.976 / (C * f);       // ohm, from picofarad and megahertz
        const twoelement::Impedance inSeries = twoelement::seriesReactances(XL, XC);
        const Real f0 = 159.154976 / sqrt(L * C);   // MHz
        const twoelement::Impedance inParallel = twoelement::parallelReactances(XL, XC);
        lblimpserie->setText("IMPEDENZA SERIE " + formatFixed(inSeries.Z, 1) + " Ohm");
        lblimpparallelo->setText("IMPEDENZA PARALLELO " + formatFixed(inParallel.Z, 1) + " Ohm");
        lblfases->setText("ANGOLO DI FASE SERIE  " + formatGeneral(inSeries.phi) + "  GRADI");
        lblfasep->setText("ANGOLO DI FASE PARALLELO " + formatFixed(inParallel.phi, 1) + "  GRADI");
        lblrisonanza->setText("LA RISONANZA E' A MHz: " + formatFixed(f0, 3));
        lblreattanza->setText("Xc = " + formatFixed(XC, 1) + "   Xl = " + formatFixed(XL, 1) + " Ohm");
    }

    TextBox* txtc = fields[0];
    TextBox* txtl = fields[1];
    TextBox* txtf = fields[2];
    Label* lblimpserie = resultLabel("lblimpserie", {240, 3900, 3480, 345});
    Label* lblfases = resultLabel("lblfases", {240, 4320, 3480, 345});
    Label* lblimpparallelo = resultLabel("lblimpparallelo", {3960, 3900, 3480, 345});
    Label* lblfasep = resultLabel("lblfasep", {3960, 4320, 3480, 345});
    Label* lblreattanza = resultLabel("lblreattanza", {240, 4800, 7200, 345});
    Label* lblrisonanza = resultLabel("lblrisonanza", {240, 5220, 7200, 345});
};

REGISTER_WINDOW("frmLC", frmLC)
