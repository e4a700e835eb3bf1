// Characteristic impedance of a balanced pair between two ground planes, the wires one above the
// other, each a quarter of the plane spacing from its own plane.

#include "lineimpedance.h"
#include "crosssection.h"

#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

namespace {
// Planes h apart; the wires, of diameter d, h/4 from their planes and h/2 from each other.
void paintLine(QPainter& p)
{
    using namespace crosssection;
    begin(p, 3600, 2280);
    plane(p, {200, 250}, {3400, 250}, false);
    plane(p, {200, 2050}, {3400, 2050}, true);
    wire(p, {1400, 700}, 160);
    wire(p, {1400, 1600}, 160);
    extension(p, {1240, 700}, {1240, 1220});
    extension(p, {1560, 700}, {1560, 1220});
    dimension(p, {1240, 1140}, {1560, 1140}, "d", {-360, 0});
    extension(p, {1600, 700}, {2320, 700});
    extension(p, {1600, 1600}, {2320, 1600});
    dimension(p, {2200, 270}, {2200, 700}, "h/4", {300, 0});
    dimension(p, {2200, 700}, {2200, 1600}, "h/2", {300, 0});
    dimension(p, {2200, 1600}, {2200, 2030}, "h/4", {300, 0});
    dimension(p, {3150, 270}, {3150, 2030}, "h", {220, 0});
}
} // namespace

class frmbilanciataduepiani : public LineImpedanceWindow {
public:
    frmbilanciataduepiani() : LineImpedanceWindow(" IMPEDENZA DI UNA LINEA BILANCIATA TRA DUE PIANI DI TERRA")
    {
        setUpLine({txtd, txth}, txtd, lblimpedenza, cmdcalcola, [this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real d = readNumber(txtd->text());
        const Real h = readNumber(txth->text());
        lineImpedance({{h * d <= 0, missingData}, {h < 4 * d, "deve essere : h > 4 d"}}, [&] {
            const Single Z = 276 * log10(2 * h / (3.1415 * d));
            return formatPattern(Z, "#,##0.##");
        });
    }

    Label* Label1 = label("Label1", decimalHint, {240, 120, 7440, 255});
    Drawing* Picture1 = drawing("Picture1", {240, 480, 3600, 2280}, paintLine);
    Label* Label2 = label("Label2", "DIAMETRO  DEI CONDUTTORI  in mm. :", {4080, 600, 2400, 480});
    TextBox* txtd = textBox("txtd", {6600, 660, 1080, 345});
    Label* Label3 = label("Label3", "DISTANZA  TRA I DUE PIANI DI TERRA  :", {4080, 1200, 2400, 480});
    TextBox* txth = textBox("txth", {6600, 1260, 1080, 345});
    Label* lblimpedenza = resultLabel("lblimpedenza", {4080, 1860, 3600, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {4080, 2310, 1680, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {6000, 2310, 1680, 450});
};

REGISTER_WINDOW("frmbilanciataduepiani", frmbilanciataduepiani)
