// Capacitance and inductance per metre of an overhead two-wire line: between the wires, to the
// ground, and the two together.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/texts.h"
#include "common/variant.h"

class frmlineabifilare : public CalcWindow {
public:
    frmlineabifilare() : CalcWindow("CAPACITA' E INDUTTANZA DI UNA LINEA AEREA BIFILARE")
    {
        setFontStyle(Label1, 9, true);
        for (Label* result : {lblcd, lblct, lblc, lblind})
            setFontStyle(result, 9, true);
        for (TextBox* field : {txtd, txtdistanza, txth})
            field->onChange([this] { clearResults(); });
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void clearResults()
    {
        for (Label* result : {lblcd, lblct, lblc, lblind})
            result->setText(QString());
    }

    void calcola()
    {
        const Real d = readNumber(txtd->text());
        const Real a = readNumber(txtdistanza->text());
        const Real h = 1000 * readNumber(txth->text()); // mm
        const Real product = h * a * d;
        if (product == 0) {
            warn(missingData, txtd);
            return;
        }
        if (product < 0)
            return;
        // pF per metre; the resultant adds the two as they are shown, rounded to tenths.
        const Variant Cd = formatPattern(1000 * 0.0121 / log10(2 * a / d), "#,##0.#");  // between the wires
        const Variant Ct = formatPattern(1000 * 0.0242 / log10(4 * h / d), "#,##0.#");  // to the ground
        const Real Cr = Cd + Real(Ct) / 2;
        Real L = (9.21 * log10(2 * a / d) + 1) / 10; // µH per metre
        L = roundPattern(L, "#,##0.##");
        lblcd->setText("LA CAPACITA' TRA I DUE FILI E'  " + Cd.text() + " pF PER METRO");
        lblct->setText("LA CAPACITA' VERSO TERRA E'  " + Ct.text() + " pF PER METRO");
        lblc->setText("LA CAPACITA' RISULTANTE E'  " + formatGeneral(Cr) + " pF PER METRO");
        lblind->setText("L'INDUTTANZA TRA I FILI E'  " + formatGeneral(L) + " " + microSign + "H PER METRO");
    }

    Label* Label1 = label("Label1",
                          "I DUE FILI DEVONO AVERE DIAMETRO UGUALE E LA DISTANZA DAL SUOLO SI SUPPONE TALE  DA NON "
                          "INFLUENZARE L'INDUTTANZA DELLA LINEA",
                          {240, 180, 6960, 510});
    Label* Label2 = label("Label2", "DIAMETRO DEL FILO IN MILLIMETRI", {240, 900, 4200, 255});
    TextBox* txtd = textBox("txtd", {4560, 855, 1440, 345});
    Label* Label3 = label("Label3", "DISTANZA TRA I FILI IN MILLIMETRI", {240, 1380, 4200, 255});
    TextBox* txtdistanza = textBox("txtdistanza", {4560, 1335, 1440, 345});
    Label* Label4 = label("Label4", "DISTANZA DAL SUOLO  IN METRI", {240, 1860, 4200, 255});
    TextBox* txth = textBox("txth", {4560, 1815, 1440, 345});
    Label* Label5 = label("Label5", "separare i decimali con il punto del tastierino numerico", {240, 2280, 6960, 255});
    Label* lblcd = resultLabel("lblcd", {240, 2700, 6960, 360});
    Label* lblct = resultLabel("lblct", {240, 3120, 6960, 360});
    Label* lblc = resultLabel("lblc", {240, 3540, 6960, 360});
    Label* lblind = resultLabel("lblind", {240, 3960, 6960, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 4500, 2400, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {4800, 4500, 2400, 450});
};

REGISTER_WINDOW("frmlineabifilare", frmlineabifilare)
