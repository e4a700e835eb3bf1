// A vertical shorter than a quarter wave, loaded by a coil at its feed point: the electrical
// length, the radiation resistance and impedance of the radiator, the coil that tunes it out and
// the turns and wire to wind it.

#include "antennadrawing.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/schematic.h"

#include <QPainter>

namespace {
void paintVertical(QPainter& p)
{
    using namespace schematic;
    begin(p);
    const double x = 1140;
    wire(p, {{x, 240}, {x, 2280}});
    antenna::insulator(p, {x, 2330});
    inductor(p, {x, 2380}, {x, 3060});
    terminal(p, {x, 3120});
    antenna::coaxDown(p, {x, 3175}, 400);
    wire(p, {{x + 35, 3420}, {x + 560, 3420}});
    antenna::ground(p, {x + 560, 3420});
    antenna::dimension(p, {x - 420, 240}, {x - 420, 2280});
    text(p, QRectF(x - 1000, 1100, 500, 300), Qt::AlignRight | Qt::AlignVCenter, "H");
    text(p, QRectF(x + 260, 2570, 500, 300), Qt::AlignLeft | Qt::AlignVCenter, "L");
}
} // namespace

class frmAntAcc : public CalcWindow {
public:
    frmAntAcc() : CalcWindow("Radiatore accorciato con carico induttivo nel punto di alimentazione")
    {
        Label1->setToolTip("lunghezza dell'antenna che si prevede di adottare");
        Label3->setToolTip("è preferibile sia più lunga del diametro");
        txtlunghezzabob->setToolTip("inserire dato compatibile con il diametro della bobina e la sez. del filo");
        txtdiametrobob->setToolTip("inserire dato compatibile con la lunghezza della bobina e la sezione del filo");
        Label5->setToolTip("frequenza di utilizzo dell'antenna");
        cmdcalcola->onClick([this] { calcola(); });
        cmdavviso->onClick([this] { openWindow("frmavvertenza", {{}, {}, ShowAs::Modal}); });
    }

private:
    void calcola()
    {
        const Real F = readNumber(txtfrequenza->text());
        const Real a = (readNumber(txtdiametrorad->text()) / 2) / 100; // radius in metres
        const Real Db = readNumber(txtdiametrobob->text());
        const Real lb = readNumber(txtlunghezzabob->text());
        const Real H = readNumber(txtlunghezzarad->text());
        const Real product = lb * Db * H * a * F;
        if (product == 0) {
            warn(missingData, txtlunghezzarad);
            return;
        }
        if (product < 0)
            return;
        if (H >= 72 / F) {
            warn("L'ANTENNA NON RICHIEDE BOBINA", txtlunghezzarad, noticeTitle);
            return;
        }
        const Real G = F * (H * 1.2);               // electrical degrees
        const Real Z = (log(2 * H / a) - 1) * 60;   // characteristic impedance of the radiator
        const Real theta = 3.14159 * G / 180;
        const Real X = Z / tan(theta);              // the reactance the coil must add
        const Real L = X / (F * 6.283184);          // microhenry
        const Real N = sqrt((lb * 101 + Db * 45) * L) / Db;
        const Real W = 300 / F;
        const Real R = (24 * H / W) * (24 * H / W);
        lblgradi->setText("Gradi elettrici : " + formatFixed(G, 1));
        lblRR->setText("Resistenza di radiazione Ohm : " + formatFixed(R, 2));
        lblimpedenza->setText("Impedenza del radiatore Ohm : " + formatFixed(Z, 1));
        lblreattanza->setText("Reattanza induttiva bobina Ohm : " + formatFixed(X, 1));
        lblinduttanza->setText("Induttanza bobina microH : " + formatFixed(L, 1));
        lblspire->setText("numero spire occorrenti : " + formatFixed(N, 1));
        // The wire is reckoned from the turns as shown.
        const Real N1 = roundFixed(N, 1);
        Single Lw = toSingle((N1 * (3.14 * Db)) / 100);
        Lw = toSingle(roundFixed(Lw, 2));
        lblfilo->setText("occorrono " + formatGeneral(Lw) + " mt di filo per la bobina");
    }

    Frame* frainserimento = frame("frainserimento", "Inserimento dati per calcolo numero spire", {120, 120, 5520, 2340});
    Label* Label1 = label("Label1", "Lunghezza del radiatore in mt.", {150, 390, 3660, 255}, frainserimento);
    TextBox* txtlunghezzarad = textBox("txtlunghezzarad", {3900, 345, 1440, 315}, frainserimento);
    Label* Label2 = label("Label2", "Diametro medio radiatore in cm.", {150, 780, 3660, 255}, frainserimento);
    TextBox* txtdiametrorad = textBox("txtdiametrorad", {3900, 735, 1440, 315}, frainserimento);
    Label* Label3 = label("Label3", "Lunghezza bobina in cm.", {150, 1170, 3660, 255}, frainserimento);
    TextBox* txtlunghezzabob = textBox("txtlunghezzabob", {3900, 1125, 1440, 315}, frainserimento);
    Label* Label4 = label("Label4", "Diametro bobina in cm.", {150, 1560, 3660, 255}, frainserimento);
    TextBox* txtdiametrobob = textBox("txtdiametrobob", {3900, 1515, 1440, 315}, frainserimento);
    Label* Label5 = label("Label5", "Frequenza in MHz.", {150, 1950, 3660, 255}, frainserimento);
    TextBox* txtfrequenza = textBox("txtfrequenza", {3900, 1905, 1440, 315}, frainserimento);
    Drawing* Picture1 = drawing("Picture1", {5820, 180, 2280, 3960}, paintVertical);
    Label* lblgradi = resultLabel("lblgradi", {120, 2580, 5520, 315});
    Label* lblRR = resultLabel("lblRR", {120, 2940, 5520, 315});
    Label* lblimpedenza = resultLabel("lblimpedenza", {120, 3300, 5520, 315});
    Label* lblreattanza = resultLabel("lblreattanza", {120, 3660, 5520, 315});
    Label* lblinduttanza = resultLabel("lblinduttanza", {120, 4020, 5520, 315});
    Label* lblspire = resultLabel("lblspire", {120, 4380, 5520, 315});
    Label* lblfilo = resultLabel("lblfilo", {120, 4740, 5520, 315});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {120, 5280, 1560, 435});
    Button* cmdstampa = printButton("cmdstampa", "STAMPA", {1800, 5280, 1560, 435});
    Button* cmdavviso = button("cmdavviso", "AVVISO", {3480, 5280, 1560, 435});
    Button* cmdchiudi = closeButton("cmdchiudi", "E S C I", {6540, 5280, 1560, 435});
};

REGISTER_WINDOW("frmAntAcc", frmAntAcc)
