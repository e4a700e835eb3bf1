// Capacitance and inductance per metre of a single overhead wire, with the ground as the return.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/texts.h"

class frmlineaunifilare : public CalcWindow {
public:
    frmlineaunifilare() : CalcWindow("CAPACITA' E INDUTTANZA DI UNA LINEA AEREA UNIFILARE")
    {
        setFontStyle(Label1, 9, true);
        for (Label* result : {lblcap, lblind})
            setFontStyle(result, 9, true);
        txtd->onChange([this] { clearResults(); });
        txth->onChange([this] { clearResults(); });
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void clearResults()
    {
        lblcap->setText(QString());
        lblind->setText(QString());
    }

    void calcola()
    {
        const Real d = readNumber(txtd->text());
        Real h = readNumber(txth->text());
        if (d * h <= 0) {
            warn("DATI MANCANTI O NEGATIVI", txtd);
            return;
        }
        h = 1000 * h; // mm
        // The wire and its image in the ground, 2h below: the pair is 4h/d in diameters.
        const Real X = log10(4 * h / d);
        const QString C = formatPattern(1000 * 0.0242 / X, "#,##0.#"); // pF per metre
        // Half the inductance of a two-wire line of the same spacing: only one wire carries the
        // current through the field, the ground returns it.
        Real L = (9.21 * X + 1) / 20; // µH per metre
        L = roundPattern(L, "#,##0.#");
        lblcap->setText("LA CAPACITA' DELLA LINEA E'  " + C + " pF PER METRO");
        lblind->setText("L'INDUTTANZA DELLA LINEA E'  " + formatGeneral(L) + " " + microSign + "H PER METRO");
    }

    Label* Label1 = label("Label1", "NELL'IPOTESI CHE L'ALTRO CONDUTTORE SIA COSTITUITO DALLA TERRA", {240, 180, 6960, 255});
    Label* Label2 = label("Label2", "DIAMETRO DEL FILO IN MILLIMETRI", {240, 660, 4200, 255});
    TextBox* txtd = textBox("txtd", {4560, 615, 1440, 345});
    Label* Label3 = label("Label3", "ALTEZZA DAL SUOLO IN METRI", {240, 1140, 4200, 255});
    TextBox* txth = textBox("txth", {4560, 1095, 1440, 345});
    Label* Label4 = label("Label4", "separare i decimali con il punto del tastierino numerico", {240, 1560, 6960, 255});
    Label* lblcap = resultLabel("lblcap", {240, 1980, 6960, 360});
    Label* lblind = resultLabel("lblind", {240, 2400, 6960, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 2940, 2400, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {4800, 2940, 2400, 450});
};

REGISTER_WINDOW("frmlineaunifilare", frmlineaunifilare)
