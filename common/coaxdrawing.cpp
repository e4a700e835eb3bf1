#include "coaxdrawing.h"

#include <QLineF>
#include <QPainter>
#include <QPolygonF>

namespace coaxdrawing {
namespace {
void arrowHead(QPainter& p, QPointF tip, QPointF from)
{
    QLineF back(tip, from);
    back.setLength(90);
    QLineF across = back.normalVector();
    across.setLength(35);
    const QPointF side = across.p2() - across.p1();
    p.drawPolygon(QPolygonF({tip, back.p2() + side, back.p2() - side}));
}
} // namespace

void coax(QPainter& p, QPointF a, QPointF b, const QColor& jacket)
{
    coax(p, QPolygonF({a, b}), jacket);
}

void coax(QPainter& p, const QPolygonF& path, const QColor& jacket)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(jacket, 110, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPolyline(path);
    p.setPen(QPen(QColor(0xE8, 0xC8, 0x70), 22, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPolyline(path);
    p.restore();
}

void conductor(QPainter& p, QPointF a, QPointF b, const QColor& colour, double width)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.restore();
}

void insulator(QPainter& p, QPointF centre)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 15));
    p.setBrush(QColor(0xF0, 0xF0, 0xE0));
    p.drawRoundedRect(QRectF(centre - QPointF(75, 60), QSizeF(150, 120)), 30, 30);
    p.restore();
}

void dimension(QPainter& p, QPointF a, QPointF b)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x1F, 0x3A, 0x93);
    p.setPen(QPen(ink, 15));
    p.setBrush(ink);
    p.drawLine(a, b);
    arrowHead(p, a, b);
    arrowHead(p, b, a);
    p.restore();
}

} // namespace coaxdrawing
