// From the standing-wave ratio on a 50 ohm line: the two antenna impedances that give it, the
// reflected and radiated shares of the power, the reflection coefficient and the return loss.
// The results follow every keystroke.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/variant.h"

class frmros : public CalcWindow {
public:
    frmros() : CalcWindow("R.O.S  -  RETURN LOSS  -  IMPEDENZA E ENERGIA IRRADIATA IN RAPPORTO AL ROS")
    {
        setFontStyle(Label1, 9, true);
        setFontStyle(Label2, 9, true);
        txtros->setToolTip("inserisci il ROS");
        for (Label* result : {lblimpedenza, lblwattriflessi, lblwattirradiati, lblcoeffriflessione, lblreturnloss})
            setFontStyle(result, 9, true);
        // Nothing to show until a ratio is typed.
        Frame1->hide();
        txtros->onChange([this] { rosChanged(); });
    }

private:
    void rosChanged()
    {
        const Real S = readNumber(txtros->text());
        if (S < 1) {
            Frame1->hide();
            return;
        }
        const QString Zhigh = formatFixed(S * 50, 1);
        const QString Zlow = formatFixed(50 / S, 1);
        const Real rho = (S - 1) / (S + 1);
        // The radiated share is what the rounded reflected share leaves: the two add up to 100 as shown.
        const Variant reflected = formatFixed(100 * rho * rho, 1);
        const QString radiated = formatFixed(100 - reflected, 2);
        lblimpedenza->setText("IMPEDENZA DELL'ANTENNA =  " + Zhigh + " o " + Zlow + " ohm");
        lblwattriflessi->setText("PERCENTUALE DELL'ENERGIA RIFLESSA =  " + reflected.text() + " %");
        lblwattirradiati->setText("PERCENTUALE DELL'ENERGIA IRRADIATA =  " + radiated + " %");
        lblcoeffriflessione->setText("COEFFICIENTE DI RIFLESSIONE = " + formatFixed(rho, 2));
        if (rho <= 0) {
            lblreturnloss->setText("RETURN LOSS TENDENTE A INFINITO");
        } else {
            const Real RL = -20 * log10(rho); // dB
            lblreturnloss->setText("RETURN LOSS = " + formatFixed(RL, 2));
        }
        Frame1->show();
    }

    Label* Label1 = label("Label1",
                          "NOTO IL RAPPORTO DI ONDE STAZIONARIE E SUPPONENDO CHE LE IMPEDENZE DEL TX E DEL  CAVO SIANO  "
                          "= 50 Ohm, SI DETERMINA L'IMPEDENZA DELL'ANTENNA ( CHE PUO' ESSERE PIU' ALTA O PIU' BASSA DI "
                          "50 ohm) E L'ENERGIA RIFLESSA E IRRADIATA.",
                          {240, 180, 7680, 780});
    Label* Label2 = label("Label2", "RAPPORTO DI ONDE STAZIONARIE :", {240, 1215, 3600, 255});
    TextBox* txtros = textBox("txtros", {3960, 1170, 1440, 345});
    Label* Label3 = label("Label3", "USARE IL PUNTO DEL TASTIERINO NUMERICO PER SEPARARE I DECIMALI",
                          {240, 1620, 7680, 255});
    Frame* Frame1 = frame("Frame1", QString(), {240, 1980, 7680, 2340});
    Label* lblimpedenza = resultLabel("lblimpedenza", {180, 240, 7320, 360}, Frame1);
    Label* lblwattriflessi = resultLabel("lblwattriflessi", {180, 660, 7320, 360}, Frame1);
    Label* lblwattirradiati = resultLabel("lblwattirradiati", {180, 1080, 7320, 360}, Frame1);
    Label* lblcoeffriflessione = resultLabel("lblcoeffriflessione", {180, 1500, 7320, 360}, Frame1);
    Label* lblreturnloss = resultLabel("lblreturnloss", {180, 1920, 7320, 360}, Frame1);
    Button* cmdesci = closeButton("cmdesci", "E S C I", {5760, 4500, 2160, 450});
};

REGISTER_WINDOW("frmros", frmros)
