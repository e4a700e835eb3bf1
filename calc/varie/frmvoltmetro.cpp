// The series resistor that extends the range of a voltmeter n times: Rs = Rm x (n - 1).

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/screenplace.h"

class frmvoltmetro : public CalcWindow {
public:
    frmvoltmetro() : CalcWindow("Resistenza in serie per voltmetro")
    {
        setFontStyle(lbloutput, 9, true);
        cdmcalcola->onClick([this] { calcola(); });
    }

    void load() override { centreOnScreen(*this); }

private:
    void calcola()
    {
        const Real Rm = readNumber(txtRM->text());
        Real n = readNumber(txtnr->text());
        if (Rm * n == 0) {
            warn(missingData, txtRM);
            return;
        }
        // One value negative: no meter to extend, and nothing is said.
        if (Rm * n < 0)
            return;
        // Below 1 the range would shrink: no resistor at all.
        if (n < 1)
            n = 1;
        const Single Rs = Rm * (n - 1);
        lbloutput->setText("resistenza in Ohm da inserire in serie allo strumento =  " + formatGeneral(Rs));
    }

    Label* lblinput = label("lblinput", "Resistenza interna dello strumento :", {240, 300, 4080, 255});
    TextBox* txtRM = textBox("txtRM", {4440, 240, 1560, 315});
    Label* lblnr = label("lblnr", "Nr. di volte per cui si vuole estendere la portata della scala", {240, 780, 4080, 480});
    TextBox* txtnr = textBox("txtnr", {4440, 780, 1560, 315});
    Label* lbloutput = resultLabel("lbloutput", {240, 1440, 5760, 375});
    Label* Label1 = label("Label1",
                          "Viene calcolato il valore della resistenza che, posta in serie ad un voltmetro, "
                          "consente di estenderne la portata di \" n \" volte .",
                          {240, 1980, 5760, 720});
    Button* cdmcalcola = button("cdmcalcola", "CALCOLA", {240, 2880, 1560, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {4440, 2880, 1560, 450});
};

REGISTER_WINDOW("frmvoltmetro", frmvoltmetro)
