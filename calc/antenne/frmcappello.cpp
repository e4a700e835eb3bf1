// A capacitive top hat that brings a short vertical to resonance: the missing electrical length,
// the capacitance that supplies it and the diameter of the hat.

#include "antennadrawing.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/schematic.h"

#include <QPainter>

namespace {
void paintHat(QPainter& p)
{
    using namespace schematic;
    begin(p);
    const double x = 1320;
    // The hat: a disc seen edge-on, with its spokes.
    wire(p, {{x - 900, 600}, {x + 900, 600}});
    wire(p, {{x - 900, 600}, {x, 840}, {x + 900, 600}});
    wire(p, {{x, 600}, {x, 3300}});
    antenna::insulator(p, {x, 3360});
    antenna::ground(p, {x, 3420});
    antenna::dimension(p, {x - 900, 360}, {x + 900, 360});
}
} // namespace

class frmcappello : public CalcWindow {
public:
    frmcappello() : CalcWindow("CALCOLO DEL CAPPELLO CAPACITVO IN UN RADIATORE VERTICALE")
    {
        setFontStyle(Label1, 8.5, true);
        cmdcalcola->onClick([this] { calcola(); });
        cmdavviso->onClick([this] { openWindow("frmavvertenza", {{}, {}, ShowAs::Modal}); });
    }

private:
    void calcola()
    {
        const Real H = readNumber(txtlunghezza->text());
        const Real D = readNumber(txtdiametro->text());
        const Real F = readNumber(txtfrequenza->text());
        if (F * D * H <= 0) {
            warn(missingData, txtlunghezza);
            return;
        }
        if (H >= 72 / F) {
            warn("L'ANTENNA NON RICHIEDE CARICO", txtlunghezza, noticeTitle);
            return;
        }
        const Real G = F * (H * 1.2);
        const Real theta = 3.14159 * (90 - G) / 180;    // the electrical length the hat supplies
        const Real Z = (log(4 * (100 * H) / D) - 1) * 60; // H in centimetres, as D
        const Real Xc = Z / tan(theta);
        const Real C = 1e6 / (F * (Xc * 6.28));           // pF
        const Real Dh = (C / 0.9) * 2.54;                 // 0.9 pF an inch of diameter; cm
        const Single R = toSingle(G * G / 312);
        lblgradi->setText("CORRISPONDE A GRADI ELETTRICI : " + formatGeneral(toInteger16(G)));
        lblresradiazione->setText("RESISTENZA DI RADIAZIONE Ohm : " + formatGeneral(toInteger16(R)));
        lblimpedenza->setText("IMPEDENZA DEL RADIATORE Ohm : " + formatGeneral(toInteger16(Z)));
        lblreattanza->setText("REATTANZA CAPACITIVA Ohm : " + formatGeneral(toInteger16(Xc)));
        lblcapacita->setText("CAPACITA' RICHIESTA in pF : " + formatGeneral(toInteger16(C)));
        lbldiamcappello->setText("DIAMETRO DEL CAPPELLO in cm. : " + formatGeneral(toInteger16(Dh)));
        lblc->setText(formatGeneral(toInteger16(C)) + " pF");
    }

    Label* Label1 = label("Label1",
                          "le antenne dotate di carico capacitivo sono generalmente più efficienti rispetto a quelle "
                          "con carico induttivo ed inoltre risentono meno della diminuzione dell'impedenza di "
                          "alimentazione",
                          {120, 120, 5280, 720});
    Frame* Frame1 = frame("Frame1", "Inserimento dati", {120, 960, 5280, 1500});
    Label* Label2 = label("Label2", "LUNGHEZZA DEL RADIATORE VERT.in mt.", {150, 375, 3720, 255}, Frame1);
    TextBox* txtlunghezza = textBox("txtlunghezza", {3960, 330, 1140, 315}, Frame1);
    Label* Label3 = label("Label3", "DIAMETRO MEDIO DEL RADIATORE in cm.", {150, 765, 3720, 255}, Frame1);
    TextBox* txtdiametro = textBox("txtdiametro", {3960, 720, 1140, 315}, Frame1);
    Label* Label4 = label("Label4", "FREQUENZA DI LAVORO in Mhz", {150, 1155, 3720, 255}, Frame1);
    TextBox* txtfrequenza = textBox("txtfrequenza", {3960, 1110, 1140, 315}, Frame1);
    Drawing* Picture1 = drawing("Picture1", {5640, 120, 2640, 3960}, paintHat);
    Label* lblc = valueLabel("lblc", {120, 60, 2400, 255}, Picture1);
    Label* lblgradi = resultLabel("lblgradi", {120, 2580, 5280, 315});
    Label* lblresradiazione = resultLabel("lblresradiazione", {120, 2940, 5280, 315});
    Label* lblimpedenza = resultLabel("lblimpedenza", {120, 3300, 5280, 315});
    Label* lblreattanza = resultLabel("lblreattanza", {120, 3660, 5280, 315});
    Label* lblcapacita = resultLabel("lblcapacita", {120, 4020, 5280, 315});
    Label* lbldiamcappello = resultLabel("lbldiamcappello", {120, 4380, 5280, 315});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {120, 4860, 1560, 435});
    Button* cmdavviso = button("cmdavviso", "AVVISO", {1800, 4860, 1560, 435});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {6720, 4860, 1560, 435});
};

REGISTER_WINDOW("frmcappello", frmcappello)
