// Approximate radiation resistance of a dipole shorter than half a wave, with its electrical length
// in degrees and the length at which it would resonate.

#include "calc/antenne/wireantennasketch.h"
#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

namespace {
constexpr double wireY = 720;
constexpr double leftEnd = 360;
constexpr double rightEnd = 6240;
} // namespace

class frmresradiazione : public CalcWindow {
public:
    frmresradiazione() : CalcWindow("RESISTENZA DI RADIAZIONE APPROSSIMATIVA DI UN DIPOLO PIU' CORTO DI 1/2 LAMBDA")
    {
        txtfrequenza->setToolTip("frequenza di risonanza dipolo");
        txtlunghezza->setToolTip("frequenza di risonanza dipolo");
        Label5->setToolTip("centrale dipolo");
        Label6->setToolTip("semidipolo 1/4 lambda");
        lbllunghezza->setToolTip("semidipolo 1/4 lambda");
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
        const Real L = readNumber(txtlunghezza->text());
        if (f * L == 0) {
            warn(missingData, txtlunghezza);
            return;
        }
        if (f * L < 0)
            return;
        const Real G = (1.2 * L) * f;          // electrical degrees: 360 L / (300 / f)
        const Real W = 300 / f;
        Real R = 2 * pow((24 * (L / 2)) / W, 2);
        R = roundFixed(R, 1);
        lblrr->setText("RESISTENZA DI RADIAZIONE = OHM " + formatGeneral(R));
        lbllunghezza->setText(formatGeneral(L / 2));
        lblrisonanza->setText("per risuonare dovrebbe essere lungo mt. " + formatFixed(W / 2, 1));
        lblgradi->setText("corrisponde a gradi elettrici: " + formatGeneral(G));
    }

    static void paintSketch(QPainter& p)
    {
        wireantenna::paintDipole(p, leftEnd, rightEnd, wireY, 1800);
        const double middle = (leftEnd + rightEnd) / 2;
        wireantenna::dimension(p, QPointF(middle + 180, wireY - 300), QPointF(rightEnd, wireY - 300));
        wireantenna::dimension(p, QPointF(leftEnd, wireY + 300), QPointF(middle - 180, wireY + 300));
    }

    Label* Label1 = label("Label1", "USATO ALLA FREQUENZA DI  MHz  :", {240, 300, 3840, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {4200, 240, 1560, 315});
    Label* Label2 = label("Label2", "LUNGHEZZA DEL DIPOLO in mt.  :", {240, 720, 3840, 255});
    TextBox* txtlunghezza = textBox("txtlunghezza", {4200, 660, 1560, 315});
    Label* Label3 = label("Label3", " FREQUENZE AMMISSIBILI : da 1 a 50 MHz", {240, 1140, 6360, 255});
    Label* Label4 = label("Label4", "separare i decimali con il punto del tastierino numerico", {240, 1440, 6360, 255});
    Drawing* Picture1 = drawing("Picture1", {120, 1800, 6600, 1920}, paintSketch);
    Label* Label5 = label("Label5", "discesa coax", {3420, 1260, 1500, 255}, Picture1);
    Label* Label6 = label("Label6", "max 1/4 lambda", {1080, 1080, 1920, 255}, Picture1);
    Label* lbllunghezza = valueLabel("lbllunghezza", {3960, 120, 1800, 285}, Picture1);
    Label* lblrr = resultLabel("lblrr", {240, 3840, 6360, 360});
    Label* lblrisonanza = resultLabel("lblrisonanza", {240, 4320, 6360, 360});
    Label* lblgradi = resultLabel("lblgradi", {240, 4800, 6360, 360});
    Button* cmdcalcola = button("cmdcalcola", "C A L C O L A", {240, 5400, 1800, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {4800, 5400, 1800, 450});
};

REGISTER_WINDOW("frmresradiazione", frmresradiazione)
