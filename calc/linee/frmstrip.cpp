// Characteristic impedance of a line of two parallel flat strips, wide against their spacing.

#include "lineimpedance.h"
#include "crosssection.h"

#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

namespace {
// Two strips of width S facing each other at the distance d.
void paintLine(QPainter& p)
{
    using namespace crosssection;
    begin(p, 3600, 2280);
    strip(p, {700, 800}, {2700, 800});
    strip(p, {700, 1500}, {2700, 1500});
    extension(p, {700, 750}, {700, 380});
    extension(p, {2700, 750}, {2700, 380});
    dimension(p, {700, 460}, {2700, 460}, "S", {0, -170});
    extension(p, {2760, 845}, {3150, 845});
    extension(p, {2760, 1455}, {3150, 1455});
    dimension(p, {3050, 845}, {3050, 1455}, "d", {230, 0});
}
} // namespace

class frmstrip : public LineImpedanceWindow {
public:
    frmstrip() : LineImpedanceWindow(" IMPEDENZA DI UNA LINEA  A STRIP PARALLELI")
    {
        Label1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        setUpLine({txtd, txts}, txtd, lblimpedenza, cmdcalcola, [this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real d = readNumber(txtd->text());
        const Real S = readNumber(txts->text());
        // The free-space impedance, 377 ohm, shared by the width over the spacing: the plates of a
        // wide strip line, fringing left out, hence the ten to one the window asks for.
        lineImpedance({{S * d <= 0, missingData}, {S < 10 * d, "S > =  10 d "}}, [&] {
            const Single Z = 377 * d / S;
            return formatPattern(Z, "#,##0.##");
        });
    }

    Label* Label1 = label("Label1", "\"S\" >  10 volte \"d\"", {240, 120, 3600, 255});
    Drawing* Picture1 = drawing("Picture1", {240, 480, 3600, 2280}, paintLine);
    Label* Label2 = label("Label2", "DISTANZA DEGLI STRIP  in mm. :", {4080, 600, 2400, 480});
    TextBox* txtd = textBox("txtd", {6600, 660, 1080, 345});
    Label* Label3 = label("Label3", "LUNGHEZZA DEGLI STRIP  in mm :", {4080, 1200, 2400, 480});
    TextBox* txts = textBox("txts", {6600, 1260, 1080, 345});
    Label* lblimpedenza = resultLabel("lblimpedenza", {4080, 1860, 3600, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {4080, 2310, 1680, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {6000, 2310, 1680, 450});
};

REGISTER_WINDOW("frmstrip", frmstrip)
