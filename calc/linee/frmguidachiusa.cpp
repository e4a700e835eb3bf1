// Characteristic impedance of a round wire along the middle of a closed square trough.

#include "lineimpedance.h"
#include "crosssection.h"

#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

namespace {
// The trough of inside width S around the wire of diameter d.
void paintLine(QPainter& p)
{
    using namespace crosssection;
    begin(p, 3600, 2280);
    p.save();
    QPen wall = p.pen();
    wall.setWidthF(60);
    wall.setJoinStyle(Qt::MiterJoin);
    p.setPen(wall);
    p.setBrush(QColor(0xF2, 0xF2, 0xF2));
    p.drawRect(QRectF(700, 150, 1600, 1600));
    p.restore();
    wire(p, {1500, 950}, 200);
    extension(p, {1300, 950}, {1300, 520});
    extension(p, {1700, 950}, {1700, 520});
    dimension(p, {1300, 600}, {1700, 600}, "d", {0, -160});
    extension(p, {700, 1790}, {700, 2070});
    extension(p, {2300, 1790}, {2300, 2070});
    dimension(p, {700, 1980}, {2300, 1980}, "S", {0, 160});
}
} // namespace

class frmguidachiusa : public LineImpedanceWindow {
public:
    frmguidachiusa() : LineImpedanceWindow(" IMPEDENZA DI UNA LINEA SINGOLA IN GUIDA CHIUSA")
    {
        setUpLine({txtd, txts}, txtd, lblimpedenza, cmdcalcola, [this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real d = readNumber(txtd->text());
        const Real S = readNumber(txts->text());
        lineImpedance({{S * d <= 0, missingData}, {S < 2 * d, "d è sempre < di S/2"}}, [&] {
            // The coaxial law of a square outer conductor, with three corrections for the corners.
            const Real rho = S / d;
            const Real A = (1 + 0.405 * pow(rho, -4)) / (1 - 0.405 * pow(rho, -4));
            const Real B = (1 + 0.163 * pow(rho, -8)) / (1 - 0.163 * pow(rho, -8));
            const Real C = (1 + 0.067 * pow(rho, -12)) / (1 - 0.067 * pow(rho, -12));
            const Single Z = 138 * log10(rho) + 6.48 - 2.34 * A - 0.48 * B - 0.12 * C;
            return formatPattern(Z, "#,##0.##");
        });
    }

    Label* Label1 = label("Label1", decimalHint, {240, 120, 7440, 255});
    Drawing* Picture1 = drawing("Picture1", {240, 480, 3600, 2280}, paintLine);
    Label* Label2 = label("Label2", "DIAMETRO  DEL CONDUTTORE  in mm. :", {4080, 600, 2400, 480});
    TextBox* txtd = textBox("txtd", {6600, 660, 1080, 345});
    Label* Label3 = label("Label3", "LARGHEZZA \" S \" DELLA GUIDA in mm :", {4080, 1200, 2400, 480});
    TextBox* txts = textBox("txts", {6600, 1260, 1080, 345});
    Label* lblimpedenza = resultLabel("lblimpedenza", {4080, 1860, 3600, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {4080, 2310, 1680, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {6000, 2310, 1680, 450});
};

REGISTER_WINDOW("frmguidachiusa", frmguidachiusa)
