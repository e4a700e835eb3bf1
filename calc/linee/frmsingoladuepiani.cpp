// Characteristic impedance of a single wire halfway between two ground planes.

#include "lineimpedance.h"
#include "crosssection.h"

#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

namespace {
// Planes h apart, the wire of diameter d h/2 from each.
void paintLine(QPainter& p)
{
    using namespace crosssection;
    begin(p, 3600, 2280);
    plane(p, {200, 250}, {3400, 250}, false);
    plane(p, {200, 2050}, {3400, 2050}, true);
    wire(p, {1400, 1150}, 160);
    extension(p, {1240, 1150}, {1240, 650});
    extension(p, {1560, 1150}, {1560, 650});
    dimension(p, {1240, 750}, {1560, 750}, "d", {0, -170});
    extension(p, {1600, 1150}, {2320, 1150});
    dimension(p, {2200, 270}, {2200, 1150}, "h/2", {300, 0});
    dimension(p, {2200, 1150}, {2200, 2030}, "h/2", {300, 0});
    dimension(p, {3150, 270}, {3150, 2030}, "h", {220, 0});
}
} // namespace

class frmsingoladuepiani : public LineImpedanceWindow {
public:
    frmsingoladuepiani() : LineImpedanceWindow(" IMPEDENZA DI UNA LINEA SINGOLA TRA DUE PIANI DI TERRA")
    {
        setUpLine({txtd, txth}, txtd, lblimpedenza, cmdcalcola, [this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real d = readNumber(txtd->text());
        const Real h = readNumber(txth->text());
        // Unlike its neighbours this window refuses any product below 1, not only a missing value.
        lineImpedance({{h * d < 1, "DATI NON VALIDI"}, {h <= (4.0 / 3.0) * d, "h deve essere > 4/3 d"}}, [&] {
            const Single Z = 138 * log10(4 * h / (3.14 * d));
            return formatPattern(Z, "#,##0.##");
        });
    }

    Label* Label1 = label("Label1", decimalHint, {240, 120, 7440, 255});
    Drawing* Picture1 = drawing("Picture1", {240, 480, 3600, 2280}, paintLine);
    Label* Label2 = label("Label2", "DIAMETRO  DEL CONDUTTORE  in mm. :", {4080, 600, 2400, 480});
    TextBox* txtd = textBox("txtd", {6600, 660, 1080, 345});
    Label* Label3 = label("Label3", "DISTANZA  TRA I DUE PIANI DI TERRA  :", {4080, 1200, 2400, 480});
    TextBox* txth = textBox("txth", {6600, 1260, 1080, 345});
    Label* lblimpedenza = resultLabel("lblimpedenza", {4080, 1860, 3600, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {4080, 2310, 1680, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {6000, 2310, 1680, 450});
};

REGISTER_WINDOW("frmsingoladuepiani", frmsingoladuepiani)
