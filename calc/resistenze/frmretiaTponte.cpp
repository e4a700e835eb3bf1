// The bridged-T attenuator between equal impedances: the loss is set by the bridge and the shunt
// resistor alone, the two series resistors always equal the line impedance.

#include "common/schematic.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

namespace {
constexpr int drawingWidth = 4800;
constexpr int drawingHeight = 2700;

void paintBridgedT(QPainter& p)
{
    using namespace schematic;
    begin(p);
    const double rail = 1200, ground = 2400, bridge = 500;
    wire(p, {{300, rail}, {900, rail}});
    resistor(p, {900, rail}, {2400, rail});
    resistor(p, {2400, rail}, {3900, rail});
    wire(p, {{3900, rail}, {4500, rail}});
    wire(p, {{900, rail}, {900, bridge}, {1500, bridge}});
    resistor(p, {1500, bridge}, {3300, bridge});
    wire(p, {{3300, bridge}, {3900, bridge}, {3900, rail}});
    resistor(p, {2400, rail}, {2400, ground});
    wire(p, {{300, ground}, {4500, ground}});
    for (const QPointF joint : {QPointF(900, rail), QPointF(2400, rail), QPointF(3900, rail), QPointF(2400, ground)})
        junction(p, joint);
    for (const QPointF end : {QPointF(300, rail), QPointF(300, ground), QPointF(4500, rail), QPointF(4500, ground)})
        terminal(p, end);
}
} // namespace

class frmretiaTponte : public CalcWindow {
public:
    frmretiaTponte()
        : CalcWindow("RETI a T a ponte       l'impedenza d'ingresso deve essere uguale a quella d'uscita")
    {
        for (TextBox* field : {txtR0, txtattenuazione})
            field->setToolTip("inserire i dati");
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real R0 = readNumber(txtR0->text());
        const Real A = readNumber(txtattenuazione->text());
        if (A * R0 <= 0) {
            warn(missingData, txtR0);
            return;
        }
        const Single K = pow(10, A / 20); // voltage ratio
        const Single Km1 = K - 1;
        const Real R1 = R0;
        const Real R2 = R0 / Km1;
        const Real R3 = Km1 * R0;
        lblR1->setText(formatFixed(R1, 1));
        lblR1a->setText(formatFixed(R1, 1));
        lblR2->setText(formatFixed(R2, 1));
        lblR3->setText(formatFixed(R3, 1));
    }

    Label* Label1 = label("Label1", "IMPEDENZA D' INGRESSO E USCITA", {240, 300, 3300, 285});
    TextBox* txtR0 = textBox("txtR0", {3600, 240, 1440, 345});
    Label* Label2 = label("Label2", "ATTENUAZIONE IN dB", {240, 780, 3300, 285});
    TextBox* txtattenuazione = textBox("txtattenuazione", {3600, 720, 1440, 345});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {5400, 180, 1800, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {5400, 720, 1800, 450});
    Label* Label3 = label("Label3",
                          "La rete a T  a ponte ha il vantaggio di poter modificare l'attenuazione variando due sole "
                          "resistenze",
                          {240, 1320, 6960, 480});
    Drawing* Picture1 = drawing("Picture1", {1320, 1980, drawingWidth, drawingHeight}, paintBridgedT);
    Label* lblR3 = valueLabel("lblR3", {1500, 60, 1800, 255}, Picture1, "R3", Qt::AlignHCenter | Qt::AlignBottom);
    Label* lblR1 = valueLabel("lblR1", {960, 1340, 1380, 255}, Picture1, "R1", Qt::AlignHCenter | Qt::AlignTop);
    Label* lblR1a = valueLabel("lblR1a", {2460, 1340, 1380, 255}, Picture1, "R1", Qt::AlignHCenter | Qt::AlignTop);
    Label* lblR2 = valueLabel("lblR2", {2580, 1700, 1500, 255}, Picture1, "R2", Qt::AlignLeft | Qt::AlignVCenter);
};

REGISTER_WINDOW("frmretiaTponte", frmretiaTponte)
