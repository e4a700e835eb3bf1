#include "ehdrawing.h"

#include "antennadrawing.h"

#include "common/coaxdrawing.h"
#include "common/schematic.h"

#include <QPainter>

namespace eh {

void cylinders(QPainter& p)
{
    schematic::begin(p);
    p.save();
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 15));
    p.setBrush(QColor(0xC8, 0xCC, 0xD4));
    p.drawRect(QRectF(cylinderLeft, upperTop, cylinderRight - cylinderLeft, upperBottom - upperTop));
    p.drawRect(QRectF(cylinderLeft, lowerTop, cylinderRight - cylinderLeft, lowerBottom - lowerTop));
    p.restore();
    antenna::dimension(p, {cylinderRight + 180, upperTop}, {cylinderRight + 180, upperBottom});
    antenna::dimension(p, {cylinderRight + 180, lowerTop}, {cylinderRight + 180, lowerBottom});
    antenna::dimension(p, {cylinderLeft, lowerBottom + 150}, {cylinderRight, lowerBottom + 150});
    antenna::dimension(p, {cylinderLeft - 150, upperBottom}, {cylinderLeft - 150, lowerTop});
}

void coaxUp(QPainter& p, QPointF to)
{
    coaxdrawing::coax(p, {to.x(), drawingHeight - 20}, to);
}

} // namespace eh
