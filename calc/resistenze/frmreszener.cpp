// The dropping resistor of a zener-diode stabiliser, and the power it dissipates.

#include "common/schematic.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

#include <array>

namespace {
// The zener's own current for each rating, in milliampere: enough to stay in the knee.
constexpr std::array<std::int16_t, 3> zenerCurrent = {20, 30, 40};

// The unregulated supply, the dropping resistor and the zener to ground, in twips of the drawing.
void paintStabiliser(QPainter& p)
{
    using namespace schematic;
    begin(p);
    const double rail = 600, ground = 2100;
    terminal(p, {300, rail});
    wire(p, {{300, rail}, {1200, rail}});
    resistor(p, {1200, rail}, {2700, rail});
    wire(p, {{2700, rail}, {4500, rail}});
    terminal(p, {4500, rail});
    // The zener conducts backwards: its cathode to the positive rail.
    diode(p, {3300, ground}, {3300, rail});
    const QPointF bar(3300, (rail + ground) / 2 - 80);
    p.drawLine(bar + QPointF(95, 0), bar + QPointF(95, -60));
    p.drawLine(bar - QPointF(95, 0), bar - QPointF(95, -60));
    junction(p, {3300, rail});
    junction(p, {3300, ground});
    wire(p, {{300, ground}, {4500, ground}});
    terminal(p, {300, ground});
    terminal(p, {4500, ground});
    text(p, QRectF(100, 150, 900, 255), Qt::AlignLeft | Qt::AlignVCenter, "+ Vcc");
    text(p, QRectF(3900, 150, 800, 255), Qt::AlignRight | Qt::AlignVCenter, "Vz");
}
} // namespace

class frmreszener : public CalcWindow {
public:
    frmreszener() : CalcWindow("CALCOLO DELLA RESISTENZA DI CADUTA")
    {
        Frame1->setToolTip("selezionare la potenza del diodo zener");
        txtvcc->setToolTip("input tensione non stabilizzata");
        txtvz->setToolTip("Tens. stabilizzata");
        txtma->setToolTip("corrente assorbita dal circuito");
        Label3->setToolTip("corrente assorbita dal circuito");
        Option1.onClick([this](int i) { Iz = zenerCurrent[std::size_t(i)]; });
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real Vcc = readNumber(txtvcc->text());
        const Real Vz = readNumber(txtvz->text());
        const Real I = readNumber(txtma->text()); // mA
        if (Vz > Vcc) {
            warn("VALORI DI TENSIONE ERRATI", txtvcc);
            return;
        }
        const Real product = Vcc * Vz * I;
        if (product == 0) {
            warn(missingData, txtvcc);
            return;
        }
        if (product < 0)
            return;
        // The resistor carries the load and the zener: its value as a whole number of ohm.
        const std::int16_t R = toInteger16(1000 * (Vcc - Vz) / (I + Iz));
        const Single P = (I + Iz) * (Vcc - Vz) / 1000; // watt
        lblvcc->setText(formatGeneral(Vcc) + " V");
        lblohm->setText(formatGeneral(R) + " ohm");
        lblvz->setText(formatGeneral(Vz) + " V");
        lblohmlunga->setText("Valore della resistenza = Ohm " + formatGeneral(R));
        lblwatt->setText("Dissipazione in Watt = " + formatGeneral(P));
    }

    std::int16_t Iz = 0;

    Frame* Frame1 = frame("Frame1", "Zener utilizzato", {240, 180, 2640, 1800});
    OptionGroup& Option1 = options("Option1",
                                   {{0, "Zener da 1/2 watt", {180, 360, 2280, 390}},
                                    {1, "Zener da 1 watt", {180, 840, 2280, 390}},
                                    {2, "Zener da 2 watt", {180, 1320, 2280, 390}}},
                                   Frame1);
    Label* Label1 = label("Label1", "Tensione di alimentazione", {3120, 300, 3000, 285});
    TextBox* txtvcc = textBox("txtvcc", {6180, 240, 1200, 345});
    Label* Label2 = label("Label2", "Tensione diodo zener", {3120, 780, 3000, 285});
    TextBox* txtvz = textBox("txtvz", {6180, 720, 1200, 345});
    Label* Label3 = label("Label3", "Assorbimento in milliAmpere", {3120, 1260, 3000, 285});
    TextBox* txtma = textBox("txtma", {6180, 1200, 1200, 345});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 2280, 2640, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {240, 2880, 2640, 450});
    Drawing* Picture1 = drawing("Picture1", {3120, 1800, 4800, 2400}, paintStabiliser);
    Label* lblvcc = valueLabel("lblvcc", {100, 760, 1000, 255}, Picture1);
    Label* lblohm = valueLabel("lblohm", {1100, 80, 1700, 285}, Picture1, QString(),
                               Qt::AlignHCenter | Qt::AlignBottom);
    Label* lblvz = valueLabel("lblvz", {3560, 1230, 1200, 255}, Picture1, QString(), Qt::AlignLeft | Qt::AlignVCenter);
    Label* lblohmlunga = resultLabel("lblohmlunga", {240, 4440, 7680, 360});
    Label* lblwatt = resultLabel("lblwatt", {240, 4920, 7680, 360});
};

REGISTER_WINDOW("frmreszener", frmreszener)
