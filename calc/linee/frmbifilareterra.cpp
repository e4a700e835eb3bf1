// Characteristic impedance of a two-wire line running parallel to a ground plane.

#include "lineimpedance.h"
#include "crosssection.h"

#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

namespace {
// Two wires of diameter d, their centres s apart and h above the plane.
void paintLine(QPainter& p)
{
    using namespace crosssection;
    begin(p, 3600, 2280);
    wire(p, {1000, 900}, 200);
    wire(p, {2400, 900}, 200);
    extension(p, {800, 900}, {800, 340});
    extension(p, {1200, 900}, {1200, 340});
    dimension(p, {800, 440}, {1200, 440}, "d", {0, -170});
    extension(p, {1000, 1150}, {1000, 1560});
    extension(p, {2400, 1150}, {2400, 1560});
    dimension(p, {1000, 1460}, {2400, 1460}, "s", {0, -170});
    extension(p, {2650, 900}, {3150, 900});
    dimension(p, {3050, 900}, {3050, 2020}, "h", {240, 0});
    plane(p, {150, 2050}, {3450, 2050}, true);
}
} // namespace

class frmbifilareterra : public LineImpedanceWindow {
public:
    frmbifilareterra() : LineImpedanceWindow(" IMPEDENZA DI UNA LINEA BIFILARE CON PIANO DI TERRA")
    {
        setUpLine({txtd, txts, txth}, txtd, lblimpedenza, cmdcalcola, [this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real d = readNumber(txtd->text());
        const Real s = readNumber(txts->text());
        const Single h = readNumber(txth->text());
        lineImpedance({{s * h * d <= 0, missingData}, {d > h || d > s, "d < s   -   d < h"}}, [&] {
            // The image of the pair in the plane lowers the impedance: its correction belongs
            // inside the logarithm, with the spacing ratio it divides.
            const Real Z = 276 * log10((2 * s / d) / sqrt(1 + (s / (2 * h)) * (s / (2 * h))));
            return formatPattern(Z, "#,##0.##");
        });
    }

    Label* Label1 = label("Label1", decimalHint, {240, 120, 7440, 255});
    Drawing* Picture1 = drawing("Picture1", {240, 480, 3600, 2280}, paintLine);
    Label* Label2 = label("Label2", "DIAMETRO  DEI CONDUTTORI  in mm. :", {4080, 600, 2400, 480});
    TextBox* txtd = textBox("txtd", {6600, 660, 1080, 345});
    Label* Label3 = label("Label3", "DISTANZA  TRA I CONDUTTORI in mm :", {4080, 1200, 2400, 480});
    TextBox* txts = textBox("txts", {6600, 1260, 1080, 345});
    Label* Label4 = label("Label4", "DISTANZA  DAL PIANO DI TERRA in mm :", {4080, 1800, 2400, 480});
    TextBox* txth = textBox("txth", {6600, 1860, 1080, 345});
    Label* lblimpedenza = resultLabel("lblimpedenza", {4080, 2460, 3600, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {4080, 2910, 1680, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {6000, 2910, 1680, 450});
};

REGISTER_WINDOW("frmbifilareterra", frmbifilareterra)
