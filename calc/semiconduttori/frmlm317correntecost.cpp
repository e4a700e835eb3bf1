// An LM317 as a constant-current source: one resistor between its output and adjust terminals.

#include "regulatorcircuit.h"

#include "common/schematic.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/variant.h"

#include <QPainter>

namespace {
constexpr double highestCurrent = 1000; // mA

// The output through R1 to the load; the adjust terminal taken to the load side of R1, so that the
// regulator keeps 1.25 V across R1 whatever the load.
void paintCurrentSource(QPainter& p)
{
    using namespace regulator;
    using namespace schematic;
    paintSupplySide(p, "2.200 microF", "100 nF", "LM 317", "R");
    const double node = 5700, load = 7200;
    resistor(p, {bodyRight, inputRail}, {node, inputRail});
    wire(p, {{node, inputRail}, {load, inputRail}});
    wire(p, {{commonX, bodyBottom}, {commonX, dividerNode}, {node, dividerNode}, {node, inputRail}});
    junction(p, {node, inputRail});
    resistor(p, {load, inputRail}, {load, groundRail});
    junction(p, {load, groundRail});
    text(p, QRectF(load + 160, 1800, 900, 255), Qt::AlignLeft | Qt::AlignVCenter, "carico");
}
} // namespace

class frmlm317correntecost : public CalcWindow {
public:
    frmlm317correntecost() : CalcWindow(" LM 317  COME GENERATORE DI CORRENTE COSTANTE")
    {
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real I = readNumber(txtcorrente->text());
        if (I <= 0 || I > highestCurrent) {
            warn("DATO NON CONGRUO", txtcorrente);
            return;
        }
        const Variant R1 = formatFixed(1250 / I, 1); // ohm: 1.25 V across R1, I in mA
        lblr1->setText(R1.text() + " Ohm");
        lblrisultato->setText("PER OTTENERE " + formatGeneral(I) + " mA LA RESISTENZA DEVE ESSERE  " + R1.text() +
                              " OHM");
    }

    Label* Label1 = label("Label1", "CORRENTE STABILIZZATA CHE SI DESIDERA PRELEVARE       in  mA :",
                          {240, 300, 5700, 285});
    TextBox* txtcorrente = textBox("txtcorrente", {6000, 240, 1200, 345});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {7440, 180, 1200, 450});
    Button* cmdesci = pictureCloseButton("cmdesci", {7920, 4320, 720, 600});
    Drawing* Picture1 = drawing("Picture1", {240, 840, regulator::width, regulator::height}, paintCurrentSource);
    Label* lblr1 = valueLabel("lblr1", {int(regulator::bodyRight) + 100, 360, 1600, 285}, Picture1, "R1",
                              Qt::AlignHCenter | Qt::AlignBottom);
    Label* lblrisultato = resultLabel("lblrisultato", {240, 4320, 7440, 360});
};

REGISTER_WINDOW("frmlm317correntecost", frmlm317correntecost)
