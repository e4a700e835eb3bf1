// The network that couples a small output stage (below 1.5 W) to a 50 ohm coaxial cable; the
// values follow every keystroke in the frequency field.

#include "stagediagram.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

class frmminifinale_antenna : public CalcWindow {
public:
    frmminifinale_antenna()
        : CalcWindow("COLLEGAMENTO DI UNO STADIO FINALE DI POTENZA INFERIORE A 1,5  WATT AD UN CAVO COASSIALE")
    {
        setFontStyle(Label2, 8);
        setFontStyle(Label3, 8);
        setForeColor(Label3, QColor(0x80, 0x00, 0x00));
        lblbobina->setText("bobina");
        lblc1->setText("C 1");
        lblc2->setText("C 2");
        txtfrequenza->onChange([this] { calcola(); });
        cmdchiamabobine->onClick([this] { openCoilCalculator({400, 300}, {4100, 2800}); });
    }

private:
    void calcola()
    {
        const Real f = readNumber(txtfrequenza->text());
        Real C1 = 0;
        Real C2 = 0;
        Real L = 0;
        if (f != 0) {
            C1 = 1e6 / (f * 1193.2);
            C2 = 2 * C1;
            L = 80 / (f * 6.28);
        }
        lblbobina->setText(formatFixed(L, 3) + " uH");
        lblc1->setText(formatFixed(C1, -1) + " pF");
        lblc2->setText(formatFixed(C2, -1) + " pF");
    }

    Label* Label1 = label("Label1", "FREQUENZA IN MHz :", {240, 240, 2400, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {2700, 180, 1200, 315});
    Label* Label2 = label("Label2",
                          "I CALCOLI SI BASANO SULLE CARATTERISTICHE MEDIE DI TRANSISTORS DI PICCOLA POTENZA,  PERTANTO "
                          "LE RISULTANZE SONO NECESSARIAMENTE INDICATIVE. SI ADOTTERANNO COMPENSATORI CON CAPACITA' MAX "
                          "SUPERIORE DI ALMENO IL 40 %",
                          {240, 660, 8520, 600});
    Label* Label3 = label("Label3",
                          "IN UN TRANSISTOR DI PICCOLA POTENZA L'IMPEDENZA DEL COLLETTORE E' NORMALMENTE SUPERIORE A 50 OHM",
                          {240, 1320, 8520, 420});
    Drawing* Picture1 = drawing("Picture1", {240, 1860, stage::width, stage::height},
                                [](QPainter& p) { stage::paint(p, stage::Source::Transistor, stage::Load::Coax); });
    Label* lblbobina = valueLabel("lblbobina", stage::coilValue, Picture1);
    Label* lblc1 = valueLabel("lblc1", stage::c1Value, Picture1);
    Label* lblc2 = valueLabel("lblc2", stage::c2Value, Picture1);
    Label* Label4 = label("Label4", "+ Vcc", stage::leftSupply, Picture1);
    Label* Label5 = label("Label5", "coax 50 ohm", stage::coaxCaption, Picture1);
    Label* Label6 = label("Label6", "presa 1/3 spire lato freddo", {1750, 1250, 1450, 480}, Picture1);
    Label* Label7 = label("Label7", "stesso nr.spire bobina oscill.", {1750, 1800, 1450, 480}, Picture1);
    Button* cmdchiamabobine = button("cmdchiamabobine", "Costruzione bobine", {240, 4980, 2400, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {6960, 4980, 1800, 450});
};

REGISTER_WINDOW("frmminifinale_antenna", frmminifinale_antenna)
