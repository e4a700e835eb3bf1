// The network that couples the 52 ohm output of a transmitter to the base of the transistor of a
// linear amplifier, sized from the transistor's maximum power and the frequency.

#include "stagediagram.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/powerbands.h"
#include "common/registry.h"

#include <QPainter>

class frmtrasm_lineare : public CalcWindow {
public:
    frmtrasm_lineare() : CalcWindow("COLLEGAMENTO DI UNA USCITA A 52 OHM CON UN FINALE DI POTENZA")
    {
        lblbobina->setText("bobina");
        lblc1->setText("C1");
        lblc2->setText("C2");
        for (Label* l : {Label3, Label4})
            setForeColor(l, QColor(0x80, 0x00, 0x00));
        setFontStyle(Label8, 8);
        cmdesci->setToolTip("chiude la finestra");
        cmdcalcola->onClick([this] { calcola(); });
        cmdchiamabobine->onClick([this] { openCoilCalculator({180, 180}, {4100, 2800}); });
    }

private:
    void calcola()
    {
        const Real P = readNumber(txtwatt->text());
        Real f = readNumber(txtfrequenza->text());
        // The corrected frequency is written in the regional form ("1,6" in Italy); read again at
        // the next calculation it gives 1, which is corrected to 1.6 once more.
        if (f < 1.6) {
            f = 1.6;
            txtfrequenza->setText(formatGeneral(Real(1.6)));
        }
        if (f > 80) {
            warn("massima frequenza 80 MHz", nullptr);
            f = 80;
            txtfrequenza->setText("80");
            focusTo(txtfrequenza);
        }
        // A and B stay 0 for a power between two bands, and the reactance of B then divides by
        // zero, which stops the calculation with its message.
        Real A = 0;
        Real B = 0;
        if (P > 65) {
            warn("massima potenza 65 W", nullptr);
            A = 1.3;
            B = 1000;
            txtwatt->setText(QString());
            focusTo(txtwatt);
        } else if (const auto band = findPowerBand(P, PowerStage::Driver)) {
            A = band->a;
            B = band->b;
        } else if (P < 2.5) {
            warn("VALORE MINIMO 2.5 WATT", nullptr);
            A = 20;
            B = 200;
            txtwatt->setText(QString());
            focusTo(txtwatt);
        }
        const Real w = f * 6.28;
        const Real X1 = 1e6 / (B * w);
        const Real Rs = A / (1 + (A / X1) * (A / X1));
        const Real Xs = Rs * A / X1;
        const Real L = (Xs + 5 * Rs) / w;
        const Real Q = sqrt(60 * Rs / 52 - 1);
        const Real C1 = 1e6 / (52 * Q * w);
        const Real C2 = 1e6 / (1352 / (5 - Q) * w);
        lblbobina->setText(formatFixed(L, 3) + " uH");
        lblc1->setText(formatFixed(C1, -1) + " pF");
        lblc2->setText(formatFixed(C2, -1) + " pF");
    }

    Label* Label1 = label("Label1", "POTENZA MAX DEL TRANSISTOR in WATT", {240, 240, 3840, 255});
    TextBox* txtwatt = textBox("txtwatt", {4200, 180, 1200, 315});
    Label* Label3 = label("Label3", "max 65 Watt", {5520, 240, 1500, 255});
    Label* Label2 = label("Label2", "FREQUENZA IN MHz", {240, 660, 3840, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {4200, 600, 1200, 315});
    Label* Label4 = label("Label4", "max 80MHz", {5520, 660, 1500, 255});
    Label* Label8 = label("Label8",
                          "DEL TRANSISTOR DELL'AMPLIFICATORE LINEARE SI CONOSCE SOLO LA POTENZA MASSIMA, PERTANTO I "
                          "RISULTATI SONO INDICATIVI; LE CAPACITA' PARASSITE INFLUISCONO SUI RISULTATI PRATICI. SI "
                          "USERANNO COMPENSATORI CON CAPACITA' SUPERIORE DEL 30 % A QUELLA CALCOLATA E LA BOBINA "
                          "POTRA' ESSERE AVVOLTA INIZIALMENTE CON QUALCHE SPIRA IN PIU', DA TOGLIERE IN FASE DI "
                          "TARATURA.",
                          {240, 1080, 8520, 960});
    Drawing* Picture1 = drawing("Picture1", {240, 2160, stage::width, stage::height},
                                [](QPainter& p) { stage::paint(p, stage::Source::Coax, stage::Load::Transistor); });
    Label* lblbobina = valueLabel("lblbobina", stage::coilValue, Picture1);
    Label* lblc1 = valueLabel("lblc1", stage::c1Value, Picture1);
    Label* lblc2 = valueLabel("lblc2", stage::c2Value, Picture1);
    Label* Label5 = label("Label5", "cavo coax 50 ohm", stage::coaxSourceCaption, Picture1);
    Label* Label6 = label("Label6", "Transistor dell'ampl. lineare", stage::rightCaption, Picture1);
    Label* Label7 = label("Label7", "JAF", stage::rightChoke, Picture1);
    Label* Label9 = label("Label9", "+ Vcc", stage::rightSupply, Picture1);
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 5280, 1800, 600});
    Button* cmdchiamabobine = button("cmdchiamabobine", "Costruzione bobine", {2280, 5280, 2400, 600});
    Button* cmdesci = pictureCloseButton("cmdesci", {8040, 5280, 720, 600});
};

REGISTER_WINDOW("frmtrasm_lineare", frmtrasm_lineare)
