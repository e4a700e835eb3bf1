#include "schematicparts.h"

#include <QPainter>
#include <QPainterPath>

namespace schematic {

TransistorPins npnTransistor(QPainter& p, QPointF centre)
{
    const double cx = centre.x();
    const double cy = centre.y();
    p.drawEllipse(centre, 380, 380);
    // The base bar and its lead.
    p.drawLine(QPointF(cx - 560, cy), QPointF(cx - 150, cy));
    p.save();
    QPen bar = p.pen();
    bar.setWidthF(bar.widthF() * 2);
    bar.setCapStyle(Qt::FlatCap);
    p.setPen(bar);
    p.drawLine(QPointF(cx - 150, cy - 230), QPointF(cx - 150, cy + 230));
    p.restore();
    // Collector up, emitter down with its arrow pointing out.
    const QPointF collectorKnee(cx + 150, cy - 300);
    const QPointF emitterKnee(cx + 150, cy + 300);
    p.drawLine(QPointF(cx - 150, cy - 110), collectorKnee);
    p.drawLine(collectorKnee, QPointF(cx + 150, cy - 560));
    p.drawLine(QPointF(cx - 150, cy + 110), emitterKnee);
    p.drawLine(emitterKnee, QPointF(cx + 150, cy + 560));
    const QPointF tip = emitterKnee;
    const QPointF back = QPointF(cx - 150, cy + 110);
    const QPointF d = (tip - back) / QLineF(back, tip).length();
    const QPointF n(-d.y(), d.x());
    p.save();
    p.setBrush(p.pen().color());
    const QPointF arrow[3] = {tip, tip - d * 130 + n * 60, tip - d * 130 - n * 60};
    p.drawPolygon(arrow, 3);
    p.restore();
    return {QPointF(cx - 560, cy), QPointF(cx + 150, cy - 560), QPointF(cx + 150, cy + 560)};
}

void ground(QPainter& p, QPointF at)
{
    p.drawLine(at, at + QPointF(0, 120));
    p.drawLine(at + QPointF(-170, 120), at + QPointF(170, 120));
    p.drawLine(at + QPointF(-105, 185), at + QPointF(105, 185));
    p.drawLine(at + QPointF(-40, 250), at + QPointF(40, 250));
}

void coaxSocket(QPainter& p, QPointF at)
{
    // The shield as a ring around the centre pin, grounded below.
    p.drawEllipse(at + QPointF(180, 0), 180, 180);
    p.save();
    p.setBrush(p.pen().color());
    p.drawEllipse(at + QPointF(180, 0), 45, 45);
    p.restore();
    p.drawLine(at, at + QPointF(135, 0));
    ground(p, at + QPointF(180, 180));
}

} // namespace schematic
