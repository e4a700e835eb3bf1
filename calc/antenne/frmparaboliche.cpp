// Gain and beam angle of a parabolic dish from its diameter and the working frequency (55 per cent
// aperture efficiency).

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

class frmparaboliche : public CalcWindow {
public:
    frmparaboliche() : CalcWindow("GUADAGNO E ANGOLO DI ANTENNE PARABOLICHE")
    {
        setFontStyle(Label3, 9, true);
        for (Label* caption : {Label1, Label2})
            setFontStyle(caption, 9, true);
        setFontStyle(lblguadagno, 9, true);
        setFontStyle(lblgradi, 9, true);
        txtfrequenza->onChange([this] { clearResults(); });
        txtdiametro->onChange([this] { clearResults(); });
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void clearResults()
    {
        lblguadagno->setText(QString());
        lblgradi->setText(QString());
    }

    void calcola()
    {
        const Real f = readNumber(txtfrequenza->text());
        const Real D = readNumber(txtdiametro->text());
        if (D * f <= 0) {
            warn(missingData, txtfrequenza);
            return;
        }
        if (f < 1000) {
            warn("FREQUENZA TROPPO BASSA", txtfrequenza, "AVVERTIMENTO");
            return;
        }
        const Real lambda = 300 / f;                         // metres
        const Real G = 5.428 * pow(D / lambda, 2);           // 0.55 pi squared
        const Real GdB = 10 * log(G) / log(10);
        lblguadagno->setText("IL GUADAGNO DELLA PARABOLA E'  " + formatFixed(GdB, 2) + " dB");
        const Real A = 70.7 / (f * D / 300);
        lblgradi->setText("L'ANGOLO D'IRRADIAZIONE E'  " + formatFixed(A, 1) + " GRADI");
    }

    Label* Label3 = label("Label3",
                          "IL GUADAGNO DI UNA ANTENNA PARABOLICA E'  DIRETTAMENTE PROPORZIONALE ALLE "
                          "DIMENSIONI E ALLA FREQUENZA DI LAVORO",
                          {240, 180, 6600, 480});
    Label* Label1 = label("Label1", "FREQUENZA in MHz :", {240, 900, 2640, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {3000, 840, 1440, 315});
    Label* Label2 = label("Label2", "DIAMETRO in metri :", {240, 1380, 2640, 255});
    TextBox* txtdiametro = textBox("txtdiametro", {3000, 1320, 1440, 315});
    Label* lblguadagno = resultLabel("lblguadagno", {240, 1920, 6600, 360});
    Label* lblgradi = resultLabel("lblgradi", {240, 2400, 6600, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 3000, 1800, 450});
    Button* cmdesci = closeButton("cmdesci", "C H I U D I", {5040, 3000, 1800, 450});
};

REGISTER_WINDOW("frmparaboliche", frmparaboliche)
