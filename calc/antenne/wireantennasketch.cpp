#include "wireantennasketch.h"

#include "common/schematic.h"

#include <QLineF>
#include <QPainter>
#include <QPolygonF>

namespace wireantenna {
namespace {

const QColor wireColour(0x8a, 0x4b, 0x17);
const QColor insulatorColour(0xe8, 0xe4, 0xd8);
const QColor coaxColour(0x30, 0x30, 0x30);
const QColor dimensionColour(0x1f, 0x3a, 0x93);

void arrowHead(QPainter& p, QPointF tip, QPointF from)
{
    QLineF back(tip, from);
    back.setLength(90);
    QLineF across = back.normalVector();
    across.setLength(34);
    const QPointF side = across.p2() - across.p1();
    p.drawPolygon(QPolygonF({tip, back.p2() + side, back.p2() - side}));
}

void insulator(QPainter& p, QPointF centre, double width, double height)
{
    p.save();
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 15));
    p.setBrush(insulatorColour);
    p.drawRoundedRect(QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height), 40, 40);
    p.restore();
}

} // namespace

void dimension(QPainter& p, QPointF a, QPointF b)
{
    p.save();
    p.setPen(QPen(dimensionColour, 15));
    p.setBrush(dimensionColour);
    p.drawLine(a, b);
    arrowHead(p, a, b);
    arrowHead(p, b, a);
    p.restore();
}

void paintDipole(QPainter& p, double left, double right, double y, double feedBottom)
{
    schematic::begin(p);
    const double middle = (left + right) / 2;
    // The coax: a thick dark sheath from the feed point down.
    p.save();
    p.setPen(QPen(coaxColour, 60, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(middle, y + 120), QPointF(middle, feedBottom));
    p.restore();
    // The two arms, with an end insulator at each tip.
    p.save();
    p.setPen(QPen(wireColour, 30, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(left + 120, y), QPointF(middle - 150, y));
    p.drawLine(QPointF(middle + 150, y), QPointF(right - 120, y));
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 12, Qt::DashLine));
    p.drawLine(QPointF(left - 120, y), QPointF(left - 20, y));
    p.drawLine(QPointF(right + 20, y), QPointF(right + 120, y));
    p.restore();
    insulator(p, QPointF(left + 40, y), 160, 90);
    insulator(p, QPointF(right - 40, y), 160, 90);
    insulator(p, QPointF(middle, y + 40), 300, 170);
}

void paintWhip(QPainter& p, QPointF base, double height)
{
    schematic::begin(p);
    // Ground radials drooping from the base.
    p.save();
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 22, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base + QPointF(-80, 120), base + QPointF(-900, 520));
    p.drawLine(base + QPointF(80, 120), base + QPointF(900, 520));
    p.drawLine(base + QPointF(-40, 130), base + QPointF(-420, 600));
    p.drawLine(base + QPointF(40, 130), base + QPointF(420, 600));
    // The coax from the base to the right.
    p.setPen(QPen(coaxColour, 60, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(base + QPointF(150, 60), base + QPointF(1500, 60));
    // The whip.
    p.setPen(QPen(wireColour, 30, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base + QPointF(0, -60), base + QPointF(0, -height));
    p.restore();
    insulator(p, base + QPointF(0, 30), 200, 200);
}

} // namespace wireantenna
