// Impedance of a capacitance and an inductance wired in series and in parallel, with the two
// reactances and the frequency at which they resonate.

#include "network.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

namespace {
const std::vector<network::Branch> series = {{{network::Kind::C, "C"}, {network::Kind::L, "L"}}};
const std::vector<network::Branch> parallel = {{{network::Kind::C, "C"}}, {{network::Kind::L, "L"}}};
} // namespace

class frmLC : public CalcWindow {
public:
    frmLC() : CalcWindow("IMPEDENZA di :  CAPACITA'  +  INDUTTANZA")
    {
        for (Label* l : {Label4, Label5})
            setFontStyle(l, 9, true);
        for (TextBox* t : {txtc, txtl, txtf})
            t->onChange([this] { clearResults(); });
        cmdcalcola->onClick([this] { calcola(); });
        cmdchiamabobine->onClick([this] { openCoilCalculator({180, 180}, {4100, 2800}); });
    }

private:
    void clearResults()
    {
        for (Label* l : {lblimpserie, lblimpparallelo, lblfases, lblfasep, lblreattanza, lblrisonanza})
            l->setText(QString());
    }

    void calcola()
    {
        const Real C = readNumber(txtc->text());
        const Real L = readNumber(txtl->text());
        const Real f = readNumber(txtf->text());
        if (C * L * f == 0) {
            warn(missingData, txtc);
            return;
        }
        if (C * L * f < 0)
            return;
        const Real XL = 6.2831852 * L * f;          // ohm, from microhenry and megahertz
        const Real XC = 159154.976 / (C * f);       // ohm, from picofarad and megahertz
        const Real Zs = abs(XC - XL);
        const Real phis = XL > XC ? 90 : (XL == XC ? 0 : -90);
        const Real f0 = 159.154976 / sqrt(L * C);   // MHz
        const Real Zp = XC * sqrt(XL * XL / ((XL - XC) * (XL - XC)));
        // An ideal pair in parallel is inductive below resonance (XC > XL) and capacitive above it:
        // the current is a quarter period away from the voltage either way.
        const Real phip = XC > XL ? 90 : (XC == XL ? 0 : -90);
        lblimpserie->setText("IMPEDENZA SERIE " + formatFixed(Zs, 1) + " Ohm");
        lblimpparallelo->setText("IMPEDENZA PARALLELO " + formatFixed(Zp, 1) + " Ohm");
        lblfases->setText("ANGOLO DI FASE SERIE  " + formatGeneral(phis) + "  GRADI");
        lblfasep->setText("ANGOLO DI FASE PARALLELO " + formatFixed(phip, 1) + "  GRADI");
        lblrisonanza->setText("LA RISONANZA E' A MHz: " + formatFixed(f0, 3));
        lblreattanza->setText("Xc = " + formatFixed(XC, 1) + "   Xl = " + formatFixed(XL, 1) + " Ohm");
    }

    Label* Label1 = label("Label1", "CAPACITA' in pF", {240, 345, 2460, 255});
    TextBox* txtc = textBox("txtc", {2760, 300, 1560, 330});
    Label* Label2 = label("Label2", "INDUTTANZA in uH", {240, 825, 2460, 255});
    TextBox* txtl = textBox("txtl", {2760, 780, 1560, 330});
    Label* Label3 = label("Label3", "FREQUENZA  in MHz ", {240, 1305, 2460, 255});
    TextBox* txtf = textBox("txtf", {2760, 1260, 1560, 330});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {4800, 240, 2640, 420});
    Button* cmdchiamabobine = button("cmdchiamabobine", "Costruzione bobine", {4800, 720, 2640, 420});
    Button* cmdchiudi = closeButton("cmdchiudi", "C H I U D I", {4800, 1200, 2640, 420});
    Label* Label4 = label("Label4", "CONFIGURAZIONE SERIE", {240, 1860, 3480, 285});
    Label* Label5 = label("Label5", "CONFIGURAZIONE PARALLELO", {3960, 1860, 3480, 285});
    Drawing* Picture1 = drawing("Picture1", {240, 2220, 3480, network::heightFor(1)},
                                [](QPainter& p) { network::paint(p, 3480, series); });
    Drawing* Picture2 = drawing("Picture2", {3960, 2220, 3480, network::heightFor(2)},
                                [](QPainter& p) { network::paint(p, 3480, parallel); });
    Label* lblimpserie = resultLabel("lblimpserie", {240, 3900, 3480, 345});
    Label* lblfases = resultLabel("lblfases", {240, 4320, 3480, 345});
    Label* lblimpparallelo = resultLabel("lblimpparallelo", {3960, 3900, 3480, 345});
    Label* lblfasep = resultLabel("lblfasep", {3960, 4320, 3480, 345});
    Label* lblreattanza = resultLabel("lblreattanza", {240, 4800, 7200, 345});
    Label* lblrisonanza = resultLabel("lblrisonanza", {240, 5220, 7200, 345});
};

REGISTER_WINDOW("frmLC", frmLC)
