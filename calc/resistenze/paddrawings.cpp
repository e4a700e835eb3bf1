#include "paddrawings.h"

#include "common/schematic.h"

#include <QPainter>

namespace pads {
namespace {
// The two rails of a cell, relative to its top.
constexpr int upperRail = 380;
constexpr int lowerRail = 1260;

int at(int left, int width, double fraction) { return left + int(width * fraction); }
} // namespace

void paintL(QPainter& p, bool balanced)
{
    using namespace schematic;
    begin(p);
    const double top = 600, bottom = 1800;
    wire(p, {{300, top}, {1200, top}});
    resistor(p, {1200, top}, {2400, top});
    wire(p, {{2400, top}, {4500, top}});
    resistor(p, {3000, top}, {3000, bottom});
    junction(p, {3000, top});
    junction(p, {3000, bottom});
    if (balanced) {
        wire(p, {{300, bottom}, {1200, bottom}});
        resistor(p, {1200, bottom}, {2400, bottom});
        wire(p, {{2400, bottom}, {4500, bottom}});
    } else {
        wire(p, {{300, bottom}, {4500, bottom}});
    }
    for (const QPointF end : {QPointF(300, top), QPointF(300, bottom), QPointF(4500, top), QPointF(4500, bottom)})
        terminal(p, end);
}

void paintT(QPainter& p, int left, int top, int width, bool balanced)
{
    using namespace schematic;
    begin(p);
    const double up = top + upperRail, down = top + lowerRail;
    const double x0 = left + 80, x1 = at(left, width, 0.1), x2 = at(left, width, 0.44), mid = at(left, width, 0.5),
                 x3 = at(left, width, 0.56), x4 = at(left, width, 0.9), x5 = left + width - 80;
    wire(p, {{x0, up}, {x1, up}});
    resistor(p, {x1, up}, {x2, up});
    wire(p, {{x2, up}, {x3, up}});
    resistor(p, {x3, up}, {x4, up});
    wire(p, {{x4, up}, {x5, up}});
    resistor(p, {mid, up}, {mid, down});
    junction(p, {mid, up});
    junction(p, {mid, down});
    if (balanced) {
        wire(p, {{x0, down}, {x1, down}});
        resistor(p, {x1, down}, {x2, down});
        wire(p, {{x2, down}, {x3, down}});
        resistor(p, {x3, down}, {x4, down});
        wire(p, {{x4, down}, {x5, down}});
    } else {
        wire(p, {{x0, down}, {x5, down}});
    }
    for (const QPointF end : {QPointF(x0, up), QPointF(x0, down), QPointF(x5, up), QPointF(x5, down)})
        terminal(p, end);
}

void paintPi(QPainter& p, int left, int top, int width, bool balanced)
{
    using namespace schematic;
    begin(p);
    const double up = top + upperRail, down = top + lowerRail;
    const double x0 = left + 80, s1 = at(left, width, 0.3), x1 = at(left, width, 0.36), x2 = at(left, width, 0.64),
                 s2 = at(left, width, 0.7), x5 = left + width - 80;
    wire(p, {{x0, up}, {x1, up}});
    resistor(p, {x1, up}, {x2, up});
    wire(p, {{x2, up}, {x5, up}});
    if (balanced) {
        wire(p, {{x0, down}, {x1, down}});
        resistor(p, {x1, down}, {x2, down});
        wire(p, {{x2, down}, {x5, down}});
    } else {
        wire(p, {{x0, down}, {x5, down}});
    }
    resistor(p, {s1, up}, {s1, down});
    resistor(p, {s2, up}, {s2, down});
    for (const QPointF joint : {QPointF(s1, up), QPointF(s1, down), QPointF(s2, up), QPointF(s2, down)})
        junction(p, joint);
    for (const QPointF end : {QPointF(x0, up), QPointF(x0, down), QPointF(x5, up), QPointF(x5, down)})
        terminal(p, end);
}

// A value over a resistor ends a little above its zigzag (a comma reaches below the figures);
// one under it starts a little below.
constexpr int aboveHeight = 225;
constexpr int belowGap = 130;

CellLabels tLabels(int left, int top, int width)
{
    const int arm = int(width * 0.36);
    const int mid = at(left, width, 0.5);
    return {
        {at(left, width, 0.09), top + 20, arm, aboveHeight},
        {at(left, width, 0.55), top + 20, arm, aboveHeight},
        {mid + 170, top + 690, left + width - mid - 190, 255},
        {at(left, width, 0.09), top + lowerRail + belowGap, arm, 255},
        {at(left, width, 0.55), top + lowerRail + belowGap, arm, 255},
        {},
    };
}

CellLabels piLabels(int left, int top, int width)
{
    const int side = int(width * 0.3) - 170;
    return {
        {left, top + 690, side, 255},
        {at(left, width, 0.7) + 170, top + 690, side, 255},
        {at(left, width, 0.26), top + 20, int(width * 0.48), aboveHeight},
        {},
        {},
        {at(left, width, 0.26), top + lowerRail + belowGap, int(width * 0.48), 255},
    };
}

} // namespace pads
