// American Wire Gauge to millimetres, converted at every keystroke. The gauges 00, 000 and 0000 of
// the thick wires are typed as -1, -2 and -3.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

class frmawg : public CalcWindow {
public:
    frmawg() : CalcWindow("CONVERSIONE VALORE AMERICAN WIRE GAUGE IN MILLIMETRI")
    {
        txtawg->setToolTip("VALORI AMMESSI DA 0 a  80");
        setFontStyle(lblinput, 8.5, true);
        setFontStyle(lbld, 9, true);
        lbl2->hide();

        txtawg->onChange([this] { convert(); });
    }

private:
    void convert()
    {
        const Real N = readNumber(txtawg->text());
        // The thinnest gauge the table knows; setting the text converts it again.
        if (N > 80) {
            txtawg->setText("80");
            return;
        }
        // 0.127 mm at gauge 36, 92 steps in diameter over 39 gauges.
        const Real d = 0.127 * pow(92, (36 - N) / 39);
        lbld->setText("IL DIAMETRO DEL FILO CORRISPONDE A " + formatFixed(d, 3) + " MILLIMETRI");
        lbl2->show();
    }

    Label* lblinput = label("lblinput", "DIAMETRO DEL FILO ESPRESSO IN  AWG", {360, 375, 3900, 255});
    TextBox* txtawg = textBox("txtawg", {4380, 300, 1200, 315});
    Label* lbld = resultLabel("lbld", {360, 960, 8520, 375});
    Label* lbl2 = label("lbl2",
                        "VALORI PARTICOLARI:    AWG  OOOO = 11,684 mm     AWG  OOO = 10,45 mm      AWG  OO = 9,266 mm  ",
                        {360, 1560, 8520, 480});
    Button* cmdesci = closeButton("cmdesci", "CHIUDI", {7440, 2280, 1440, 420});
};

REGISTER_WINDOW("frmawg", frmawg)
