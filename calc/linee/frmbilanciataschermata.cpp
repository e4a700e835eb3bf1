// Characteristic impedance of a balanced pair inside a round shield.

#include "lineimpedance.h"
#include "crosssection.h"

#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

namespace {
// The shield of inside diameter D around two wires of diameter d whose centres are h apart.
void paintLine(QPainter& p)
{
    using namespace crosssection;
    begin(p, 3600, 2280);
    p.save();
    p.setBrush(QColor(0xB8, 0xB8, 0xB8));
    p.drawEllipse(QPointF(1500, 1150), 950, 950);
    p.setBrush(drawingPanelColor); // the panel shows through
    p.drawEllipse(QPointF(1500, 1150), 850, 850);
    p.restore();
    wire(p, {1120, 1150}, 150);
    wire(p, {1880, 1150}, 150);
    extension(p, {970, 1150}, {970, 800});
    extension(p, {1270, 1150}, {1270, 800});
    dimension(p, {970, 880}, {1270, 880}, "d", {0, -170});
    extension(p, {1120, 1330}, {1120, 1600});
    extension(p, {1880, 1330}, {1880, 1600});
    dimension(p, {1120, 1520}, {1880, 1520}, "h", {0, 170});
    extension(p, {1500, 300}, {2880, 300});
    extension(p, {1500, 2000}, {2880, 2000});
    dimension(p, {2780, 300}, {2780, 2000}, "D", {240, 0});
}
} // namespace

class frmbilanciataschermata : public LineImpedanceWindow {
public:
    frmbilanciataschermata() : LineImpedanceWindow(" IMPEDENZA DI UNA LINEA BILANCIATA SCHERMATA")
    {
        setUpLine({txtd1, txtd2, txtdistanza}, txtd1, lblimpedenza, cmdcalcola, [this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real D = readNumber(txtd1->text());
        const Real d = readNumber(txtd2->text());
        const Real h = readNumber(txtdistanza->text());
        lineImpedance({{h * d * D <= 0, missingData},
                       {h >= D - 2 * d, "distanza eccessiva"},
                       {d > h || D <= d, "deve essere h > di d  e  D > di  h "}},
                      [&] {
                          const Single sigma = h / d;
                          const Real nu = h / D;
                          // The images of the two wires in the shield enter with the square of h/D.
                          const Real Z = 276 * log10(2 * sigma * (1 - nu * nu) / (1 + nu * nu));
                          return formatPattern(Z, "#,##0.##");
                      });
    }

    Label* Label1 = label("Label1", decimalHint, {240, 120, 7440, 255});
    Drawing* Picture1 = drawing("Picture1", {240, 480, 3600, 2280}, paintLine);
    Label* Label2 = label("Label2", "DIAMETRO INTERNO DELLO SCHERMO  ESTERNO in mm. :", {4080, 600, 2400, 480});
    TextBox* txtd1 = textBox("txtd1", {6600, 660, 1080, 345});
    Label* Label3 = label("Label3", "DIAMETRO  DEI CONDUTTORI INTERNI in mm. :", {4080, 1200, 2400, 480});
    TextBox* txtd2 = textBox("txtd2", {6600, 1260, 1080, 345});
    Label* Label4 = label("Label4", "DISTANZA  TRA I CONDUTTORI INTERNI in mm", {4080, 1800, 2400, 480});
    TextBox* txtdistanza = textBox("txtdistanza", {6600, 1860, 1080, 345});
    Label* lblimpedenza = resultLabel("lblimpedenza", {4080, 2460, 3600, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {4080, 2910, 1680, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {6000, 2910, 1680, 450});
};

REGISTER_WINDOW("frmbilanciataschermata", frmbilanciataschermata)
