// "Can" feed for dishes above 1000 MHz: a tin used as a short circular waveguide, its diameter and
// depth, and where the probe of the coaxial cable stands.

#include "calc/antenne/wireantennasketch.h"
#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

namespace {
// The can seen from the side, open end to the right.
constexpr double canLeft = 900;
constexpr double canRight = 3300;
constexpr double canTop = 540;
constexpr double canBottom = 2100;
constexpr double probeX = 1500;

void paintCan(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xdc, 0xe2, 0xe8));
    p.setPen(QPen(QColor(0x50, 0x60, 0x70), 45, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRectF(canLeft, canTop, canRight - canLeft, canBottom - canTop));
    // The open mouth: erase the right side.
    p.setPen(QPen(QColor(0xdc, 0xe2, 0xe8), 60));
    p.drawLine(QPointF(canRight, canTop + 40), QPointF(canRight, canBottom - 40));
    // The probe from the bottom, with the coax below it.
    p.setPen(QPen(QColor(0x8a, 0x4b, 0x17), 30, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(probeX, canBottom), QPointF(probeX, canBottom - 600));
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 60, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(probeX, canBottom + 30), QPointF(probeX, canBottom + 420));
    p.drawLine(QPointF(probeX, canBottom + 420), QPointF(probeX - 900, canBottom + 420));
    // Depth above, diameter on the right, the probe's distance from the back (s) and its height (h).
    wireantenna::dimension(p, QPointF(canLeft, canTop - 240), QPointF(canRight, canTop - 240));
    wireantenna::dimension(p, QPointF(canRight + 240, canTop), QPointF(canRight + 240, canBottom));
    wireantenna::dimension(p, QPointF(canLeft + 20, canBottom - 900), QPointF(probeX, canBottom - 900));
    wireantenna::dimension(p, QPointF(probeX + 180, canBottom - 600), QPointF(probeX + 180, canBottom - 20));
}
} // namespace

class frmbarattolo : public CalcWindow {
public:
    frmbarattolo() : CalcWindow("ILLUMINATORE A BARATTOLO PER PARABOLE")
    {
        txtfrequenza->setToolTip("punto per decimali");
        setFontStyle(Label1, 9, true);
        lbldiametro->hide();
        lblprofondita->hide();
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real f = readNumber(txtfrequenza->text());
        if (f < 1000) {
            warn("FREQUENZA TROPPO BASSA", txtfrequenza, noticeTitle);
            return;
        }
        const Real k = 28800 / f;      // centimetres: 0.96 of the free-space wavelength
        const QString tD = formatFixed(0.7 * k, 1);      // the depth equals the diameter
        const QString s = formatFixed(0.26 * k, 2);
        const Real h = roundFixed(0.22 * k, 2);
        lblprofondita->setText(tD + " cm.circa ");
        lbldiametro->setText(tD + " cm.circa ");
        lblprofondita->show();
        lbldiametro->show();
        lbls->setText(s + " cm.");
        lblh->setText(formatGeneral(h) + " cm.");
    }

    Label* Label1 = label("Label1", "FREQUENZA IN MHz", {240, 300, 2280, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {2640, 240, 1320, 315});
    Label* Label2 = label("Label2", "(superiore a 1.000 MHz)", {240, 660, 3720, 255});
    Drawing* Picture1 = drawing("Picture1", {4320, 120, 4920, 2880}, paintCan);
    Label* lblprofondita = valueLabel("lblprofondita", {1320, 30, 1800, 255}, Picture1);
    Label* lbldiametro = valueLabel("lbldiametro", {3660, 1200, 1800, 255}, Picture1);
    Label* lbls = valueLabel("lbls", {990, 900, 1500, 255}, Picture1);
    Label* lblh = valueLabel("lblh", {1800, 1680, 1440, 255}, Picture1);
    Label* Label3 = label("Label3", "cavo coax", {60, 2580, 1500, 255}, Picture1);
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 1440, 1800, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {240, 2280, 1800, 450});
};

REGISTER_WINDOW("frmbarattolo", frmbarattolo)
