// Moxon rectangle: a two-element beam with its elements folded towards each other. The
// dimensions follow from the frequency and the wire diameter by the fitted formulas of the
// design, valid for wires between 1E-6 and 1E-2 wavelength thick.

#include "common/calcwindow.h"
#include "common/coaxdrawing.h"
#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

namespace {
constexpr int left = 960;
constexpr int right = 6240;
constexpr int drivenY = 600;
constexpr int drivenTail = 1560;   // where the driven element's tails end
constexpr int reflectorTail = 1980; // where the reflector's tails end
constexpr int reflectorY = 3000;
constexpr int feedX = (left + right) / 2;

void paintMoxon(QPainter& p)
{
    using namespace coaxdrawing;
    const QColor driven(0xB0, 0x20, 0x20);
    const QColor reflector(0x20, 0x40, 0xA0);
    conductor(p, {left, drivenTail}, {left, drivenY}, driven, 40);
    conductor(p, {left, drivenY}, {feedX - 90, drivenY}, driven, 40);
    conductor(p, {feedX + 90, drivenY}, {right, drivenY}, driven, 40);
    conductor(p, {right, drivenY}, {right, drivenTail}, driven, 40);
    conductor(p, {left, reflectorTail}, {left, reflectorY}, reflector, 40);
    conductor(p, {left, reflectorY}, {right, reflectorY}, reflector, 40);
    conductor(p, {right, reflectorY}, {right, reflectorTail}, reflector, 40);
    insulator(p, {left, (drivenTail + reflectorTail) / 2});
    insulator(p, {right, (drivenTail + reflectorTail) / 2});
    insulator(p, {feedX, drivenY});
    coax(p, {feedX, drivenY + 60}, {feedX, drivenY + 900});
    // Width along the top, depth at the right.
    dimension(p, {left, 300}, {right, 300});
    dimension(p, {right + 420, drivenY}, {right + 420, reflectorY});
}

} // namespace

class frmantennamoxon : public CalcWindow {
public:
    frmantennamoxon() : CalcWindow("ANTENNA MOXON")
    {
        for (Label* l : {Label1, Label2})
            setFontStyle(l, 8.5, true);
        setFontStyle(Label5, 8.5);
        lbla->setText("radiatore");
        lblc->setText("separazione");
        lbla->setAlignment(Qt::AlignCenter);
        lblb->hide();
        lbld->hide();
        lble->hide();

        txtfrequenza->onChange([this] { restoreDrawing(); });
        txtdiametro->onChange([this] { restoreDrawing(); });
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void restoreDrawing()
    {
        lbla->setText("radiatore");
        lblc->setText("separazione");
        lblb->setText(QString());
        lbld->setText(QString());
        lble->setText(QString());
    }

    void calcola()
    {
        const Real f = readNumber(txtfrequenza->text());
        const Real dw = readNumber(txtdiametro->text());
        if (dw * f == 0) {
            warn(missingData, txtfrequenza);
            return;
        }
        if (dw * f < 0)
            return;
        const Real x = dw / (299792.5 / f);  // wire diameter in wavelengths
        const Real s = log(x) * 0.4342945;   // its common logarithm
        if (s < -6) {
            warn("CONDUTTORE TROPPO SOTTILE", txtdiametro);
            return;
        }
        if (s > -2) {
            warn("CONDUTTORE TROPPO GROSSO", txtdiametro);
            return;
        }
        // Dimensions in wavelengths.
        Real A = 0.3398571429 + (-0.009571428571 * s + -0.0008571428571 * s * s);
        Real B = 0.008285714286 + (-0.02035714286 * s + -0.002142857143 * s * s);
        Real C = 0.05164285714 + (0.01780952381 * s + 0.001809523381 * s * s);
        Real D = 0.07178571429 + 0.001 * s;
        Real E = (C + B) + D;
        const Real W = 299.7925 / f;
        A = A * W;
        B = B * W;
        C = C * W;
        D = D * W;
        E = E * W;
        lbla->setText(formatFixed(A, 4) + " mt");
        lblb->setText(formatFixed(B, 4) + " mt");
        lblc->setText(formatFixed(C, 4) + " mt");
        lbld->setText(formatFixed(D, 4) + " mt");
        E = roundFixed(E, 4);
        lble->setText(formatGeneral(E) + "mt");
        lblb->show();
        lbld->show();
        lble->show();
    }

    Label* Label1 = label("Label1", "FREQUENZA IN MHz", {240, 300, 3060, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {3360, 255, 1380, 315});
    Label* Label2 = label("Label2", "DIAMETRO DEL CONDUTTORE in mm", {240, 720, 3060, 255});
    TextBox* txtdiametro = textBox("txtdiametro", {3360, 675, 1380, 315});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {5160, 420, 1500, 450});
    Drawing* Picture1 = drawing("Picture1", {240, 1080, 7200, 3300}, paintMoxon);
    Label* Label3 = label("Label3", "ALIM. COASSIALE 50 Ohm", {feedX + 150, drivenY + 540, 2160, 255}, Picture1);
    Label* Label4 = label("Label4", "RIFLETTORE", {feedX - 780, reflectorY + 30, 1560, 255}, Picture1);
    Label* lbla = valueLabel("lbla", {feedX - 930, 0, 1860, 255}, Picture1);
    Label* lblb = valueLabel("lblb", {left + 150, drivenY + 420, 1500, 255}, Picture1);
    Label* lblc = valueLabel("lblc", {left + 150, (drivenTail + reflectorTail) / 2 - 127, 1620, 255}, Picture1);
    Label* lbld = valueLabel("lbld", {left + 150, reflectorTail + 420, 1500, 255}, Picture1);
    Label* lble = valueLabel("lble", {right - 1500, (drivenY + reflectorY) / 2 - 127, 1440, 255}, Picture1);
    Frame* Frame2 = frame("Frame2", QString(), {240, 4500, 7200, 1500});
    Label* Label5 = label("Label5",
                          "L'ANTENNA MOXON E' IN PRATICA UNA YAGI A DUE ELEMENTI CON GLI ELEMENTI RIPIEGATI E AFFACCIATI "
                          "L'UNO ALL'ALTRO, SEPARATI DA ISOLATORI. IL RAPPORTO AVANTI / INDIETRO E' DI CIRCA 25 dB. "
                          "L'ELEMENTO ALIMENTATO E' IL RADIATORE, L'ALTRO E' IL RIFLETTORE. L'IMPEDENZA E' TEORICAMENTE "
                          "DI 50 OHM E IL GUADAGNO DI 5 dB RISPETTO AL DIPOLO. NORMALMENTE SI USA IN POSIZIONE "
                          "ORIZZONTALE.",
                          {150, 150, 6900, 1260}, Frame2);
    Button* cmdesci = closeButton("cmdesci", "E S C I", {5940, 6180, 1500, 450});
};

REGISTER_WINDOW("frmantennamoxon", frmantennamoxon)
