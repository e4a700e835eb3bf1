// Conversion between the physical length of an antenna and electrical degrees (and radians) at a
// frequency: 360 degrees to the free-space wavelength.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/variant.h"

class frmgradi : public CalcWindow {
public:
    frmgradi() : CalcWindow("CONVERSIONE TRA LUNGHEZZA FISICA DELL'ANTENNA E GRADI ELETTRICI")
    {
        setFontStyle(Label1, 9, true);
        for (Label* result : {lbloutput, lblradianti})
            setFontStyle(result, 9, true);
        Frame2->hide();
        Option1.onClick([this](int i) { directionChosen(i); });
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void directionChosen(int i)
    {
        Frame2->hide();
        txtinput->setText(QString());
        lblinput->setText(i == 0 ? "LUNGHEZZA IN METRI" : "GRADI");
    }

    void calcola()
    {
        X = readNumber(txtinput->text());
        F = readNumber(txtfrequenza->text());
        if (F * X == 0) {
            warn(missingData, txtinput);
            return;
        }
        if (F * X < 0)
            return;
        if (Option1(0)->isChecked()) {
            // Metres to degrees: no more than one wavelength.
            if (X > 300 / F) {
                warn("I METRI ECCEDONO LA LUNGHEZZA D'ONDA", txtinput);
                return;
            }
            result = formatFixed(F * X * 1.2, 1); // degrees, 1.2 = 360 / 300
            lbloutput->setText("CORRISPONDE A GRADI  :  " + result.text());
            R = result * 3.14159 / 180;
        } else {
            // Degrees to metres: at most one whole turn.
            if (X > 360) {
                X = 360;
                txtinput->setText("360");
            }
            result = formatFixed(X / (F * 1.2), 2); // metres
            lbloutput->setText("CORRISPONDE A METRI  :  " + result.text());
            R = X * 3.14159 / 180;
        }
        R = roundFixed(R, 2);
        lblradianti->setText("CORRISPONDE A RADIANTI : " + formatGeneral(R));
        Frame2->show();
    }

    Real X;
    Real F;
    Variant result;
    Single R;

    Frame* Frame1 = frame("Frame1", " CONVERSIONE ", {240, 180, 3240, 1200});
    OptionGroup& Option1 = options("Option1",
                                   {{0, "DA METRI A GRADI", {180, 330, 2880, 345}},
                                    {1, "DA GRADI A METRI", {180, 735, 2880, 345}}},
                                   Frame1);
    Label* lblinput = label("lblinput", QString(), {3720, 180, 2400, 255});
    TextBox* txtinput = textBox("txtinput", {3720, 450, 2400, 345});
    Label* Label2 = label("Label2", "FREQUENZA IN MHz", {6360, 180, 2400, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {6360, 450, 2400, 345});
    Label* Label1 = label("Label1",
                          "IN FASE DI DIMENSIONAMENTO DI UN' ANTENNA ACCORCIATA, PER MANTENERE UNA RESA SODDISFACENTE,  "
                          "NON E' CONSIGLIABILE SCENDERE AL DI SOTTO DI 60 GRADI ELETTRICI",
                          {240, 1560, 8520, 540});
    Frame* Frame2 = frame("Frame2", QString(), {240, 2280, 8520, 1080});
    Label* lbloutput = resultLabel("lbloutput", {180, 180, 8160, 360}, Frame2);
    Label* lblradianti = resultLabel("lblradianti", {180, 600, 8160, 360}, Frame2);
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 3540, 2400, 450});
    Button* cmdchiudi = closeButton("cmdchiudi", "C H I U D I", {6360, 3540, 2400, 450});
};

REGISTER_WINDOW("frmgradi", frmgradi)
