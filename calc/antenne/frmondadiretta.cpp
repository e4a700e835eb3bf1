// Radio horizon for direct-wave VHF and UHF links, from the antenna's height above sea level.
// The distance follows every keystroke.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

class frmondadiretta : public CalcWindow {
public:
    frmondadiretta() : CalcWindow("DISTANZA DI COLLEGAMENTO PER ONDA DIRETTA")
    {
        setFontStyle(Label1, 9, true);
        setFontStyle(lbldistanza, 10, true);
        txtaltezza->onChange([this] { heightChanged(); });
    }

private:
    void heightChanged()
    {
        const Real h = readNumber(txtaltezza->text());
        // An empty field, or one being typed ("-", "."), leaves the last distance on screen.
        if (h == 0)
            return;
        if (h < 0) {
            warn("MANCA DATO", txtaltezza);
            return;
        }
        if (h > 5000) {
            warn("ALTEZZA ECCESSIVA", txtaltezza);
            return;
        }
        // The radio horizon in km: 4.124 times the root of the height in metres, the earth's radius
        // stretched by four thirds for the bending of the wave in the lower atmosphere.
        D = Real(toInteger16(sqrt(h) * 4.124));
        lbldistanza->setText("LA POSSIBILE DISTANZA E' DI KM: " + formatGeneral(D));
    }

    Single D;

    Label* Label1 = label("Label1",
                          "CONOSCENDO L'ALTEZZA DELL'ANTENNA SUL LIVELLO DEL MARE , SI PUO' CALCOLARE IN VIA TEORICA "
                          "LA DISTANZA COPERTA PER ONDA DIRETTA OPERANDO IN IN VHF - UHF",
                          {240, 180, 6720, 780});
    Label* Label2 = label("Label2", "ALTEZZA IN MT. SUL LIVELLO DEL MARE", {240, 1200, 3840, 255});
    TextBox* txtaltezza = textBox("txtaltezza", {4200, 1155, 1440, 345});
    Label* lbldistanza = resultLabel("lbldistanza", {240, 1740, 6720, 420});
    Button* cmdesci = closeButton("cmdesci", "C H I U D I", {4560, 2400, 2400, 450});
};

REGISTER_WINDOW("frmondadiretta", frmondadiretta)
