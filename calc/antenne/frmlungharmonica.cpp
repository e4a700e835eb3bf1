// Length of a wire antenna working on a harmonic: a little more than the sum of its half waves.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

class frmlungharmonica : public CalcWindow {
public:
    frmlungharmonica() : CalcWindow("LUNGHEZZA DI UNA ANTENNA IN ARMONICA")
    {
        cmdcalcola->setToolTip("abilita il calcolo");
        cmdesci->setToolTip("chiude l'applicazione");
        setFontStyle(lbllunghezza, 9, true);
        setFontStyle(Label3, 8.5, true);
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real f = readNumber(txtf->text());
        const Real n = readNumber(txtn->text());
        if (f * n <= 0) {
            warn(missingData, txtf);
            return;
        }
        const Real L = 150 * (n - 0.05) / f;
        lbllunghezza->setText("L'ANTENNA E' LUNGA  " + formatFixed(L, 2) + " METRI");
    }

    Label* Label1 = label("Label1", "FREQUENZA IN MHz", {240, 300, 2880, 255});
    TextBox* txtf = textBox("txtf", {3240, 240, 1560, 315});
    Label* Label2 = label("Label2", "NUMERO DI MEZZE ONDE", {240, 780, 2880, 255});
    TextBox* txtn = textBox("txtn", {3240, 720, 1560, 315});
    Label* Label3 = label("Label3",
                          "UNA ANTENNA CHE LAVORA IN ARMONICA E' SEMPRE UN POCO PIU' LUNGA DEL NUMERO DI "
                          "MEZZE ONDE CHE LA COMPONGONO, E VA ALIMENTATA A 1/4 D'ONDA.",
                          {240, 1260, 5520, 720});
    Label* lbllunghezza = resultLabel("lbllunghezza", {240, 2160, 5520, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 2760, 1800, 495});
    Button* cmdesci = pictureCloseButton("cmdesci", {5040, 2760, 720, 495});
};

REGISTER_WINDOW("frmlungharmonica", frmlungharmonica)
