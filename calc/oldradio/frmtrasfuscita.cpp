// The output transformer between a power valve and a loudspeaker: the valve fixes its load
// impedance and its power, the speaker its impedance; the window gives the core section, the turns
// and the wires of both windings.

#include "common/schematic.h"
#include "common/schematicparts.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

#include <array>

namespace {
struct OutputValve {
    const char* name; // as listed, with its leading blank
    double ra;        // load impedance, ohm
    double power;     // output power, W
};

constexpr std::array<OutputValve, 24> valves{{
    {" AL 1", 7000, 3.1},     {" AL 4", 7000, 4.5},    {" ECL 80", 11000, 1},  {" ECL 82", 3800, 3.3},
    {" ECL 86", 5600, 4},     {" EL 3", 7000, 4.5},    {" EL 34", 2500, 12},   {" EL 41", 7000, 3.9},
    {" EL 42", 9000, 2.5},    {" EL 84", 5200, 5},     {" EL 85", 2400, 5},    {" EL 86", 2400, 5.6},
    {" EL 90", 5000, 4.5},    {" EL 95", 10000, 3},    {" UCL 82", 3800, 3},   {" UL 41", 3000, 4},
    {" UL 48", 2400, 5.6},    {" 1A5", 25000, 0.115},  {" 1Q5", 8000, 0.27},   {" 6F6", 7000, 4.5},
    {" 6K6", 7800, 3},        {" 6L6", 5000, 6.5},     {" 6V6", 5000, 4.5},    {" 6AQ5", 5500, 6.5},
}};

// The valve, the transformer on its core and the loudspeaker, in twips of the drawing.
void paintOutputStage(QPainter& p)
{
    using namespace schematic;
    begin(p);
    // The valve: envelope, anode plate, grid and cathode.
    const QPointF centre(900, 1300);
    p.drawEllipse(centre, 560, 560);
    p.drawLine(QPointF(700, 1000), QPointF(1100, 1000));
    p.save();
    QPen dashed = p.pen();
    dashed.setStyle(Qt::DashLine);
    p.setPen(dashed);
    p.drawLine(QPointF(620, 1300), QPointF(1180, 1300));
    p.restore();
    p.drawLine(QPointF(720, 1600), QPointF(1080, 1600));
    p.drawLine(QPointF(720, 1600), QPointF(720, 1660));
    wire(p, {{620, 1300}, {200, 1300}});
    terminal(p, {150, 1300});
    wire(p, {{900, 1600}, {900, 2300}});
    ground(p, {900, 2300});
    // Anode to the primary, the primary's other end to the supply.
    wire(p, {{900, 1000}, {900, 400}, {2400, 400}, {2400, 700}});
    inductor(p, {2400, 1900}, {2400, 700});
    wire(p, {{2400, 1900}, {2400, 2250}});
    terminal(p, {2400, 2300});
    // The iron core between the windings.
    p.drawLine(QPointF(2680, 600), QPointF(2680, 2000));
    p.drawLine(QPointF(2780, 600), QPointF(2780, 2000));
    inductor(p, {3060, 700}, {3060, 1900});
    // The loudspeaker: magnet and cone.
    wire(p, {{3060, 700}, {4300, 700}, {4300, 1150}, {4500, 1150}});
    wire(p, {{3060, 1900}, {4300, 1900}, {4300, 1450}, {4500, 1450}});
    p.drawRect(QRectF(4500, 1000, 260, 600));
    const QPointF cone[4] = {{4760, 1000}, {5200, 600}, {5200, 2000}, {4760, 1600}};
    p.drawPolygon(cone, 4);
}
} // namespace

class frmtrasfuscita : public CalcWindow {
public:
    frmtrasfuscita() : CalcWindow("VALVOLE FINALI  -  CALCOLO TRASFORMATORE D'USCITA ")
    {
        for (Label* l : {lblnucleo, lblspireprim, lblspiresec})
            setFontStyle(l, 9, true);
        Frame2->hide();
        cmdcalcola->hide();
        Option1.onClick([this](int index) {
            Frame2->hide();
            lblpri->setText(QString());
            lblsec->setText(QString());
            Z = index == 0 ? 8 : 4;
        });
        cmbvalvole->onClick([this] { sceltaValvola(); });
        cmdcalcola->onClick([this] { calcola(); });
        cmdchiamatabella->onClick([this] { openWindow("frmuniel", {Placement{180, 300}, Placement{6100, 6000}}); });
    }

    void load() override
    {
        for (const OutputValve& v : valves)
            cmbvalvole->addItem(QString::fromLatin1(v.name));
        cmbvalvole->setCurrentIndex(-1);
        cmbvalvole->setText("VALVOLE");
    }

private:
    void sceltaValvola()
    {
        Frame2->hide();
        lblpri->setText(QString());
        lblsec->setText(QString());
        cmdcalcola->show();
        const QString chosen = cmbvalvole->text();
        bool found = false;
        for (const OutputValve& v : valves)
            if (chosen == QString::fromLatin1(v.name)) {
                Ra = v.ra;
                P = v.power;
                found = true;
                break;
            }
        if (!found)
            focusTo(cmbvalvole);
        lblvalvola->setText(chosen);
    }

    void calcola()
    {
        Real S = 2 * sqrt(P) + 0.5;                 // core section, cm²
        const Real Vp = sqrt(Ra * P);               // primary voltage
        Real N1 = 10000 * Vp / (25 * S * 4.44);     // primary turns
        const Real n = sqrt(Ra / Real(Z));          // turns ratio
        Real N2 = N1 / n;
        const Real Ip = sqrt(P / Ra);
        const Real Is = sqrt(P / Real(Z));
        const Real d1 = 0.75 * sqrt(Ip);            // wire diameters, mm
        Real d2 = 0.7 * sqrt(Is);
        const std::int16_t section = toInteger16(S);
        N1 = floorNumber(N1);
        N2 = floorNumber(N2);
        const QString d1Text = formatFixed(d1, 2);
        d2 = roundFixed(d2, 2);
        lblnucleo->setText("IL NUCLEO MISURA " + formatGeneral(section) + " cm. QUADRATI");
        lblspireprim->setText("IL PRIMARIO E' FORMATO DA " + formatGeneral(N1) + " SPIRE CON DIAMETRO " + d1Text + " mm");
        lblspiresec->setText("IL SECONDARIO E' FORMATO DA " + formatGeneral(N2) + " SPIRE CON DIAMETRO " + formatGeneral(d2) +
                             " mm");
        lblpri->setText(formatGeneral(N1) + " SPIRE");
        lblsec->setText(formatGeneral(N2) + " SPIRE");
        Frame2->show();
    }

    Real Ra; // load impedance of the valve, ohm
    Real P;  // output power of the valve, W
    int Z = 0; // loudspeaker impedance, ohm

    Frame* Frame1 = frame("Frame1", "IMPEDENZA ALTOPARLANTE", {240, 1140, 3240, 1140});
    OptionGroup& Option1 = options("Option1",
                                   {{0, "IMPEDENZA 8 Ohm", {180, 330, 2880, 300}},
                                    {1, "IMPEDENZA 4 Ohm", {180, 690, 2880, 300}}},
                                   Frame1);
    Label* Label1 = label("Label1", "SELEZIONARE UNA VALVOLA", {240, 240, 3240, 255});
    Combo* cmbvalvole = combo("cmbvalvole", {240, 570, 3240, 330}, nullptr, true);
    Drawing* Picture1 = drawing("Picture1", {3720, 180, 5600, 2880}, paintOutputStage);
    Label* lblvalvola = valueLabel("lblvalvola", {1000, 1900, 1300, 285}, Picture1);
    Label* lblpri = valueLabel("lblpri", {1000, 450, 1340, 285}, Picture1);
    Label* lblsec = valueLabel("lblsec", {3200, 1160, 1060, 285}, Picture1);
    Frame* Frame2 = frame("Frame2", QString(), {240, 3240, 9080, 1380});
    Label* lblnucleo = resultLabel("lblnucleo", {180, 180, 8520, 315}, Frame2);
    Label* lblspireprim = resultLabel("lblspireprim", {180, 570, 8520, 315}, Frame2);
    Label* lblspiresec = resultLabel("lblspiresec", {180, 960, 8520, 315}, Frame2);
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 4800, 1800, 450});
    Button* cmdchiamatabella = button("cmdchiamatabella", "TABELLA DIMENSIONE LAMIERINI", {2280, 4800, 4200, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {7520, 4800, 1800, 450});
};

REGISTER_WINDOW("frmtrasfuscita", frmtrasfuscita)
