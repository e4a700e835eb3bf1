// A vertical shorter than a quarter wave with its loading coil at a chosen height: the coil's
// inductance, the electrical length and the radiation resistance.

#include "antennadrawing.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/schematic.h"

#include <QPainter>

namespace {
void paintLoadedVertical(QPainter& p)
{
    using namespace schematic;
    begin(p);
    const double x = 1320;
    wire(p, {{x, 300}, {x, 2100}});
    inductor(p, {x, 2100}, {x, 2760});
    wire(p, {{x, 2760}, {x, 3720}});
    antenna::insulator(p, {x, 3780});
    antenna::ground(p, {x, 3840});
    antenna::dimension(p, {x - 480, 300}, {x - 480, 3780});
    antenna::dimension(p, {x + 480, 2430}, {x + 480, 3780});
}
} // namespace

class frmvertaccorciata : public CalcWindow {
public:
    frmvertaccorciata() : CalcWindow("ANTENNA VERTICALE ACCORCIATA")
    {
        for (TextBox* t : {txtlunghezza, txtdistanza, txtdiametro, txtfrequenza})
            t->setToolTip("separare i decimali con il punto");
        setFontStyle(Label5, 9, true);
        lbllung->setText("lung.");
        lbldist->setText("dist.");

        cmdcalcola->onClick([this] { calcola(); });
        cmdchiamabobine->onClick([this] { openCoilCalculator(); });
    }

private:
    void calcola()
    {
        const Real H = readNumber(txtlunghezza->text());
        const Single d = readNumber(txtdistanza->text()); // height of the coil above the base
        const Real Dmm = readNumber(txtdiametro->text());
        const Real F = readNumber(txtfrequenza->text());
        const Real T = 2 * H;
        if (F * Dmm * T * d <= 0) {
            warn(missingData, txtlunghezza);
            return;
        }
        if (T >= 142 / F) {
            warn("RADIATORE PIU' LUNGO DI 1/2 LAMBDA", txtlunghezza, noticeTitle);
            return;
        }
        if (d >= H) {
            warn("DISTANZA ECCESSIVA", txtdistanza, noticeTitle);
            return;
        }
        // The formula works in feet and inches.
        const Real b = d / 0.3048;
        const Real Tf = T / 0.3048;
        const Real Din = Dmm / 25.4;
        const Real K = 1e6 / ((F * F) * 68 * (3.14 * 3.14));
        const Real P = log(24 * (234 / F - b) / Din) - 1;
        const Real Q = log(24 * (Tf / 2 - b) / Din) - 1;
        const Real U = ((1 - F * b / 234) * (1 - F * b / 234) - 1) * P / (234 / F - b);
        const Real A = Tf / 2 - b; // the radiator above the coil
        const Real V = ((F * A / 234) * (F * A / 234) - 1) * Q / A;
        const Real L = (U - V) * K;
        const QString LT = formatPattern(L, "#,##0.##");
        lblinduttanza->setText("INDUTTANZA in micro HENRY : " + LT);
        lblind->setText(LT);
        const Real G = F * (H * 1.2);
        lblgradi->setText("LUNGHEZZA ANTENNA IN GRADI  :  " + formatPattern(G, "##0.#"));
        const Single W = toSingle(300 / F);
        const Real R = (24 * H / W) * (24 * H / W);
        lblRR->setText("RESISTENZA DI RADIAZIONE = " + formatFixed(R, 2));
        lbldist->setText(formatGeneral(d) + " mt");
        lbllung->setText(formatGeneral(H) + " mt");
    }

    Label* Label1 = label("Label1", "LUNGHEZZA TOTALE RADIATORE in mt.", {120, 165, 3840, 255});
    TextBox* txtlunghezza = textBox("txtlunghezza", {4080, 120, 1200, 315});
    Label* Label2 = label("Label2", "DISTANZA BOBINA DALLA BASE in mt.", {120, 585, 3840, 255});
    TextBox* txtdistanza = textBox("txtdistanza", {4080, 540, 1200, 315});
    Label* Label3 = label("Label3", "DIAMETRO DEL RADIATORE in mm", {120, 1005, 3840, 255});
    TextBox* txtdiametro = textBox("txtdiametro", {4080, 960, 1200, 315});
    Label* Label4 = label("Label4", "FREQUENZA  in MHz", {120, 1425, 3840, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {4080, 1380, 1200, 315});
    Label* Label5 = label("Label5", "CALCOLO INDUTTANZA DELLA BOBINA IN ARIA", {120, 2040, 5160, 285});
    Label* lblinduttanza = resultLabel("lblinduttanza", {120, 2460, 5160, 315});
    Label* lblgradi = resultLabel("lblgradi", {120, 2880, 5160, 315});
    Label* lblRR = resultLabel("lblRR", {120, 3300, 5160, 315});
    Drawing* Picture1 = drawing("Picture1", {5520, 120, 2640, 4320}, paintLoadedVertical);
    Label* lbllung = valueLabel("lbllung", {60, 1500, 700, 255}, Picture1, QString(), Qt::AlignRight | Qt::AlignTop);
    Label* lbldist = valueLabel("lbldist", {1860, 2970, 780, 255}, Picture1);
    Label* lblind = valueLabel("lblind", {1560, 2130, 1020, 255}, Picture1);
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {120, 4020, 1440, 435});
    Button* cmdchiamabobine = button("cmdchiamabobine", "Costruzione bobine", {1680, 4020, 2160, 435});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {3960, 4020, 1320, 435});
};

REGISTER_WINDOW("frmvertaccorciata", frmvertaccorciata)
