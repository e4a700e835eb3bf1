#include "crosssection.h"

#include "common/schematic.h"

#include <QLineF>
#include <QPainter>
#include <QRectF>

#include <cmath>

namespace crosssection {
namespace {
const QColor ink(0x20, 0x20, 0x20);
const QColor copper(0xC8, 0x7A, 0x3C);
const QColor dimensionInk(0x1F, 0x4E, 0x9A);

void arrowHead(QPainter& p, QPointF tip, QPointF from)
{
    const QLineF back(tip, from);
    const double length = back.length();
    if (length <= 0)
        return;
    const QPointF u = (from - tip) / length;
    const QPointF n(-u.y(), u.x());
    constexpr double size = 90;
    const QPointF head[3] = {tip, tip + u * size + n * (size * 0.4), tip + u * size - n * (size * 0.4)};
    p.drawPolygon(head, 3);
}
} // namespace

void begin(QPainter& p, double width, double height)
{
    schematic::begin(p);
}

void wire(QPainter& p, QPointF centre, double radius)
{
    p.save();
    p.setBrush(copper);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void plane(QPainter& p, QPointF a, QPointF b, bool hatchBelow)
{
    p.save();
    QPen thick = p.pen();
    thick.setWidthF(45);
    thick.setCapStyle(Qt::FlatCap);
    p.setPen(thick);
    p.drawLine(a, b);
    QPen thin = p.pen();
    thin.setWidthF(12);
    p.setPen(thin);
    const double side = hatchBelow ? 1 : -1;
    for (double x = a.x() + 60; x < b.x(); x += 150)
        p.drawLine(QPointF(x, a.y() + side * 25), QPointF(x - 110, a.y() + side * 135));
    p.restore();
}

void strip(QPainter& p, QPointF a, QPointF b)
{
    p.save();
    p.setBrush(copper);
    p.drawRect(QRectF(a - QPointF(0, 45), b + QPointF(0, 45)));
    p.restore();
}

void dimension(QPainter& p, QPointF a, QPointF b, const QString& letter, QPointF labelOffset)
{
    p.save();
    QPen pen(dimensionInk, 14);
    p.setPen(pen);
    p.setBrush(dimensionInk);
    p.drawLine(a, b);
    arrowHead(p, a, b);
    arrowHead(p, b, a);
    p.setPen(QPen(dimensionInk));
    const QPointF middle = (a + b) / 2 + labelOffset;
    schematic::text(p, QRectF(middle.x() - 300, middle.y() - 150, 600, 300), Qt::AlignCenter, letter);
    p.restore();
}

void extension(QPainter& p, QPointF a, QPointF b)
{
    p.save();
    QPen pen(dimensionInk, 10, Qt::DashLine);
    p.setPen(pen);
    p.drawLine(a, b);
    p.restore();
}

} // namespace crosssection
