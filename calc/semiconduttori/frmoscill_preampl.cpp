// The network that couples an oscillator stage to an RF preamplifier stage: a coil in series and
// two capacitors, sized from the transistor's power and the frequency.

#include "stagediagram.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/texts.h"

#include <QPainter>

#include <array>

namespace {
// Power bands of small transistors: lo, hi (W), then the series resistance A (ohm) and the
// capacitance B (pF) whose reactance stands in parallel with it.
struct SmallBand {
    double lo, hi, a, b;
};
constexpr std::array<SmallBand, 4> smallBands{{
    {2.51, 3, 20, 200},
    {1.51, 2.5, 30, 150},
    {0.51, 1.5, 40, 100},
    {0.4, 0.5, 50, 60},
}};
} // namespace

class frmoscill_preampl : public CalcWindow {
public:
    frmoscill_preampl()
        : CalcWindow("COLLEGAMENTO DI UNO STADIO OSCILLATORE AD UNO STADIO PREAMPLIFICATORE AF")
    {
        for (Label* l : {Label3, Label4})
            setForeColor(l, QColor(0x80, 0x00, 0x00));
        cmdcalcola->onClick([this] { calcola(); });
        cmdchiamabobine->onClick([this] { openCoilCalculator({180, 180}, {4100, 2800}); });
    }

private:
    void calcola()
    {
        Real P = readNumber(txtwatt->text());
        Real f = readNumber(txtfrequenza->text());
        if (P * f <= 0) {
            warn(missingData, txtwatt);
            return;
        }
        // Out-of-range values are pulled back into the range and the calculation goes on.
        if (f < 1.6) {
            warn("minima frequenza 1.6 MHz", nullptr);
            f = 1.6;
            txtfrequenza->setText("1.6");
            focusTo(txtfrequenza);
        }
        if (f > 500) {
            warn("massima frequenza 500 MHz", nullptr);
            f = 500;
            txtfrequenza->setText("500");
            focusTo(txtfrequenza);
        }
        // A power between two bands matches none: A and B stay 0 and the reactance of B divides
        // by zero, which stops the calculation with its message.
        Real A = 0;
        Real B = 0;
        if (P < 0.4) {
            warn("VALORE MINIMO 0.4 WATT", nullptr);
            A = 50;
            B = 60;
            txtwatt->setText(QString());
            focusTo(txtwatt);
        } else if (P > 3) {
            warn("MASSIMA POTENZA 3 W", nullptr);
            A = 20;
            B = 200;
            txtwatt->setText("3");
            focusTo(txtwatt);
        } else {
            for (const SmallBand& band : smallBands)
                if (P >= band.lo && P <= band.hi) {
                    A = band.a;
                    B = band.b;
                    break;
                }
        }
        const Real w = f * 6.28;
        const Real X1 = 1e6 / (B * w);
        // The series equivalent of A in parallel with X1.
        const Real Rs = A / (1 + (A / X1) * (A / X1));
        const Real Xs = Rs * A / X1;
        const Real L = (Xs + 3 * Rs) / w;
        const Real Q = sqrt(26 * Xs / 35 - 1);
        const Real C1 = 1e6 / (35 * Q * w);
        const Real C2 = 1e6 / (910 / (5 - Q) * w);
        lblbobina->setText(formatFixed(L, 4) + " " + microSign + "H");
        lblc1->setText(formatFixed(C1, -1) + " pF");
        lblc2->setText(formatFixed(C2, -1) + " pF");
    }

    Label* Label1 = label("Label1", "POTENZA MAX DEL TRANSISTOR in WATT", {240, 240, 3840, 255});
    TextBox* txtwatt = textBox("txtwatt", {4200, 180, 1200, 315});
    Label* Label3 = label("Label3", "da 0.4 a 3 Watt", {5520, 240, 2400, 255});
    Label* Label2 = label("Label2", "FREQUENZA IN MHz", {240, 660, 3840, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {4200, 600, 1200, 315});
    Label* Label4 = label("Label4", "da 1.6 a 500 MHz", {5520, 660, 2400, 255});
    Drawing* Picture1 = drawing("Picture1", {240, 1140, stage::width, stage::height},
                                [](QPainter& p) { stage::paint(p, stage::Source::OscillatorCoil, stage::Load::Transistor); });
    Label* lblbobina = valueLabel("lblbobina", stage::coilValue, Picture1);
    Label* lblc1 = valueLabel("lblc1", stage::c1Value, Picture1);
    Label* lblc2 = valueLabel("lblc2", stage::c2Value, Picture1);
    Label* Label5 = label("Label5", "bobina oscillatore", stage::leftCaption, Picture1);
    Label* Label6 = label("Label6", "Transistor preamplificatore", stage::rightCaption, Picture1);
    Label* Label7 = label("Label7", "JAF", stage::rightChoke, Picture1);
    Label* Label8 = label("Label8", "+ Vcc", stage::rightSupply, Picture1);
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 4260, 1800, 450});
    Button* cmdchiamabobine = button("cmdchiamabobine", "Costruzione bobine", {2280, 4260, 2400, 450});
    Button* cmdesci = closeButton("cmdesci", "E X I T", {6960, 4260, 1800, 450});
};

REGISTER_WINDOW("frmoscill_preampl", frmoscill_preampl)
