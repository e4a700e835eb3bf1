// Two equal antennas stacked: the distance that gives the most gain, and the gain obtained at the
// distance the user chose. The capture areas of the two antennas overlap when they stand closer
// than the best distance, and the gain over a single antenna falls from 3 dB towards nothing.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

class frmaccantenne : public CalcWindow {
public:
    frmaccantenne() : CalcWindow("ACCOPPIAMENTO DI DUE ANTENNE")
    {
        for (Label* caption : {Label1, Label2, Label3})
            setFontStyle(caption, 9, true);
        setFontStyle(lbldistottima, 9, true);
        setFontStyle(lblgainaccopp, 9, true);
        txtfrequenza->onChange([this] { clearResults(); });
        txtgain->onChange([this] { clearResults(); });
        txtdist->onChange([this] { lblgainaccopp->setText(QString()); });
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void clearResults()
    {
        lblgainaccopp->setText(QString());
        lbldistottima->setText(QString());
    }

    void calcola()
    {
        const Real f = readNumber(txtfrequenza->text());
        const Real G = readNumber(txtgain->text());
        const Real d = readNumber(txtdist->text());
        if (d * (G * f) <= 0) {
            warn(missingData, txtfrequenza);
            return;
        }
        const Real pi = 3.1415927;
        const Real g = pow(10, G / 10);
        const Real W = 300 / f;
        const Real Ae = (W * W * (g * 3)) / (pi * 8);   // effective area of one antenna
        const Real re = sqrt(Ae / pi);                   // radius of a circle of that area
        Real Do = 2 * re;                                // best distance: the two circles touch
        if (d > Do) {
            warn("DISTANZA ECCESSIVA", txtdist, noticeTitle);
            return;
        }
        const Real r = 1 - d / Do;
        Do = roundFixed(Do, 2);
        const Real A = ((sin(pi * pow(r, 0.9)) + pi) + cos(pi / 2 + pi * r) / 1.54 - pi * r) * (re * re);
        const Real k = 1 + A / Ae;
        const Real S = roundFixed(10 * log10(k), 2);
        lblgainaccopp->setText("GUADAGNO ACCOPPIAMENTO OTTENUTO " + formatGeneral(S) + " dB");
        lbldistottima->setText("IL MASSIMO GUADAGNO SI OTTIENE ALLA DISTANZA DI " + formatGeneral(Do - 0.005) + " mt.");
    }

    Label* Label1 = label("Label1", "FREQUENZA in MHz", {240, 300, 3120, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {3480, 240, 1560, 315});
    Label* Label2 = label("Label2", "GUADAGNO ANTENNE in dB", {240, 780, 3120, 255});
    TextBox* txtgain = textBox("txtgain", {3480, 720, 1560, 315});
    Label* Label3 = label("Label3", "DISTANZA ANTENNE in mt.", {240, 1260, 3120, 255});
    TextBox* txtdist = textBox("txtdist", {3480, 1200, 1560, 315});
    Label* Label4 = label("Label4", "UTILIZZARE IL PUNTO PER SEPARARE I DECIMALI", {240, 1740, 4800, 255});
    Label* lbldistottima = resultLabel("lbldistottima", {240, 2220, 7080, 360});
    Label* lblgainaccopp = resultLabel("lblgainaccopp", {240, 2700, 7080, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 3300, 1800, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {5520, 3300, 1800, 450});
};

REGISTER_WINDOW("frmaccantenne", frmaccantenne)
