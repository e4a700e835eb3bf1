// Impedance of a resistance and a capacitance wired in series and in parallel.

#include "network.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

namespace {
const std::vector<network::Branch> series = {{{network::Kind::R, "R"}, {network::Kind::C, "C"}}};
const std::vector<network::Branch> parallel = {{{network::Kind::R, "R"}}, {{network::Kind::C, "C"}}};
const QString oneDecimal = "#,##0.#";
} // namespace

class frmRC : public CalcWindow {
public:
    frmRC() : CalcWindow("IMPEDENZA di :  RESISTENZA  +  CAPACITA'")
    {
        for (Label* l : {Label4, Label5})
            setFontStyle(l, 9, true);
        for (TextBox* t : {txtr, txtc, txtf})
            t->onChange([this] { clearResults(); });
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void clearResults()
    {
        for (Label* l : {lblimpserie, lblimpparallelo, lblfases, lblfasep})
            l->setText(QString());
    }

    void calcola()
    {
        const Real R = readNumber(txtr->text());
        const Real C = readNumber(txtc->text());
        const Real f = readNumber(txtf->text());
        if (R * C * f == 0) {
            warn(missingData, txtr);
            return;
        }
        if (R * C * f < 0)
            return;
        const Real XC = 159000 / (C * f); // ohm; 159000 is 10^6 / 2 pi, rounded on the bench card
        const Real Zs = sqrt(XC * XC + R * R);
        const Real Zp = R * XC / sqrt(XC * XC + R * R);
        const Real phis = atan(XC / R) * 180 / 3.1415;
        const Real phip = atan(R / XC) * 180 / 3.1415;
        // The current leads the voltage in a capacitive circuit: both angles are written negative.
        lblimpserie->setText("IMPEDENZA SERIE " + formatPattern(Zs, oneDecimal) + " Ohm");
        lblimpparallelo->setText("IMPEDENZA PARALLELO " + formatPattern(Zp, oneDecimal) + " Ohm");
        lblfases->setText("ANGOLO DI FASE SERIE  " + formatGeneral(-roundPattern(phis, oneDecimal)) + "  GRADI");
        lblfasep->setText("ANGOLO DI FASE PARALLELO " + formatGeneral(-roundPattern(phip, oneDecimal)) + "  GRADI");
    }

    Label* Label1 = label("Label1", "RESISTENZA  in Ohm", {240, 345, 2460, 255});
    TextBox* txtr = textBox("txtr", {2760, 300, 1560, 330});
    Label* Label2 = label("Label2", "CAPACITA '   in pF", {240, 825, 2460, 255});
    TextBox* txtc = textBox("txtc", {2760, 780, 1560, 330});
    Label* Label3 = label("Label3", "FREQUENZA  in MHz ", {240, 1305, 2460, 255});
    TextBox* txtf = textBox("txtf", {2760, 1260, 1560, 330});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {4800, 240, 2640, 420});
    Button* cmdchiudi = closeButton("cmdchiudi", "C H I U D I", {4800, 720, 2640, 420});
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
};

REGISTER_WINDOW("frmRC", frmRC)
