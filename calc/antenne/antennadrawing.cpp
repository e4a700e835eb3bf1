#include "antennadrawing.h"

#include "common/schematic.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace antenna {

namespace {
void arrowHead(QPainter& p, QPointF tip, QPointF from)
{
    const QLineF line(tip, from);
    const QLineF unit = line.unitVector();
    const QPointF back = (unit.p2() - unit.p1()) * 110;
    const QPointF side(-back.y() * 0.4, back.x() * 0.4);
    QPainterPath head(tip);
    head.lineTo(tip + back + side);
    head.lineTo(tip + back - side);
    head.closeSubpath();
    p.save();
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    p.drawPath(head);
    p.restore();
}
} // namespace

void dimension(QPainter& p, QPointF a, QPointF b)
{
    p.save();
    QPen pen = p.pen();
    pen.setWidthF(12);
    pen.setColor(QColor(0x1F, 0x4E, 0x9A));
    p.setPen(pen);
    p.drawLine(a, b);
    arrowHead(p, a, b);
    arrowHead(p, b, a);
    p.restore();
}

void ground(QPainter& p, QPointF at)
{
    p.drawLine(at, at + QPointF(0, 120));
    for (int i = 0; i < 3; ++i) {
        const double half = 240 - i * 80;
        const double y = at.y() + 120 + i * 70;
        p.drawLine(QPointF(at.x() - half, y), QPointF(at.x() + half, y));
    }
}

void coaxDown(QPainter& p, QPointF from, double length)
{
    p.save();
    QPen pen = p.pen();
    pen.setWidthF(15);
    p.setPen(pen);
    p.drawLine(from + QPointF(-35, 0), from + QPointF(-35, length));
    p.drawLine(from + QPointF(35, 0), from + QPointF(35, length));
    p.restore();
}

void trap(QPainter& p, QPointF a, QPointF b)
{
    schematic::inductor(p, a, b);
    // The capacitor across the coil, on the side away from the coil's turns.
    const bool horizontal = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    const QPointF offset = horizontal ? QPointF(0, -330) : QPointF(-330, 0);
    const QPointF a2 = a + offset;
    const QPointF b2 = b + offset;
    schematic::wire(p, {a, a2});
    schematic::wire(p, {b, b2});
    schematic::capacitor(p, a2, b2);
    schematic::junction(p, a);
    schematic::junction(p, b);
}

void insulator(QPainter& p, QPointF at)
{
    p.save();
    p.setBrush(QColor(0x60, 0x60, 0x60));
    p.drawRect(QRectF(at.x() - 45, at.y() - 45, 90, 90));
    p.restore();
}

} // namespace antenna

namespace antenna {

void trappedArm(QPainter& p, bool capacitorAcross)
{
    using namespace schematic;
    begin(p);
    const double y = 780; // low enough for the trap's capacitor to have its name above it
    const QPointF feed(600, y);
    const QPointF trapStart(3600, y), trapEnd(4320, y);
    const QPointF end(7200, y);
    wire(p, {feed + QPointF(60, 0), trapStart});
    if (capacitorAcross)
        trap(p, trapStart, trapEnd);
    else
        inductor(p, trapStart, trapEnd);
    wire(p, {trapEnd, end});
    insulator(p, end + QPointF(60, 0));
    terminal(p, feed);
    coaxDown(p, feed + QPointF(0, 55), 380);
    dimension(p, {600, 1260}, {3960, 1260});
    dimension(p, {600, 1680}, {7200, 1680});
}

} // namespace antenna
