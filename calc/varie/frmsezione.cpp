// The diameter and cross-section of a copper wire for a current, at every keystroke: the smallest
// that will do, and the one normally chosen.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

class frmsezione : public CalcWindow {
public:
    frmsezione() : CalcWindow("Diametro filo di rame ")
    {
        setFontStyle(Label1, 8.5, true);
        setFontStyle(lblinput, 8.5, true);
        for (Label* result : {lbloutputmin, lblmqmin, lbloutputnorm, lblmqnorm})
            setFontStyle(result, 9, true);
        // An empty field is no current: nothing to show yet.
        Frame1->hide();

        txtinput->onChange([this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real I = readNumber(txtinput->text());
        if (I <= 0) {
            Frame1->hide();
            return;
        }
        // Diameter in mm from the current in amperes: 0.7 x root(I) at the limit, 0.8 x root(I)
        // for a cool wire. The minimum section keeps its three decimals as written; the normal
        // one is read back and written without trailing zeros.
        const QString Dmin = formatFixed(sqrt(I) * 0.7, 3);
        const Real rmin = readLocaleNumber(Dmin) / 2;
        const QString Smin = formatFixed(3.141592 * rmin * rmin, 3);
        const QString Dnorm = formatFixed(sqrt(I) * 0.8, 3);
        const Real rnorm = readLocaleNumber(Dnorm) / 2;
        const Real Snorm = roundFixed(3.141592 * rnorm * rnorm, 3);

        Frame1->show();
        lbloutputmin->setText("DIAMETRO MINIMO =  " + Dmin);
        lbloutputnorm->setText("DIAMETRO NORMALE =  " + Dnorm);
        lblmqmin->setText("pari a sezione mmq : " + Smin);
        lblmqnorm->setText("pari a sezione mmq : " + formatGeneral(Snorm));
    }

    Label* Label1 = label("Label1",
                          "CALCOLO DEL DIAMETRO DI UN FILO DI RAME IN RELAZIONE ALL' INTENSITA'  DELLA CORRENTE",
                          {240, 180, 5760, 480});
    Label* lblinput = label("lblinput", "INTENSITA' DI CORRENTE IN AMPERE", {240, 900, 3480, 255});
    TextBox* txtinput = textBox("txtinput", {3840, 840, 1560, 315});
    Frame* Frame1 = frame("Frame1", QString(), {240, 1380, 5760, 2040});
    Label* lbloutputmin = resultLabel("lbloutputmin", {180, 300, 5400, 345}, Frame1);
    Label* lblmqmin = resultLabel("lblmqmin", {180, 690, 5400, 345}, Frame1);
    Label* lbloutputnorm = resultLabel("lbloutputnorm", {180, 1140, 5400, 345}, Frame1);
    Label* lblmqnorm = resultLabel("lblmqnorm", {180, 1530, 5400, 345}, Frame1);
    Button* cmdesci = closeButton("cmdesci", "CHIUDI", {4560, 3660, 1440, 450});
};

REGISTER_WINDOW("frmsezione", frmsezione)
