// Impedance of R, L and C all in series, and of the L-C pair in series wired in parallel with R,
// with the reactances and the phase.

#include "network.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

#include <QScreen>

using network::Kind;

namespace {
const std::vector<network::Branch> series = {{{Kind::R, "R"}, {Kind::L, "L"}, {Kind::C, "C"}}};
const std::vector<network::Branch> parallel = {{{Kind::L, "L"}, {Kind::C, "C"}}, {{Kind::R, "R"}}};
const QString twoDecimals = "#,##0.##";
} // namespace

class frmCircuitiRLC : public CalcWindow {
public:
    frmCircuitiRLC() : CalcWindow("CALCOLO IMPEDENZA DI CIRCUITI CON R L C")
    {
        setSizeTwips(8595, 6840);
        setFontStyle(Label1, 8, true);
        for (Label* l : {Label6, Label7})
            setFontStyle(l, 9, true);
        txtC->setToolTip("campo obbligato");
        txtF->setToolTip("campo obbligato");
        cmdcalcola->setToolTip("CALCOLA IL VALORE DELL'IMPEDENZA");
        cmdesci->setToolTip("ESCE DALL'APPLICAZIONE");
        cmdcalcola->onClick([this] { calcola(); });
    }

    void load() override
    {
        const QRect area = screen()->availableGeometry();
        moveTwips(twips(area.left() + (area.width() - pixels(8595)) / 2),
                  twips(area.top() + (area.height() - pixels(6840)) / 2));
    }

private:
    void calcola()
    {
        const Real R = readNumber(txtR->text());
        const Real C = readNumber(txtC->text());
        const Real L = readNumber(txtL->text());
        const Single f = readNumber(txtF->text());
        if (R * C * L * f == 0) {
            warn(missingData, txtR);
            return;
        }
        if (R * C * L * f < 0)
            return;
        const QString XLtext = formatPattern(L * (f * 6.283184), twoDecimals); // ohm
        const QString XCtext = formatPattern(159190 / (C * f), twoDecimals);   // ohm; 159190 as it always was here
        // The reactance of the L-C branch from the two rounded reactances the user reads.
        const Real X = readLocaleNumber(XLtext) - readLocaleNumber(XCtext);
        const QString Zstext = formatPattern(sqrt(X * X + R * R), twoDecimals);
        const Real Zp = abs(roundPattern(R * X / sqrt(X * X + R * R), twoDecimals));
        Single phi = atan(X / R);
        phi = phi * 180 / 3.141592;
        phi = roundPattern(phi, "##0.##");
        if (X > 0)
            lblanticipo->setText("TENSIONE IN ANTICIPO SULLA CORRENTE");
        else if (X == 0)
            lblanticipo->setText("CONDIZIONE DI RISONANZA");
        else
            lblanticipo->setText("TENSIONE IN RITARDO SULLA CORRENTE");
        lblreattanzaInduttiva->setText("REATTANZA INDUTTIVA = " + XLtext + " OHM");
        lblreattanzaCapacitiva->setText("REATTANZA CAPACITIVA = " + XCtext + " OHM");
        lblreattanzatotale->setText("REATTANZA TOTALE = " + formatPattern(X, "#,##0.#") + " OHM");
        lblImpedenzaserie->setText("IMPEDENZA TOT. SERIE = " + Zstext + " OHM");
        lblimpedenzaparallelo->setText("IMPEDENZA TOT. PARALLELO = " + formatGeneral(Zp) + " OHM");
        lblsfasamento->setText("LO SFASAMENTO E' DI : " + formatGeneral(phi) + " gradi");
    }

    Label* Label1 = label("Label1",
                          "CONOSCENDO IL VALORE DELLA RESISTENZA, DELL' INDUTTANZA, DELLA CAPACITA' E DELLA "
                          "FREQUENZA, SI PUO' RICAVARE IL VALORE DELL' IMPEDENZA TOTALE DEL CIRCUITO",
                          {240, 120, 7920, 510});
    Label* Label2 = label("Label2", "RESISTENZA in Ohm :", {240, 825, 2700, 255});
    TextBox* txtR = textBox("txtR", {3000, 780, 1440, 330});
    Label* Label3 = label("Label3", "CAPACITA' in pF :", {240, 1245, 2700, 255});
    TextBox* txtC = textBox("txtC", {3000, 1200, 1440, 330});
    Label* Label4 = label("Label4", "INDUTTANZA in microH :", {240, 1665, 2700, 255});
    TextBox* txtL = textBox("txtL", {3000, 1620, 1440, 330});
    Label* Label5 = label("Label5", "FREQUENZA in MHz :", {240, 2085, 2700, 255});
    TextBox* txtF = textBox("txtF", {3000, 2040, 1440, 330});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {4680, 4680, 1680, 420});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {6480, 4680, 1680, 420});
    Label* Label6 = label("Label6", "R L C in serie", {4680, 780, 3480, 255});
    Drawing* Picture1 = drawing("Picture1", {4680, 1020, 3480, network::heightFor(1)},
                                [](QPainter& p) { network::paint(p, 3480, series); });
    Label* Label7 = label("Label7", "L C in parallelo a R", {4680, 2040, 3480, 255});
    Drawing* Picture2 = drawing("Picture2", {4680, 2280, 3480, network::heightFor(2)},
                                [](QPainter& p) { network::paint(p, 3480, parallel); });
    Label* lblreattanzaInduttiva = resultLabel("lblreattanzaInduttiva", {240, 2580, 4200, 345});
    Label* lblreattanzaCapacitiva = resultLabel("lblreattanzaCapacitiva", {240, 2970, 4200, 345});
    Label* lblreattanzatotale = resultLabel("lblreattanzatotale", {240, 3360, 4200, 345});
    Label* lblImpedenzaserie = resultLabel("lblImpedenzaserie", {240, 3750, 4200, 345});
    Label* lblimpedenzaparallelo = resultLabel("lblimpedenzaparallelo", {240, 4140, 4200, 345});
    Label* lblsfasamento = resultLabel("lblsfasamento", {240, 4530, 4200, 345});
    Label* lblanticipo = resultLabel("lblanticipo", {240, 4920, 4200, 345});
};

REGISTER_WINDOW("frmCircuitiRLC", frmCircuitiRLC)
