// A dipole shortened by a loading coil in each arm: the inductance for a coil at a given distance
// from the centre, from the loading-coil formula of the shortened vertical applied to one arm.

#include "antennadrawing.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/schematic.h"

#include <QPainter>

namespace {
void paintLoadedDipole(QPainter& p)
{
    using namespace schematic;
    begin(p);
    const double y = 600;
    antenna::insulator(p, {300, y});
    wire(p, {{360, y}, {1860, y}});
    inductor(p, {1860, y}, {2460, y});
    wire(p, {{2460, y}, {3900, y}});
    wire(p, {{4020, y}, {5460, y}});
    inductor(p, {5460, y}, {6060, y});
    wire(p, {{6060, y}, {7560, y}});
    antenna::insulator(p, {7620, y});
    terminal(p, {3900, y});
    terminal(p, {4020, y});
    antenna::coaxDown(p, {3960, y + 55}, 420);
    antenna::dimension(p, {3960, 1250}, {5760, 1250});
    antenna::dimension(p, {360, 1650}, {7560, 1650});
}
} // namespace

class frmtrappolata : public CalcWindow {
public:
    frmtrappolata() : CalcWindow("ANTENNE ACCORCIATE - VALORE DELL' INDUTTANZA IN RAPPORTO ALLE DIMENSIONI")
    {
        Label1->setToolTip("trappola di blocco");
        Label2->setToolTip("trappola di blocco");
        Label3->setToolTip("discesa cavo coax ");
        Label4->setToolTip("lungh.del tratto corispondente alla fr. più alta");
        Label5->setToolTip("lunghezza totale del dipolo");
        txtlunghezza->setToolTip("tratto B, lunghezza totale dipolo");
        txtdistanza->setToolTip("distanza centro antenna/centrobobina");
        txtdiametro->setToolTip("diametro del filo del dipolo");
        txtfrequenza->setToolTip("frequenza centro banda");
        cmdcalcola->setToolTip("ricava il valore dell'induttanza");
        cmdchiamabobine->setToolTip("rimanda al calcolo delle bobine");
        cmdesci->setToolTip("esce dall'applicazione");
        setFontStyle(lblinduttanza, 9, true);

        cmdcalcola->onClick([this] { calcola(); });
        cmdchiamabobine->onClick([this] { openWindow("frmbobine", {{}, Placement{4100, 2800}, ShowAs::Modeless}); });
    }

    void load() override { lblinduttanza->hide(); }

private:
    void calcola()
    {
        const Real A = readNumber(txtdistanza->text());
        const Real B = readNumber(txtlunghezza->text());
        const Real d = readNumber(txtdiametro->text());
        const Real f = readNumber(txtfrequenza->text());
        if (f * d * B * A <= 0) {
            warn(missingData, txtlunghezza);
            return;
        }
        if (B >= 142 / f) {
            warn("RADIATORE PIU' LUNGO DI 1/2 LAMBDA", txtlunghezza, noticeTitle);
            return;
        }
        if (A >= B / 2) {
            warn("DISTANZA ECCESSIVA", txtdistanza, noticeTitle);
            return;
        }
        // The formula works in feet and inches.
        const Real a = A / 0.3048;
        const Real b = B / 0.3048;
        const Real D = d / 25.4;
        const Real h = b / 2; // the arm
        const Real u = h - a; // the wire beyond the coil
        const Real K = 1e6 / ((f * f) * 68 * (3.14 * 3.14));
        const Real P = log(24 * (234 / f - a) / D) - 1;
        const Real Q = log(24 * u / D) - 1;
        const Real U = ((1 - f * a / 234) * (1 - f * a / 234) - 1) * P / (234 / f - a);
        const Real V = ((f * u / 234) * (f * u / 234) - 1) * Q / u;
        Single L = toSingle((U - V) * K);
        L = toSingle(roundPattern(L, "#,##0.##"));
        // Too little wire beyond the coil for the formula: it would give no inductance or a
        // negative one. The coil stands too far out, as when it is beyond the arm.
        if (L <= 0) {
            warn("DISTANZA ECCESSIVA", txtdistanza, noticeTitle);
            return;
        }
        lblinduttanza->setText("L'INDUTTANZA DELLA BOBINA E' micro HENRY : " + formatGeneral(L));
        lblinduttanza->show();
    }

    Drawing* Picture1 = drawing("Picture1", {120, 120, 7920, 1800}, paintLoadedDipole);
    Label* Label1 = label("Label1", "L", {2040, 240, 300, 255}, Picture1);
    Label* Label2 = label("Label2", "L", {5640, 240, 300, 255}, Picture1);
    Label* Label3 = label("Label3", "discesa coax", {4140, 690, 1500, 255}, Picture1);
    Label* Label4 = label("Label4", "  A", {4620, 960, 480, 255}, Picture1);
    Label* Label5 = label("Label5", "  B", {2400, 1340, 480, 255}, Picture1);
    Label* Label6 = label("Label6", "= d", {420, 240, 600, 255}, Picture1);
    Label* Label7 = label("Label7", "LUNGHEZZA TOTALE A DISPOSIZIONE in mt. (B)", {120, 2085, 4560, 255});
    TextBox* txtlunghezza = textBox("txtlunghezza", {4800, 2040, 1260, 315});
    Label* Label8 = label("Label8", "DISTANZA DELLA BOBINA DAL CENTRO in mt. (A)", {120, 2505, 4560, 255});
    TextBox* txtdistanza = textBox("txtdistanza", {4800, 2460, 1260, 315});
    Label* Label9 = label("Label9", "DIAMETRO DEL CONDUTTORE in mm. (d)", {120, 2925, 4560, 255});
    TextBox* txtdiametro = textBox("txtdiametro", {4800, 2880, 1260, 315});
    Label* Label10 = label("Label10", "FREQUENZA in MHz", {120, 3345, 4560, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {4800, 3300, 1260, 315});
    Label* Label11 = label("Label11", "separare i decimali con il punto del tastierino numerico", {120, 3780, 7920, 255});
    Label* lblinduttanza = resultLabel("lblinduttanza", {120, 4200, 7920, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {120, 4740, 1560, 435});
    Button* cmdchiamabobine = button("cmdchiamabobine", "COSTRUZIONE BOBINE", {1800, 4740, 2760, 435});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {6480, 4740, 1560, 435});
};

REGISTER_WINDOW("frmtrappolata", frmtrappolata)
