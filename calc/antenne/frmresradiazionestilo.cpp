// Approximate radiation resistance of a whip over its feed point: half that of a dipole twice as
// long; with its electrical length in degrees and the quarter wave it would resonate at.

#include "calc/antenne/wireantennasketch.h"
#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

class frmresradiazionestilo : public CalcWindow {
public:
    frmresradiazionestilo() : CalcWindow("RESISTENZA DI RADIAZIONE APPROSSIMATIVA DI UNO STILO")
    {
        txtfrequenza->setToolTip("frequenza di risonanza dipolo");
        txtlunghezza->setToolTip("frequenza di risonanza dipolo");
        for (Label* caption : {Label1, Label2})
            setFontStyle(caption, 9, true);
        for (Label* result : {lblrr, lblrisonanza, lblgradi})
            setFontStyle(result, 9, true);
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real f = readNumber(txtfrequenza->text());
        const Real h = readNumber(txtlunghezza->text());
        if (f * h == 0) {
            warn(missingData, txtlunghezza);
            return;
        }
        if (f * h < 0)
            return;
        const QString G = formatFixed((1.2 * h) * f, 2);   // electrical degrees
        const Real W = 300 / f;
        Real R = pow((24 * h) / W, 2);
        R = roundFixed(R, 1);
        lblrr->setText("RESISTENZA DI RADIAZIONE = OHM " + formatGeneral(R));
        lbllunghezza->setText(formatGeneral(h) + " mt");
        lblrisonanza->setText("per risuonare dovrebbe essere lungo mt. " + formatFixed(W / 4, 2));
        lblgradi->setText("corrisponde a gradi elettrici: " + G);
    }

    static void paintSketch(QPainter& p)
    {
        const QPointF base(1800, 1500);
        wireantenna::paintWhip(p, base, 1380);
        wireantenna::dimension(p, base + QPointF(-360, -60), base + QPointF(-360, -1380));
    }

    Label* Label1 = label("Label1", "USATO ALLA FREQUENZA DI  MHz  :", {240, 300, 3840, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {4200, 240, 1560, 315});
    Label* Label2 = label("Label2", "LUNGHEZZA DELLO STILO in mt.  :", {240, 720, 3840, 255});
    TextBox* txtlunghezza = textBox("txtlunghezza", {4200, 660, 1560, 315});
    Label* Label4 = label("Label4", "separare i decimali con il punto del tastierino numerico", {240, 1140, 6360, 255});
    Drawing* Picture1 = drawing("Picture1", {120, 1500, 6600, 2220}, paintSketch);
    Label* Label5 = label("Label5", "discesa coax", {2280, 1230, 1500, 255}, Picture1);
    Label* lbllunghezza = valueLabel("lbllunghezza", {240, 720, 1140, 285}, Picture1, QString(),
                                     Qt::AlignRight | Qt::AlignVCenter);
    Label* lblrr = resultLabel("lblrr", {240, 3840, 6360, 360});
    Label* lblrisonanza = resultLabel("lblrisonanza", {240, 4320, 6360, 360});
    Label* lblgradi = resultLabel("lblgradi", {240, 4800, 6360, 360});
    Button* cmdcalcola = button("cmdcalcola", "C A L C O L A", {240, 5400, 1800, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {4800, 5400, 1800, 450});
};

REGISTER_WINDOW("frmresradiazionestilo", frmresradiazionestilo)
