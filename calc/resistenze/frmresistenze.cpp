// Two resistors in series and in parallel.

#include "common/schematic.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

namespace {
// Two resistors end to end above, the same two side by side below, in twips of the drawing.
void paintCombinations(QPainter& p)
{
    using namespace schematic;
    begin(p);
    text(p, QRectF(0, 30, 3600, 240), Qt::AlignHCenter, "SERIE");
    wire(p, {{300, 600}, {600, 600}});
    resistor(p, {600, 600}, {1500, 600});
    resistor(p, {1800, 600}, {2700, 600});
    wire(p, {{1500, 600}, {1800, 600}});
    wire(p, {{2700, 600}, {3300, 600}});
    terminal(p, {300, 600});
    terminal(p, {3300, 600});
    text(p, QRectF(750, 300, 600, 200), Qt::AlignHCenter, "R1");
    text(p, QRectF(1950, 300, 600, 200), Qt::AlignHCenter, "R2");

    text(p, QRectF(0, 1140, 3600, 240), Qt::AlignHCenter, "PARALLELO");
    wire(p, {{300, 2000}, {1000, 2000}});
    wire(p, {{1000, 1700}, {1000, 2400}});
    wire(p, {{2600, 1700}, {2600, 2400}});
    resistor(p, {1000, 1700}, {2600, 1700});
    resistor(p, {1000, 2400}, {2600, 2400});
    wire(p, {{2600, 2000}, {3300, 2000}});
    junction(p, {1000, 2000});
    junction(p, {2600, 2000});
    terminal(p, {300, 2000});
    terminal(p, {3300, 2000});
    text(p, QRectF(1500, 1400, 600, 200), Qt::AlignHCenter, "R1");
    text(p, QRectF(1500, 2560, 600, 200), Qt::AlignHCenter, "R2");
}
} // namespace

class frmresistenze : public CalcWindow {
public:
    frmresistenze() : CalcWindow("RESISTENZE IN SERIE E IN PARALLELO")
    {
        for (TextBox* field : {txtR1, txtR2})
            field->setToolTip("il punto per separare i decimali");
        cmdcalcola->setToolTip("abilita il calcolo");
        cmdesci->setToolTip("chiude l'applicazione");
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real R1 = readNumber(txtR1->text());
        const Real R2 = readNumber(txtR2->text());
        // Zero, empty, or only one of the two negative.
        if (R1 * R2 <= 0) {
            warn(missingData, txtR1);
            return;
        }
        const Real S = R1 + R2;
        const Real P = R1 * R2 / (R1 + R2);
        // The unit changes above 1001 ohm, so 1000 ohm is still written in ohm.
        if (S < 1001)
            lblserie->setText("TOTALE SERIE =  " + formatPattern(S, "#,##0.##") + "  " + "Ohm");
        else
            lblserie->setText("TOTALE SERIE =  " + formatPattern(S / 1000, "#,##0.##") + "  " + "KiloOhm");
        if (P < 1001)
            lblparallelo->setText("TOTALE PARALLELO =  " + formatPattern(P, "#,##0.#") + "  " + "Ohm");
        else
            lblparallelo->setText("TOTALE PARALLELO =  " + formatPattern(P / 1000, "#,##0.#") + "  " + "KiloOhm");
    }

    Label* lblR1 = label("lblR1", "Ohm prima resistenza :", {240, 300, 2400, 285});
    TextBox* txtR1 = textBox("txtR1", {2700, 240, 1560, 345});
    Label* lblR2 = label("lblR2", "Ohm seconda resistenza :", {240, 840, 2400, 285});
    TextBox* txtR2 = textBox("txtR2", {2700, 780, 1560, 345});
    Label* lblserie = resultLabel("lblserie", {240, 1560, 4020, 360});
    Label* lblparallelo = resultLabel("lblparallelo", {240, 2100, 4020, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 2820, 1800, 450});
    Button* cmdesci = pictureCloseButton("cmdesci", {3540, 2820, 720, 450});
    Drawing* Picture1 = drawing("Picture1", {4560, 240, 3600, 2880}, paintCombinations);
};

REGISTER_WINDOW("frmresistenze", frmresistenze)
