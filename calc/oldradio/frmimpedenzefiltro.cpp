// The smoothing choke of a valve power supply, wound on a core with an air gap: wire, core
// section, turns and the area the winding takes.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

class frmimpedenzefiltro : public CalcWindow {
public:
    frmimpedenzefiltro() : CalcWindow("IMPEDENZE DI FILTRO       PER ALIMENTAZIONE APPARATI VALVOLARI")
    {
        txttraferro->setToolTip("da mm 0.1 a mm 0.7");
        for (Label* l : {lbld, lbln, lblsezione, lblsa})
            setFontStyle(l, 9, true);
        cmdcalcola->onClick([this] { calcola(); });
        cmdchiamatabella->onClick([this] { openWindow("frmuniel", {Placement{180, 300}, Placement{6100, 6000}}); });
    }

private:
    void calcola()
    {
        const Real L = readNumber(txthenry->text());
        const Real I = readNumber(txtcorrente->text());
        const Real g = readNumber(txttraferro->text());
        if (g * I * L <= 0) {
            warn(missingData, txthenry);
            return;
        }
        if (g > 0.6) {
            warn("VALORE MAX 0.6 mm", txttraferro);
            return;
        }
        const Real d = 0.7 * sqrt(I / 1000);          // wire diameter, mm
        const Real S = L * (I * I) / (40000 * g);     // core section, cm², I in mA
        const Real N = 800000 * g / I;                // turns
        Real A = d * d * N * 0.015;                   // winding area, cm²
        A = roundFixed(A, 2);
        lbld->setText("DIAMETRO DEL FILO " + formatFixed(d, 2) + " mm");
        lblsezione->setText("SEZIONE DEL NUCLEO " + formatFixed(S, 2) + " cmq");
        lbln->setText("IL NUMERO DELLE SPIRE E'   " + formatFixed(N, 0));
        lblsa->setText("AREA OCCUPATA DALL'AVVOLGIMENTO " + formatGeneral(A) + " cmq");
    }

    Label* Label1 = label("Label1", "VALORE DELL'INDUTTANZA IN Henry", {240, 300, 3840, 255});
    TextBox* txthenry = textBox("txthenry", {4200, 240, 1200, 315});
    Label* Label2 = label("Label2", "VALORE DELLA CORRENTE IN mA", {240, 720, 3840, 255});
    TextBox* txtcorrente = textBox("txtcorrente", {4200, 660, 1200, 315});
    Label* Label3 = label("Label3", "VALORE DEL TRAFERRO IN mm", {240, 1140, 3840, 255});
    TextBox* txttraferro = textBox("txttraferro", {4200, 1080, 1200, 315}, nullptr, "0.3");
    Label* lbld = resultLabel("lbld", {240, 1680, 3960, 315});
    Label* lbln = resultLabel("lbln", {4440, 1680, 5040, 315});
    Label* lblsezione = resultLabel("lblsezione", {240, 2100, 3960, 315});
    Label* lblsa = resultLabel("lblsa", {4440, 2100, 5040, 315});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 2700, 1800, 450});
    Button* cmdchiamatabella = button("cmdchiamatabella", "TABELLA DIMENSIONE LAMIERINI", {2280, 2700, 4200, 450});
    Button* cdmesci = closeButton("cdmesci", "E S C I", {7680, 2700, 1800, 450});
};

REGISTER_WINDOW("frmimpedenzefiltro", frmimpedenzefiltro)
