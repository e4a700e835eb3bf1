// Capacitance of a vertical wire whose lower end stands close to the ground.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

class frmfiloverticale : public CalcWindow {
public:
    frmfiloverticale() : CalcWindow("CAPACITA' DI UN CONDUTTORE VERTICALE")
    {
        setFontStyle(Label1, 9, true);
        setFontStyle(lblc, 9, true);
        txtd->onChange([this] { lblc->setText(QString()); });
        txtl->onChange([this] { lblc->setText(QString()); });
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real d = readNumber(txtd->text());
        const Real l = 1000 * readNumber(txtl->text()); // mm
        if (l * d <= 0) {
            warn(missingData, txtd);
            return;
        }
        // pF per metre of a vertical wire near the ground. 24.2 as for the wire over the ground:
        // the field solution of a 10 m wire of 2 mm gives 68 pF, half this constant would give 32.
        const Real x = 24.2 / log10(2 * l / (1.732051 * d));
        Real C = x * l / 1000; // pF
        C = roundPattern(C, "##0.##");
        lblc->setText("LA CAPACITA' DEL CONDUTTORE E'  " + formatGeneral(C) + " pF");
    }

    Label* Label1 = label("Label1",
                          "QUANDO LA DISTANZA DALLA TERRA DELL'ESTREMO INFERIORE E'  PICCOLA IN PROPORZIONE ALLA "
                          "LUNGHEZZA DEL CONDUTTORE",
                          {240, 180, 6960, 510});
    Label* Label2 = label("Label2", "DIAMETRO DEL CONDUTTORE IN MILLIMETRI", {240, 900, 4200, 255});
    TextBox* txtd = textBox("txtd", {4560, 855, 1440, 345});
    Label* Label3 = label("Label3", "LUNGHEZZA DEL CONDUTTORE IN METRI", {240, 1380, 4200, 255});
    TextBox* txtl = textBox("txtl", {4560, 1335, 1440, 345});
    Label* Label4 = label("Label4", "separare i decimali con il punto del tastierino numerico", {240, 1800, 6960, 255});
    Label* lblc = resultLabel("lblc", {240, 2220, 6960, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 2760, 2400, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {4800, 2760, 2400, 450});
};

REGISTER_WINDOW("frmfiloverticale", frmfiloverticale)
