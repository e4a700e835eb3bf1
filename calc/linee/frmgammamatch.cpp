// Gamma match on the centre of a radiator fed with 50 ohm coaxial cable: the length and spacing of
// the gamma rod and the series capacitor, also as a length of RG 8/213 used as capacitor.

#include "common/calcwindow.h"
#include "common/coaxdrawing.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/schematic.h"

#include <QPainter>

namespace {
constexpr double radiatorY = 600;
constexpr double rodY = 1080;
// Wide enough for the spacing and the strap's name beside the strap.
constexpr int drawingWidth = 6900;
constexpr double centreX = 1500;
constexpr double rodStart = 2040;
constexpr int strapX = 4680;
constexpr double capacitorBottom = 1800;
constexpr double coaxBottom = 2580;

void paintGamma(QPainter& p)
{
    using namespace coaxdrawing;
    conductor(p, {120, radiatorY}, {drawingWidth - 120, radiatorY}, element, 75);
    conductor(p, {rodStart, rodY}, {strapX, rodY}, element, 40);
    // The adjustable strap between rod and radiator.
    p.save();
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 15));
    p.setBrush(QColor(0xD0, 0x90, 0x30));
    p.drawRect(QRectF(strapX - 40, radiatorY - 60, 120, rodY - radiatorY + 120));
    p.restore();
    // The centre of the radiator and the braid of the cable joined to it.
    schematic::begin(p);
    schematic::junction(p, {centreX, radiatorY});
    schematic::wire(p, {{centreX, radiatorY}, {centreX, coaxBottom - 420}, {rodStart - 60, coaxBottom - 420}});
    insulator(p, {rodStart, rodY});
    schematic::wire(p, {{rodStart, rodY + 60}, {rodStart, rodY + 160}});
    schematic::capacitor(p, {rodStart, rodY + 160}, {rodStart, capacitorBottom});
    coax(p, {rodStart, capacitorBottom}, {rodStart, coaxBottom});
    p.setPen(QPen(QColor(0x1F, 0x3A, 0x93), 15, Qt::DashLine));
    p.drawLine(QPointF(rodStart, rodY + 240), QPointF(strapX, rodY + 240));
    dimension(p, {rodStart + 60, rodY + 240}, {strapX, rodY + 240});
}

const QColor red(0xC0, 0x00, 0x00);
} // namespace

class frmgammamatch : public CalcWindow {
public:
    frmgammamatch() : CalcWindow("ADATTATORE A GAMMA MATCH")
    {
        setFontStyle(Label5, 8.5, true);
        lbllunghezza->setText("STUB");
        for (Label* l : {lbllambda, lblpf, lblcavo, lbldiametri}) {
            setFontStyle(l, 8.5, true);
            setForeColor(l, red);
        }
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void calcola()
    {
        F = readNumber(txtfrequenza->text());
        if (F <= 0) {
            warn("MANCA INPUT", txtfrequenza);
            return;
        }
        lambda = 299.793 / F;     // metres
        stub = 6.25 * lambda;     // cm: 0.0625 wavelength
        spacing = 0.7 * lambda;   // cm
        const Single quotient = Real(2100) / F;
        C = Real(toInteger16(quotient)); // pF, a whole number
        lbllunghezza->setText("cm. " + formatPattern(stub, "##0.#"));
        lbldistanza->setText("spaziatura cm " + formatPattern(spacing, "##0.#"));
        lbllambda->setText("VALORE DI LAMBDA = mt. " + formatPattern(lambda, "##0.#"));
        lblpf->setText("CONDENSATORE = pF  " + formatGeneral(C));
        // RG 8 and RG 213 have about 97 pF a metre: the capacitor as a piece of cable, in cm.
        lblcavo->setText("USANDO L'RG 8/213 COME CONDENSATORE LA LUNGHEZZA E' cm. " +
                         formatGeneral(toInteger16(C / 0.97 + 1)));
        lbldiametri->setText("IL DIAMETRO DEL RADIATORE E' 2 - 4 VOLTE IL DIAMETRO DELLO STUB");
        lblc->setText(formatGeneral(C) + " pF");
    }

    Real F;
    Real lambda;
    Real stub;
    Real spacing;
    Single C;

    Drawing* Picture1 = drawing("Picture1", {240, 240, drawingWidth, 2640}, paintGamma);
    Label* Label1 = label("Label1", "centro radiatore", {600, 120, 1800, 240}, Picture1);
    Label* Label2 = label("Label2", "isolatore", {2220, 750, 1200, 240}, Picture1);
    Label* Label3 = label("Label3", "ponticello regolabile", {strapX + 180, 1080, 1800, 240}, Picture1);
    Label* Label4 = label("Label4", "discesa coax", {480, 2280, 1440, 240}, Picture1);
    Label* lbllunghezza = valueLabel("lbllunghezza", {2760, 1380, 1680, 255}, Picture1);
    Label* lbldistanza = valueLabel("lbldistanza", {strapX + 180, 720, 1920, 255}, Picture1);
    Label* lblc = valueLabel("lblc", {2400, 1620, 1500, 255}, Picture1);
    Label* Label5 = label("Label5", "FREQUENZA in MHz", {240, 3120, 1920, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {2220, 3075, 1380, 315});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {3840, 3000, 1500, 450});
    Label* lbllambda = resultLabel("lbllambda", {240, 3660, 6180, 330});
    Label* lblpf = resultLabel("lblpf", {240, 4080, 6180, 330});
    Label* lblcavo = resultLabel("lblcavo", {240, 4500, 6180, 330});
    Label* lbldiametri = resultLabel("lbldiametri", {240, 4920, 6180, 330});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {4920, 5460, 1500, 450});
};

REGISTER_WINDOW("frmgammamatch", frmgammamatch)
