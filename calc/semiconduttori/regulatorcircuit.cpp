#include "regulatorcircuit.h"

#include "common/schematic.h"

#include <QPainter>

namespace regulator {

void valueUnder(QPainter& p, double x, const QString& value)
{
    schematic::text(p, QRectF(x - 600, groundRail + 95, 1200, 250), Qt::AlignHCenter | Qt::AlignTop, value);
}

void paintSupplySide(QPainter& p, const QString& electrolytic, const QString& ceramic, const QString& part,
                     const QString& commonLetter)
{
    using namespace schematic;
    begin(p);
    terminal(p, {200, inputRail});
    wire(p, {{200, inputRail}, {bodyLeft, inputRail}});
    wire(p, {{200, groundRail}, {width - 200, groundRail}});
    terminal(p, {200, groundRail});
    terminal(p, {width - 200, groundRail});
    capacitor(p, {700, inputRail}, {700, groundRail}, true);
    capacitor(p, {1800, inputRail}, {1800, groundRail});
    for (const double x : {700.0, 1800.0}) {
        junction(p, {x, inputRail});
        junction(p, {x, groundRail});
    }
    valueUnder(p, 700, electrolytic);
    valueUnder(p, 1800, ceramic);

    p.drawRect(QRectF(bodyLeft, 450, bodyRight - bodyLeft, bodyBottom - 450));
    text(p, QRectF(bodyLeft, 500, bodyRight - bodyLeft, 255), Qt::AlignHCenter, part);
    text(p, QRectF(bodyLeft + 60, inputRail - 40, 300, 255), Qt::AlignLeft | Qt::AlignVCenter, "E");
    text(p, QRectF(bodyRight - 360, inputRail - 40, 300, 255), Qt::AlignRight | Qt::AlignVCenter, "U");
    text(p, QRectF(commonX - 150, bodyBottom - 290, 300, 255), Qt::AlignHCenter | Qt::AlignBottom, commonLetter);
}

} // namespace regulator

namespace regulator {

void paintDividerOutput(QPainter& p, const QString& bypass, const QString& ceramic, const QString& electrolytic)
{
    using namespace schematic;
    const double outputEnd = width - 200;
    wire(p, {{bodyRight, inputRail}, {outputEnd, inputRail}});
    terminal(p, {outputEnd, inputRail});
    resistor(p, {dividerX, inputRail}, {dividerX, dividerNode});
    resistor(p, {dividerX, dividerNode}, {dividerX, groundRail});
    wire(p, {{commonX, bodyBottom}, {commonX, dividerNode}, {bypassX, dividerNode}});
    capacitor(p, {bypassX, dividerNode}, {bypassX, groundRail}, true);
    capacitor(p, {6600, inputRail}, {6600, groundRail});
    capacitor(p, {7500, inputRail}, {7500, groundRail}, true);
    for (const QPointF joint : {QPointF(dividerX, inputRail), QPointF(dividerX, dividerNode),
                                QPointF(dividerX, groundRail), QPointF(bypassX, groundRail), QPointF(6600, inputRail),
                                QPointF(6600, groundRail), QPointF(7500, inputRail), QPointF(7500, groundRail)})
        junction(p, joint);
    valueUnder(p, bypassX, bypass);
    valueUnder(p, 6600, ceramic);
    valueUnder(p, 7500, electrolytic);
}

} // namespace regulator
