// Two-element quad, radiator and reflector, fed with coaxial cable through a gamma match: the sides
// and spacing of the loops and the gamma match, from the frequency at every keystroke.

#include "common/calcwindow.h"
#include "common/coaxdrawing.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/schematic.h"

#include <QPainter>

#include <cstdint>

namespace {
// The reflector, a little larger, behind the radiator; both seen from the front, side by side.
constexpr double reflectorLeft = 900;
constexpr double reflectorRight = 3660;
constexpr double reflectorTop = 240;
constexpr double reflectorBottom = 2520;
constexpr double radiatorLeft = 5700;
constexpr double radiatorRight = 8340;
constexpr double radiatorTop = 300;
constexpr double radiatorBottom = 2460;
constexpr double radiatorCentre = (radiatorLeft + radiatorRight) / 2;
constexpr double rodY = radiatorBottom + 240;     // the gamma rod, under the radiator's lower side
constexpr double rodStart = radiatorCentre + 300;
constexpr double rodEnd = radiatorCentre + 1140;
constexpr double coaxTop = radiatorBottom + 900;
constexpr double spacingY = 1500;

void square(QPainter& p, double left, double top, double right, double bottom)
{
    using namespace coaxdrawing;
    conductor(p, {left, top}, {right, top}, element, 30);
    conductor(p, {right, top}, {right, bottom}, element, 30);
    conductor(p, {right, bottom}, {left, bottom}, element, 30);
    conductor(p, {left, bottom}, {left, top}, element, 30);
}

void paintQuad(QPainter& p)
{
    using namespace coaxdrawing;
    square(p, reflectorLeft, reflectorTop, reflectorRight, reflectorBottom);
    square(p, radiatorLeft, radiatorTop, radiatorRight, radiatorBottom);
    // The gamma rod with its strap to the radiator, the series capacitor and the cable.
    conductor(p, {rodStart, rodY}, {rodEnd, rodY}, section, 30);
    conductor(p, {rodEnd, rodY}, {rodEnd, radiatorBottom}, section, 45);
    schematic::begin(p);
    schematic::capacitor(p, {rodStart, coaxTop}, {rodStart, rodY});
    schematic::wire(p, {{rodStart - 60, coaxTop}, {radiatorCentre, coaxTop}, {radiatorCentre, radiatorBottom}});
    schematic::junction(p, {radiatorCentre, radiatorBottom});
    coax(p, {rodStart, coaxTop}, {rodStart, coaxTop + 360});
    // The spacing between the two loops.
    dimension(p, {reflectorRight, spacingY}, {radiatorLeft, spacingY});
}

} // namespace

class frmquad2elementi : public CalcWindow {
public:
    frmquad2elementi() : CalcWindow("ANTENNA QUAD A DUE ELEMENTI")
    {
        setFontStyle(Label1, 8.5, true);
        lbllradiatore->setText("LATO");
        lbllriflettore->setText("LATO");
        lbls->setText("SPAZIATURA");
        for (Label* l : {lbllradiatore, lbllriflettore, lbls})
            l->setAlignment(Qt::AlignCenter);
        for (Label* l : {lbllunghezza, lbldistanza, lblstub, lblpf, lbldiametri, lblcavo})
            setFontStyle(l, 8.5, true);
        Frame1->hide();
        txtfrequenza->onChange([this] { compute(); });
    }

private:
    void compute()
    {
        const Real f = readNumber(txtfrequenza->text());
        if (f <= 0) {
            Frame1->hide();
            lbllradiatore->hide();
            lbllriflettore->hide();
            lbls->hide();
            return;
        }
        lbllradiatore->setText(formatFixed(75.85 / f, 2) + " mt");
        lbllriflettore->setText(formatFixed(79.1 / f, 2) + " mt");
        lbls->setText(formatFixed(0.14 * (300 / f), 2) + " mt");
        const Real W = 299.793 / f;               // metres
        const Real G = 6.25 * W;                  // cm: 0.0625 wavelength
        const Real S = 0.7 * W;                   // cm
        const std::int16_t C = toInteger16(2100 / f);  // pF
        const std::int16_t T = toInteger16(W / 0.24);  // cm
        lbllunghezza->setText("LA LUNGHEZZA DEL GAMMA E' cm. " + formatFixed(G, 1));
        lbldistanza->setText("LA DISTANZA DEL GAMMA E' cm " + formatFixed(S, 1));
        lblpf->setText("OCCORRE UNA CAPACITA' DI CIRCA pF  " + formatGeneral(C));
        // RG 8 and RG 213 have about 97 pF a metre: the capacitor as a piece of cable, in cm.
        lblcavo->setText("USANDO IL CAVO RG 8 - 213 COME CONDENSATORE LA LUNGHEZZA E' CIRCA cm. " +
                         formatGeneral(toInteger16(Real(C) / 0.97 + 1)));
        lbldiametri->setText("IL DIAMETRO DEL GAMMA E' 1/2 - 1/4 IL DIAMETRO DEL RADIATORE");
        lblstub->setText("OCCORRE PREVEDERE L'USO DI UNO STUB NEL RIFLETTORE DI CIRCA " + formatGeneral(T) +
                         " cm PER OTTIMIZZARE IL RAPPORTO A/R");
        Frame1->show();
        lbllradiatore->show();
        lbllriflettore->show();
        lbls->show();
    }

    Label* Label1 = label("Label1", "FREQUENZA IN MHz", {240, 300, 1800, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {2100, 255, 1380, 315});
    Drawing* Picture1 = drawing("Picture1", {240, 780, 9360, 3780}, paintQuad);
    Label* Label2 = label("Label2", "RIFLETTORE", {int(reflectorLeft) + 600, 1200, 1560, 255}, Picture1);
    Label* Label3 = label("Label3", "RADIATORE", {int(radiatorLeft) + 540, 1200, 1560, 255}, Picture1);
    Label* Label4 = label("Label4", "GAMMA", {int(rodStart) + 180, int(rodY) + 90, 900, 240}, Picture1);
    Label* Label5 = label("Label5", "COAX", {int(rodStart) + 180, int(coaxTop) + 60, 660, 240}, Picture1);
    Label* lbllriflettore = valueLabel("lbllriflettore",
                                       {int(reflectorLeft) + 300, int(reflectorTop) + 180, 2160, 255}, Picture1);
    Label* lbllradiatore = valueLabel("lbllradiatore", {int(radiatorLeft) + 300, int(radiatorTop) + 180, 2040, 255},
                                      Picture1);
    Label* lbls = valueLabel("lbls", {int(reflectorRight) + 120, int(spacingY) - 330, 1800, 255}, Picture1);
    Frame* Frame1 = frame("Frame1", " COSTRUZIONE GAMMA  MATCH ", {240, 4680, 9360, 2460});
    Label* lbllunghezza = resultLabel("lbllunghezza", {180, 270, 9000, 330}, Frame1);
    Label* lbldistanza = resultLabel("lbldistanza", {180, 630, 9000, 330}, Frame1);
    Label* lblstub = resultLabel("lblstub", {180, 990, 9000, 330}, Frame1);
    Label* lblpf = resultLabel("lblpf", {180, 1350, 9000, 330}, Frame1);
    Label* lbldiametri = resultLabel("lbldiametri", {180, 1710, 9000, 330}, Frame1);
    Label* lblcavo = resultLabel("lblcavo", {180, 2070, 9000, 330}, Frame1);
    Button* cmdesci = closeButton("cmdesci", "E S C I", {8100, 7320, 1500, 450});
};

REGISTER_WINDOW("frmquad2elementi", frmquad2elementi)
