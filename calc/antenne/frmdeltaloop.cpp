// Full-wave delta loop fed at a corner through a quarter-wave 75 ohm section: perimeter, side,
// feed point and matching section at every keystroke of the frequency.

#include "antennadrawing.h"

#include "common/calcwindow.h"
#include "common/coaxdrawing.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/schematic.h"

#include <QPainter>

#include <array>

namespace {
constexpr QPointF apex{2100, 240};
constexpr QPointF leftCorner{480, 2940};
constexpr QPointF rightCorner{3720, 2940};
constexpr double feedX = 2100;

void paintDelta(QPainter& p)
{
    using namespace schematic;
    using coaxdrawing::conductor;
    begin(p);
    conductor(p, {feedX - 90, leftCorner.y()}, leftCorner, coaxdrawing::element, 30);
    conductor(p, leftCorner, apex, coaxdrawing::element, 30);
    conductor(p, apex, rightCorner, coaxdrawing::element, 30);
    conductor(p, rightCorner, {feedX + 90, rightCorner.y()}, coaxdrawing::element, 30);
    coaxdrawing::insulator(p, {feedX, leftCorner.y()});
    coaxdrawing::coax(p, {feedX, leftCorner.y() + 60}, {feedX, 3780}, coaxdrawing::section);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 15));
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(QRectF(feedX - 90, 3780, 180, 110));
    coaxdrawing::coax(p, {feedX, 3890}, {feedX, 4500});
    text(p, QRectF(feedX + 180, 3120, 1800, 300), Qt::AlignLeft | Qt::AlignVCenter, "CAVO 75 OHM");
    text(p, QRectF(feedX + 180, 4080, 2200, 300), Qt::AlignLeft | Qt::AlignVCenter, "CAVO 50 OHM AL RxTx");
}

} // namespace

class frmdeltaloop : public CalcWindow {
public:
    frmdeltaloop() : CalcWindow("ANTENNA  DELTA -  LOOP")
    {
        lbladatt->setText("adattamento");
        setFontStyle(Label3, 9, true);
        for (Label* l : results())
            l->hide();
        txtfrequenza->onChange([this] { compute(); });
    }

private:
    std::array<Label*, 4> results() const { return {lblper, lbll, lblalim, lbladatt}; }

    void compute()
    {
        const Real f = readNumber(txtfrequenza->text());
        if (f <= 0) {
            for (Label* l : results())
                l->hide();
            return;
        }
        const Real W = 300 / f;
        const Real P = 0.97 * W;
        const Real S = P / 3;
        const Real F = P / 4;
        // A quarter wave of 75 ohm cable with a velocity factor of 0.66.
        const Real M = (W / 4) * 0.66;
        lblper->setText("IL PERIMETRO MISURA " + formatFixed(P, 2) + " mt.");
        lbll->setText(formatFixed(S, 2) + " mt.");
        lblalim->setText(formatFixed(F, 2) + " mt.");
        lbladatt->setText(formatFixed(M, 2) + " mt.");
        for (Label* l : results())
            l->show();
    }

    Label* Label1 = label("Label1", "FREQUENZA DI LAVORO IN MHz:", {240, 300, 2880, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {3180, 255, 1380, 315});
    Label* Label2 = label("Label2", "SEPARARE CON IL PUNTO GLI EVENTUALI DECIMALI", {240, 720, 4440, 255});
    Label* Label3 = label("Label3", "LA POLARIZZAZIONE E'  VERTICALE", {240, 1140, 4440, 255});
    Drawing* Picture1 = drawing("Picture1", {240, 1560, 4440, 4560}, paintDelta);
    Label* lbll = valueLabel("lbll", {int(apex.x()) + 840, 1260, 1320, 255}, Picture1);
    Label* lblalim = valueLabel("lblalim", {480, int(leftCorner.y()) + 120, 1320, 255}, Picture1);
    Label* lbladatt = valueLabel("lbladatt", {int(feedX) + 180, 3420, 1680, 255}, Picture1);
    Label* lblper = resultLabel("lblper", {240, 6300, 4440, 360});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {3180, 6900, 1500, 450});
};

REGISTER_WINDOW("frmdeltaloop", frmdeltaloop)
