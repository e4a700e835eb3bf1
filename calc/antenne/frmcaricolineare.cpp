// An arm shorter than a quarter wave brought to resonance by a folded-back linear loading element:
// how much shorter it is, and how long the load must be.

#include "antennadrawing.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/schematic.h"

#include <QPainter>

namespace {
void paintLoadedArm(QPainter& p)
{
    using namespace schematic;
    begin(p);
    const QPointF feed(600, 600);
    terminal(p, feed);
    antenna::coaxDown(p, feed + QPointF(0, 55), 420);
    // The arm, and the load folded back under its outer end.
    wire(p, {feed + QPointF(60, 0), {6000, 600}, {6000, 1020}, {3840, 1020}});
    antenna::insulator(p, {3780, 1020});
    antenna::dimension(p, {600, 300}, {6000, 300});
    antenna::dimension(p, {6240, 640}, {6240, 980});
}
} // namespace

class frmcaricolineare : public CalcWindow {
public:
    frmcaricolineare() : CalcWindow("ANTENNA ACCORCIATA CON ELEMENTI A CARICO LINEARE")
    {
        cmdesci->setToolTip("torna alla maschera principale");
        setFontStyle(lblavviso, 8.5, true);
        setForeColor(lblavviso, QColor(0x80, 0x00, 0x00));
        lbll->setText("braccio");
        lbllc->setText("carico");

        txtlunghezzabraccio->onChange([this] { hideResults(); });
        txtfrequenza->onChange([this] { hideResults(); });
        cmdcalcola->onClick([this] { calcola(); });
        cmdavviso->onClick([this] { openWindow("frmavvertenza", {{}, {}, ShowAs::Modal}); });
    }

private:
    void hideResults()
    {
        for (Label* l : {lbll, lbllc, lbld, lblplung, lblaccorciamento, lblcarico})
            l->hide();
    }

    void calcola()
    {
        const Real L = readNumber(txtlunghezzabraccio->text());
        const Real f = readNumber(txtfrequenza->text());
        if (L * f <= 0) {
            warn(missingData, txtlunghezzabraccio);
            return;
        }
        const Real Q = 72 / f;                   // the quarter wave, metres
        const Real G = roundFixed((f * 1.2) * L, 1); // electrical degrees, as shown
        // A load only shortens: the arm must be shorter than the quarter wave as well as within the
        // range the load works in (near 90 degrees the rounding alone would let a longer arm in).
        if (G < 55 || G > 90 || L >= Q) {
            warn("BRACCIO TROPPO LUNGO O TROPPO CORTO", txtlunghezzabraccio);
            return;
        }
        const Real S = Q - L;
        const QString P = formatFixed(100 * (S / Q), 1);
        const QString R = formatFixed(100 * (L / Q), 1);
        const QString K = formatFixed(1.2 * S, 2);
        const QString St = formatFixed(S, 2);
        const QString Qt = formatFixed(Q, 2);
        lblplung->setText("IL BRACCO RISULTA RIDOTTO DA " + Qt + " mt A " + formatGeneral(L) + " mt PARI AL " + R +
                          " % - CORRISPONDE A " + formatGeneral(G) + " GRADI");
        lblaccorciamento->setText("L'ACCORCIAMENTO E'  DI " + St + " mt. PARI AL " + P + " %");
        lblcarico->setText("IL CARICO LINEARE E' LUNGO mt. " + K + " CIRCA - LA DISTANZA DAL RADIATORE NON E' CRITICA");
        lbll->setText(formatGeneral(L) + " mt");
        lbllc->setText(K + " mt");
        lbld->setText(formatGeneral(floorNumber(600 / G)) + " cm.");
        for (Label* l : {lbll, lbllc, lbld, lblplung, lblaccorciamento, lblcarico})
            l->show();
    }

    Label* Label1 = label("Label1",
                          "IL PROCEDIMENTO PUO' ESSERE APPLICATO TANTO AD UN RADIATORE VERTICALE CHE AD UN DIPOLO . "
                          "PER  PRATICITA'   VIENE RAPPRESENTATO SOLO UN BRACCIO;  L' ALTRO SI INTENDE IDENTICO",
                          {120, 120, 7920, 630});
    Drawing* Picture1 = drawing("Picture1", {120, 810, 7920, 1560}, paintLoadedArm);
    Label* Label2 = label("Label2", "coax", {780, 840, 600, 255}, Picture1);
    Label* lbll = valueLabel("lbll", {2700, 30, 1800, 255}, Picture1);
    Label* lbllc = valueLabel("lbllc", {4080, 1140, 1800, 255}, Picture1);
    Label* lbld = valueLabel("lbld", {6360, 690, 1440, 255}, Picture1);
    Label* Label3 = label("Label3", "LUNGHEZZA DEL BRACCIO A DISPOSIZIONE in mt.", {120, 2535, 4440, 255});
    TextBox* txtlunghezzabraccio = textBox("txtlunghezzabraccio", {4680, 2490, 1260, 315});
    Label* Label4 = label("Label4", "FREQUENZA IN MHz", {120, 2955, 4440, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {4680, 2910, 1260, 315});
    Label* lblplung = resultLabel("lblplung", {120, 3390, 7920, 315});
    Label* lblaccorciamento = resultLabel("lblaccorciamento", {120, 3780, 7920, 315});
    Label* lblcarico = resultLabel("lblcarico", {120, 4170, 7920, 315});
    Label* lblavviso = label("lblavviso", "LE RISULTANZE SONO DA INTENDERSI INDICATIVE", {120, 4590, 7920, 255});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {120, 5010, 1560, 435});
    Button* cmdavviso = button("cmdavviso", "AVVISO", {1800, 5010, 1560, 435});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {6480, 5010, 1560, 435});
};

REGISTER_WINDOW("frmcaricolineare", frmcaricolineare)
