// The four bias resistors of a common-emitter preamplifier without an emitter bypass capacitor,
// with the currents, voltages, largest input signal and input impedance they give.

#include "common/schematic.h"
#include "common/schematicparts.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/variant.h"

#include <QPainter>

namespace {
// Supply rail on top, base divider R1-R2 on the left, collector and emitter resistors R3 and R4,
// the coupling capacitors C1 in and C2 out. In twips of the drawing.
void paintStage(QPainter& p)
{
    using namespace schematic;
    begin(p);
    const TransistorPins t = npnTransistor(p, {2660, 1750});
    const QPointF baseNode(1500, t.base.y());
    wire(p, {{1500, 300}, {3300, 300}});
    terminal(p, {3300, 300});
    resistor(p, {1500, 300}, baseNode);
    resistor(p, baseNode, {1500, 3150});
    ground(p, {1500, 3150});
    wire(p, {baseNode, t.base});
    junction(p, baseNode);
    junction(p, {t.collector.x(), 300});
    resistor(p, {t.collector.x(), 300}, t.collector);
    resistor(p, t.emitter, {t.emitter.x(), 3150});
    ground(p, {t.emitter.x(), 3150});
    // Signal in through C1, out of the collector through C2.
    terminal(p, {250, baseNode.y()});
    wire(p, {{305, baseNode.y()}, {600, baseNode.y()}});
    capacitor(p, {600, baseNode.y()}, {1200, baseNode.y()});
    wire(p, {{1200, baseNode.y()}, baseNode});
    wire(p, {t.collector, {3400, t.collector.y()}});
    junction(p, t.collector);
    capacitor(p, {3400, t.collector.y()}, {4000, t.collector.y()});
    wire(p, {{4000, t.collector.y()}, {4395, t.collector.y()}});
    terminal(p, {4450, t.collector.y()});
}
} // namespace

class frmpolarizztransistor : public CalcWindow {
public:
    frmpolarizztransistor() : CalcWindow("CALCOLO DELLE RESISTENZE DI POLARIZZAZIONE")
    {
        // The capacitor and supply captions, until the first result writes their values.
        Label6->setText("C1");
        Label7->setText("C2");
        Label8->setText("Vcc");
        setFontStyle(Label1, 8.5);
        setForeColor(lblstabilita, QColor(0xC0, 0x00, 0x00));
        setFontStyle(lblstabilita, 9, true);
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real Vcc = readNumber(txtVcc->text());
        const Real ZC = readNumber(txtZC->text());
        const Real G = readNumber(txtguadagno->text());
        const Real beta = readNumber(txtbeta->text());
        if (beta * G * ZC * Vcc <= 0) {
            warn(missingData, txtVcc);
            return;
        }
        lblstabilita->setText(G > 20 ? QString("GUADAGNO ECCESSIVO") : QString());
        // R3, R2 and R1 are kept as the text written for them and read back when used. A load
        // below 2.5 ohm makes R3 round to nothing, which the picture writes as an empty text: its
        // reading back then stops the calculation with the conversion message (R2 likewise).
        const Variant R3 = formatPattern(ZC / 5, "####,###");
        const std::int16_t R4 = toInteger16(R3 / G);
        const Single Ic = toSingle((Vcc / 2) / (R4 + Real(R3)));
        const Real Vc = Ic * R3;
        const Real Ve = R4 * Real(Ic);
        const Real Vb = 0.7 + Ve;
        const Real Ib = Real(toSingle(Ic * 1000)) / beta; // milliampere
        const Single Ip = toSingle(10 * Ib);              // milliampere
        const Variant R2 = formatPattern(beta * R4 / 10, "####,###");
        Variant R1 = R2 * Vcc / (Ve + 0.65);
        R1 = formatPattern(Real(R1), "####,### ");
        const Real Vmax = 0.8 * Vcc / G;
        const Variant Zi = formatPattern(0.7 * R2, "###,###");

        lblR1->setText("IL VALORE DI R1 E' " + R1.text() + " OHM");
        lblR2->setText("IL VALORE DI R2 E' " + R2.text() + " OHM");
        lblR3->setText("IL VALORE DI R3 E' " + R3.text() + " OHM");
        lblR4->setText("IL VALORE DI R4 E' " + formatGeneral(R4) + " OHM");
        Label8->setText(formatGeneral(Vcc) + " V");
        lblIc->setText("Corrente di collettore " + formatPattern(toSingle(Ic * 1000), "#0.###") + " mA");
        lblVc->setText("Tensione collettore " + formatPattern(Vc, "#0.##") + " Volt");
        lblVe->setText("Tensione emettitore " + formatPattern(Ve, "#0.##") + " Volt");
        lblVb->setText("Tensione di base " + formatPattern(Vb, "#0.##") + " Volt");
        lblIb->setText("Corrente di base " + formatPattern(Ib, "#0.####") + " mA");
        lblIp->setText("Corrente di polarizzazione " + formatPattern(Ip, "#0.##") + " mA");
        lblVbase->setText("max segnale applicabile " + formatPattern(Vmax, "#0.##") + " Volt");
        lblZi->setText("Impedenza di ingresso " + Zi.text() + " Ohm");
        Label6->setText("1 uF");
        Label7->setText("1 uF");
    }

    Label* Label1 = label("Label1",
                          "CALCOLO DELLE RESISTENZE DI POLARIZZAZIONE DI UNO STADIO PREAMPLIFICATORE CON EMETTITORE "
                          "COMUNE E SENZA CONDENSATORE IN PARALLELO A R4.  Appllicando in parallelo alla resistenza di "
                          "emettitore un condensatore elettrolitico, il guadagno cresce di circa 10 volte.",
                          {240, 120, 10200, 660});
    Label* Label9 = label("Label9", "TENSIONE DI ALIMENTAZIONE Volt", {240, 960, 3360, 255});
    TextBox* txtVcc = textBox("txtVcc", {3660, 900, 1000, 315}, nullptr, "12");
    Label* Label10 = label("Label10", "RESISTENZA DI CARICO in Ohm", {240, 1380, 3360, 255});
    TextBox* txtZC = textBox("txtZC", {3660, 1320, 1000, 315}, nullptr, "47000");
    Label* Label11 = label("Label11", "GUADAGNO PREVISTO", {240, 1800, 3360, 255});
    TextBox* txtguadagno = textBox("txtguadagno", {3660, 1740, 1000, 315}, nullptr, "10");
    Label* Label12 = label("Label12", "BETA MEDIO DEL TRANSISTOR", {240, 2220, 3360, 255});
    TextBox* txtbeta = textBox("txtbeta", {3660, 2160, 1000, 315});
    Label* lblR1 = resultLabel("lblR1", {4920, 900, 5520, 315});
    Label* lblR2 = resultLabel("lblR2", {4920, 1320, 5520, 315});
    Label* lblR3 = resultLabel("lblR3", {4920, 1740, 5520, 315});
    Label* lblR4 = resultLabel("lblR4", {4920, 2160, 5520, 315});
    Label* lblstabilita = label("lblstabilita", QString(), {240, 2640, 4420, 300});
    Drawing* Picture1 = drawing("Picture1", {240, 3060, 4800, 3600}, paintStage);
    Label* Label2 = label("Label2", "R1", {1680, 800, 500, 255}, Picture1);
    Label* Label3 = label("Label3", "R2", {1680, 2350, 500, 255}, Picture1);
    Label* Label4 = label("Label4", "R3", {2990, 620, 400, 255}, Picture1);
    Label* Label5 = label("Label5", "R4", {2990, 2600, 400, 255}, Picture1);
    Label* Label6 = valueLabel("Label6", {480, 1280, 900, 255}, Picture1);
    Label* Label7 = valueLabel("Label7", {3450, 800, 900, 255}, Picture1);
    Label* Label8 = valueLabel("Label8", {3420, 170, 1340, 255}, Picture1);
    Label* lblIc = resultLabel("lblIc", {5280, 3060, 5160, 315});
    Label* lblVc = resultLabel("lblVc", {5280, 3480, 5160, 315});
    Label* lblVe = resultLabel("lblVe", {5280, 3900, 5160, 315});
    Label* lblVb = resultLabel("lblVb", {5280, 4320, 5160, 315});
    Label* lblIp = resultLabel("lblIp", {5280, 4740, 5160, 315});
    Label* lblVbase = resultLabel("lblVbase", {5280, 5160, 5160, 315});
    Label* lblIb = resultLabel("lblIb", {5280, 5580, 5160, 315});
    Label* lblZi = resultLabel("lblZi", {5280, 6000, 5160, 315});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {5280, 6660, 2400, 450});
    Button* CMDESCI = closeButton("CMDESCI", "E S C I", {8040, 6660, 2400, 450});
};

REGISTER_WINDOW("frmpolarizztransistor", frmpolarizztransistor)
