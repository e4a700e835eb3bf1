// The depth to which radio frequency penetrates a good conductor (copper, brass, aluminium), from
// the working frequency, at every keystroke.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

class frmpenetrazione : public CalcWindow {
public:
    frmpenetrazione() : CalcWindow("EFFETTO PELLE")
    {
        setFontStyle(Label1, 8.5, true);
        setFontStyle(Label2, 8.5, true);
        setFontStyle(lblout, 9, true);

        txtfr->onChange([this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real F = readNumber(txtfr->text());
        if (F <= 0) {
            focusTo(txtfr);
            lblout->setText(QString());
            return;
        }
        // Tenths of a millimetre: 68 / MHz, the rule of thumb for the common metals.
        const Real P = roundFixed(68 / F, 3);
        lblout->setText(" LO SPESSORE ATTRAVERSATO DALLA RF è  " + formatGeneral(P) + " decimi");
    }

    Label* Label1 = label("Label1",
                          "IN FUNZIONE DELLA FREQUENZA SI CALCOLA LA PENETRAZIONE APPROSSIMATIVA IN CONDUTTORI COME "
                          "RAME, OTTONE, ALLUMINIO",
                          {240, 180, 6000, 480});
    Label* Label2 = label("Label2", "FREQUENZA DI LAVORO in MHz", {240, 900, 3240, 255});
    TextBox* txtfr = textBox("txtfr", {3600, 840, 1560, 315});
    Label* lblout = resultLabel("lblout", {240, 1440, 6000, 375});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {4800, 2040, 1440, 450});
};

REGISTER_WINDOW("frmpenetrazione", frmpenetrazione)
