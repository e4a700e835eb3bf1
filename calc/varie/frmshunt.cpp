// The shunt resistor that extends the range of an ammeter n times: Rs = Rm / (n - 1).

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

class frmshunt : public CalcWindow {
public:
    frmshunt() : CalcWindow("Resistenza di shunt per amperometro")
    {
        setFontStyle(lblrs, 9, true);
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real Rm = readNumber(txtrm->text());
        Real n = readNumber(txtnr->text());
        if (Rm * n == 0) {
            warn(missingData, txtrm);
            return;
        }
        // One value negative: no meter to extend, and nothing is said.
        if (Rm * n < 0)
            return;
        // A range that is not extended gets the nearest one that is: a tenth more.
        if (n <= 1)
            n = 1.1;
        Single Rs = Rm / (n - 1);
        Rs = roundPattern(Rs, "#,##0.##");
        lblrs->setText("resistenza SHUNT in Ohm  =  " + formatGeneral(Rs));
    }

    Label* lblinput = label("lblinput", "Resistenza interna dello strumento :", {240, 300, 4080, 255});
    TextBox* txtrm = textBox("txtrm", {4440, 240, 1560, 315});
    Label* lblnr = label("lblnr", "Nr. di volte per cui si vuole estendere la portata della scala", {240, 780, 4080, 480});
    TextBox* txtnr = textBox("txtnr", {4440, 780, 1560, 315});
    Label* lblrs = resultLabel("lblrs", {240, 1440, 5760, 375});
    Label* Label1 = label("Label1",
                          "Viene calcolato il valore della resistenza che, posta in parallelo ad un amperometro, "
                          "consente di estenderne la portata di \" n \" volte.",
                          {240, 1980, 5760, 720});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 2880, 1560, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {4440, 2880, 1560, 450});
};

REGISTER_WINDOW("frmshunt", frmshunt)
