// A two-resistor voltage divider: the voltage across each resistor and the current through both.

#include "common/schematic.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

namespace {
// The supply on the left, R1 over R2 on the right, in twips of the drawing.
void paintDivider(QPainter& p)
{
    using namespace schematic;
    begin(p);
    wire(p, {{900, 1200}, {900, 300}, {2400, 300}, {2400, 450}});
    resistor(p, {2400, 450}, {2400, 1500});
    resistor(p, {2400, 1500}, {2400, 2550});
    wire(p, {{2400, 2550}, {2400, 2700}, {900, 2700}, {900, 1800}});
    battery(p, {900, 1200}, {900, 1800});
    junction(p, {2400, 1500});
}
} // namespace

class frmpartitori : public CalcWindow {
public:
    frmpartitori() : CalcWindow("PARTITORI RESISTIVI")
    {
        txtV->setToolTip("usa il punto per i decimali");
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real V = readNumber(txtV->text());
        const Real R1 = readNumber(txtR1->text());
        const Single R2 = readNumber(txtR2->text());
        const Real product = V * R1 * R2;
        if (product == 0) {
            warn(missingData, txtV);
            return;
        }
        if (product < 0)
            return;
        Single I = V / (R1 + R2);  // ampere
        const Real V1 = I * R1;
        const Single V2 = I * R2;
        lblV1->setText("Volt " + formatPattern(V1, "#,##0.##"));
        lblV2->setText("Volt " + formatPattern(V2, "#,##0.##"));
        // The current as the user reads it, to a tenth of a milliampere.
        I = roundPattern(I, "##0.####");
        lblcorrente->setText("LA CORRENTE E' :  " + formatGeneral(I) + "  Amp.");
        lblV->setText("V. " + formatGeneral(V));
    }

    Label* Label5 = label("Label5", "TENSIONE DI ALIMENTAZIONE", {240, 300, 2880, 285});
    TextBox* txtV = textBox("txtV", {3180, 240, 1320, 345});
    Label* Label6 = label("Label6", "VALORE di R 1 in OHM", {240, 780, 2880, 285});
    TextBox* txtR1 = textBox("txtR1", {3180, 720, 1320, 345});
    Label* Label7 = label("Label7", "VALORE di R 2 in OHM", {240, 1260, 2880, 285});
    TextBox* txtR2 = textBox("txtR2", {3180, 1200, 1320, 345});
    Label* Label1 = label("Label1",
                          "FISSATI I VALORI DELLA TENSIONE DI ALIMENTAZIONE E DELLE RESISTENZE, SI OTTENGONO LE "
                          "RISPETTIVE TENSIONI PARZIALI",
                          {240, 1800, 4260, 720});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 2760, 2000, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {2500, 2760, 2000, 450});
    Drawing* Picture1 = drawing("Picture1", {4800, 240, 4200, 3000}, paintDivider);
    Label* lblV = valueLabel("lblV", {0, 1380, 630, 255}, Picture1, "Volt", Qt::AlignRight | Qt::AlignVCenter);
    Label* lblR1 = valueLabel("lblR1", {1800, 850, 480, 255}, Picture1, "R1");
    Label* lblR2 = valueLabel("lblR2", {1800, 1900, 480, 255}, Picture1, "R2");
    Label* lblV1 = valueLabel("lblV1", {2700, 850, 1440, 255}, Picture1);
    Label* lblV2 = valueLabel("lblV2", {2700, 1900, 1440, 255}, Picture1);
    Label* lblcorrente = resultLabel("lblcorrente", {4800, 3360, 4200, 360});
};

REGISTER_WINDOW("frmpartitori", frmpartitori)
