// The series resistor that feeds a light-emitting diode at 10 mA from a supply voltage, worked out
// as the voltage is typed.

#include "common/schematic.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

#include <array>

namespace {
struct Led {
    const char* colour;
    double volts; // forward voltage at 10 mA
    const char* voltageNote;
    const char* minimumNote;
};

const std::array<Led, 6> leds = {{
    {"LED ROSSO", 1.8, "LA TENSIONE DA APPLICARE AI DIODI ROSSI E' 1,8 VOLT.", "ALIMENTAZIONE MINIMA 1,8 VOLT "},
    {"LED VERDE", 2, "LA TENSIONE DA APPLICARE AI DIODI VERDI E' 2 VOLT.", "ALIMENTAZIONE MINIMA 2 VOLT "},
    {"LED GIALLO", 1.9, "LA TENSIONE DA APPLICARE AI DIODI GIALLI E' 1,9 VOLT.", "ALIMENTAZIONE MINIMA 1,9 VOLT "},
    {"LED ARANCIO", 2, "LA TENSIONE DA APPLICARE AI DIODI ARANCIO E' 2 VOLT.", "ALIMENTAZIONE MINIMA 2 VOLT "},
    {"LED BLU", 3, "LA TENSIONE DA APPLICARE AI DIODI BLU E' 3 VOLT.", "ALIMENTAZIONE MINIMA 3 VOLT "},
    {"LED BIANCO", 3, "LA TENSIONE DA APPLICARE AI DIODI BIANCHI E' 3 VOLT.", "ALIMENTAZIONE MINIMA 3 VOLT "},
}};

constexpr double voltsLimit = 100000; // the most the window computes with

// The supply, the resistor and the LED in one loop, in twips of the drawing.
void paintLedCircuit(QPainter& p)
{
    using namespace schematic;
    begin(p);
    battery(p, {1300, 1050}, {1300, 1650});
    wire(p, {{1300, 1050}, {1300, 450}, {1500, 450}});
    resistor(p, {1500, 450}, {2700, 450});
    wire(p, {{2700, 450}, {3300, 450}, {3300, 900}});
    diode(p, {3300, 900}, {3300, 1800});
    wire(p, {{3300, 1800}, {3300, 2250}, {1300, 2250}, {1300, 1650}});
    // The light leaving the diode.
    for (const double y : {1200.0, 1420.0}) {
        const QPointF from(3500, y), to(3800, y - 220);
        p.drawLine(from, to);
        p.drawLine(to, to + QPointF(-120, 10));
        p.drawLine(to, to + QPointF(-10, 120));
    }
}
} // namespace

class frmled : public CalcWindow {
public:
    frmled() : CalcWindow("ALIMENTAZIONE DIODI LED")
    {
        txttensione->setToolTip("Inserire il valore della tensione");
        setFontStyle(lblled, 9, true);
        setFontStyle(lblvoltled, 9, true);
        Option1.onClick([this](int i) { ledChosen(i); });
        txttensione->onChange([this] { calcola(); });
    }

private:
    void ledChosen(int i)
    {
        txttensione->clear();
        const Led& led = leds[std::size_t(i)];
        vled = led.volts;
        lblled->setText(led.voltageNote);
        lblvoltled->setText(led.minimumNote);
    }

    void calcola()
    {
        if (txttensione->text().isEmpty()) {
            hideResult();
            return;
        }
        Real V = readNumber(txttensione->text());
        if (V > voltsLimit)
            V = voltsLimit; // silently: the field keeps what was typed
        // A supply that does not exceed the LED's own voltage cannot light it through a resistor.
        if (V <= vled) {
            hideResult();
            return;
        }
        lbltensione->setText(formatGeneral(V) + " V.");
        const Real R = (V - vled) / 0.01; // ohm, for 10 mA
        const Single Rs = roundPattern(R, "#0.##");
        lblohm->setText(formatGeneral(Rs) + "ohm ");
        lbltensione->show();
        lblohm->show();
    }

    void hideResult()
    {
        lblohm->hide();
        lbltensione->hide();
    }

    Real vled;

    Frame* Frame1 = frame("Frame1", " Seleziona il tipo di led ", {240, 180, 2520, 3120});
    OptionGroup& Option1 = options("Option1",
                                   {{0, leds[0].colour, {180, 330, 2160, 390}},
                                    {1, leds[1].colour, {180, 780, 2160, 390}},
                                    {2, leds[2].colour, {180, 1230, 2160, 390}},
                                    {3, leds[3].colour, {180, 1680, 2160, 390}},
                                    {4, leds[4].colour, {180, 2130, 2160, 390}},
                                    {5, leds[5].colour, {180, 2580, 2160, 390}}},
                                   Frame1);
    Label* Label3 = label("Label3", "ALIMENTAZIONE in Volt :", {3000, 300, 2880, 285});
    TextBox* txttensione = textBox("txttensione", {5940, 240, 1260, 345});
    Drawing* Picture1 = drawing("Picture1", {3000, 780, 4200, 2700}, paintLedCircuit);
    Label* lbltensione = valueLabel("lbltensione", {60, 1230, 960, 255}, Picture1, QString(),
                                    Qt::AlignRight | Qt::AlignVCenter);
    Label* lblohm = valueLabel("lblohm", {1200, 60, 1800, 255}, Picture1, "?", Qt::AlignHCenter | Qt::AlignBottom);
    Label* lblled = label("lblled", QString(), {240, 3600, 6960, 285});
    Label* lblvoltled = label("lblvoltled", QString(), {240, 3960, 6960, 285});
    Label* Label1 = label("Label1",
                          "CALCOLO  DEL VALORE DELLA RESISTENZA LIMITATRICE DA PORRE  IN  SERIE ALLA TENSIONE DI "
                          "ALIMENTAZIONE   -   UTILIZZARE IL VALORE STANDARD PIU' PROSSIMO",
                          {240, 4380, 6960, 480});
    Label* Label2 = label("Label2",
                          "LA TENSIONE DI ALIMENTAZIONE NORMALMENTE SI AGGIRA SUI 12 - 15 Volt  MA SE VOLETE "
                          "ESAGERARE IL PROGRAMMA ACCETTA FINO A  100.000  Volt  ! ! ! !",
                          {240, 4920, 6960, 480});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {5400, 5520, 1800, 450});
};

REGISTER_WINDOW("frmled", frmled)
