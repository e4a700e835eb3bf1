// The network that couples a transistor output stage of more than 3 W to a 50 ohm coaxial cable:
// the collector impedance comes from the supply voltage and the collector current, the parallel
// reactance from the power band of the transistor.

#include "stagediagram.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/powerbands.h"
#include "common/registry.h"

#include <QPainter>

class frmfinale_antenna : public CalcWindow {
public:
    frmfinale_antenna() : CalcWindow("COLLEGAMENTO DI UNO STADIO FINALE DA OLTRE 3 WATT AD UN CAVO COASSIALE")
    {
        // The captions of the drawing, until the first result replaces them.
        lblbobina->setText("bobina");
        lblc1->setText("C 1");
        lblc2->setText("C 2");
        lbljaf->setText("JAF");
        setForeColor(Label3, QColor(0x80, 0x00, 0x00));
        cmdcalcola->onClick([this] { calcola(); });
        cmdchiamabobine->onClick([this] { openCoilCalculator({180, 180}, {4100, 2800}); });
    }

private:
    void calcola()
    {
        const Real P = readNumber(txtwatt->text());
        Real f = readNumber(txtfrequenza->text());
        const Real V = readNumber(txtvceo->text());
        const Real I = readNumber(txtcorrente->text());
        if (f < 1.6)
            f = 1.6;
        // C stays 0 for a power between two bands, and the reactance of C then divides by zero,
        // which stops the calculation with its message.
        Real C = 0;
        if (P > 100) {
            warn("massima potenza 100 W", nullptr);
            C = 900;
            txtwatt->setText("100");
            focusTo(txtwatt);
        } else if (const auto band = findPowerBand(P, PowerStage::Output)) {
            C = band->c;
        } else if (P < 3) {
            warn("minima potenza 3 WATT", nullptr);
            C = 80;
            txtwatt->setText("3");
            focusTo(txtwatt);
        }
        const Real w = f * 6.28;
        const Real R = V / I; // the collector impedance
        const Real X1 = 1e6 / (C * w);
        const Real Rs = R / (1 + (R / X1) * (R / X1));
        const Real Xs = Rs * R / X1;
        const Real K = 60 * Rs;
        // Q = sqrt(K / 52 - 1) reaches 5 at K = 1352: from there on the series reactance of C2,
        // K / (5 - Q), is infinite or negative, so such a stage is refused as a too low one is.
        if (K < 53 || K >= 1352) {
            warn("VALORE NON VALIDO", txtwatt);
            return;
        }
        const Real Q = sqrt(K / 52 - 1);
        const Real C1 = 1e6 / (52 * Q * w);
        const Real C2 = 1e6 / (K / (5 - Q) * w);
        const Real L = (Xs + 10 * Rs) / w;
        lblbobina->setText(formatFixed(L, 3) + " uH");
        lblc1->setText(formatFixed(C1, -1) + " pF");
        lblc2->setText(formatFixed(C2, -1) + " pF");
        lbljaf->setText("VK 200");
    }

    Label* Label1 = label("Label1", "POTENZA MAX DEL TRANSISTOR in WATT", {240, 240, 4200, 255});
    TextBox* txtwatt = textBox("txtwatt", {4560, 180, 1200, 315});
    Label* Label2 = label("Label2", "FREQUENZA IN MHz", {240, 660, 4200, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {4560, 600, 1200, 315});
    Label* Label4 = label("Label4", "VCEO TENS.MAX COLLETTORE-EMETTITORE", {240, 1080, 4200, 255});
    TextBox* txtvceo = textBox("txtvceo", {4560, 1020, 1200, 315});
    Label* Label5 = label("Label5", "MAX CORRENTE CONTINUA DI COLLETTORE", {240, 1500, 4200, 255});
    TextBox* txtcorrente = textBox("txtcorrente", {4560, 1440, 1200, 315});
    Label* Label3 = label("Label3", "L'IMPEDENZA DEL COLLETTORE DEL TRANSISTOR FINALE DEVE ESSERE INFERIORE A 50 OHM",
                          {6000, 180, 2760, 1575});
    Drawing* Picture1 = drawing("Picture1", {240, 1980, stage::width, stage::height},
                                [](QPainter& p) { stage::paint(p, stage::Source::Transistor, stage::Load::Coax); });
    Label* lblbobina = valueLabel("lblbobina", stage::coilValue, Picture1);
    Label* lblc1 = valueLabel("lblc1", stage::c1Value, Picture1);
    Label* lblc2 = valueLabel("lblc2", stage::c2Value, Picture1);
    Label* lbljaf = valueLabel("lbljaf", stage::leftChoke, Picture1);
    Label* Label6 = label("Label6", "+ Vcc", stage::leftSupply, Picture1);
    Label* Label7 = label("Label7", "coax 50 ohm", stage::coaxCaption, Picture1);
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 5100, 1800, 450});
    Button* cmdchiamabobine = button("cmdchiamabobine", "Costruzione bobine", {2280, 5100, 2400, 450});
    Button* cmdesci = closeButton("cmdesci", "E X I T", {6960, 5100, 1800, 450});
};

REGISTER_WINDOW("frmfinale_antenna", frmfinale_antenna)
