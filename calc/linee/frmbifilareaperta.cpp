// Characteristic impedance of an open two-wire line from the wire diameter and the spacing.

#include "lineimpedance.h"
#include "crosssection.h"

#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

namespace {
// Two wires side by side: d their diameter, h the spacing of their centres.
void paintLine(QPainter& p)
{
    using namespace crosssection;
    begin(p, 3600, 2280);
    wire(p, {1000, 1000}, 240);
    wire(p, {2600, 1000}, 240);
    extension(p, {760, 1000}, {760, 420});
    extension(p, {1240, 1000}, {1240, 420});
    dimension(p, {760, 520}, {1240, 520}, "d", {0, -180});
    extension(p, {1000, 1300}, {1000, 1820});
    extension(p, {2600, 1300}, {2600, 1820});
    dimension(p, {1000, 1720}, {2600, 1720}, "h", {0, 200});
}
} // namespace

class frmbifilareaperta : public LineImpedanceWindow {
public:
    frmbifilareaperta() : LineImpedanceWindow(" IMPEDENZA DI UNA LINEA BIFILARE APERTA")
    {
        setUpLine({txtd, txtdistanza}, txtd, lblimpedenza, cmdcalcola, [this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real d = readNumber(txtd->text());
        const Single h = readNumber(txtdistanza->text());
        lineImpedance({{h * d <= 0, missingData}}, [&] {
            const Single twoH = 2 * h;
            return formatPattern(276 * log10(twoH / d), "#,##0.#");
        });
    }

    Label* Label1 = label("Label1", decimalHint, {240, 120, 7440, 255});
    Drawing* Picture1 = drawing("Picture1", {240, 480, 3600, 2280}, paintLine);
    Label* Label2 = label("Label2", "DIAMETRO  CONDUTTORI  in mm. :", {4080, 600, 2400, 480});
    TextBox* txtd = textBox("txtd", {6600, 660, 1080, 345});
    Label* Label3 = label("Label3", "DISTANZA  in mm :", {4080, 1200, 2400, 480});
    TextBox* txtdistanza = textBox("txtdistanza", {6600, 1260, 1080, 345});
    Label* lblimpedenza = resultLabel("lblimpedenza", {4080, 1860, 3600, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {4080, 2310, 1680, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {6000, 2310, 1680, 450});
};

REGISTER_WINDOW("frmbifilareaperta", frmbifilareaperta)
