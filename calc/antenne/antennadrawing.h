#pragma once
// Pieces of the antenna drawings: measuring arrows, ground, the coaxial feeder and a parallel
// L-C trap, in twips of a Drawing, in the ink of common/schematic.h.

#include <QPointF>

class QPainter;

namespace antenna {

// A measuring line from a to b with an arrow head at each end.
void dimension(QPainter& p, QPointF a, QPointF b);
// The ground symbol under a point.
void ground(QPainter& p, QPointF at);
// A coaxial feeder, drawn as two close parallel lines, from the feed point straight down.
void coaxDown(QPainter& p, QPointF from, double length);
// A coil from a to b (horizontal or vertical) with a capacitor bridging it: the trap.
void trap(QPainter& p, QPointF a, QPointF b);
// An insulator: a small filled block at a point.
void insulator(QPainter& p, QPointF at);

} // namespace antenna

namespace antenna {

// One arm of a two-band antenna with its trap, in a drawing of trappedArmSize: the feed point at
// the left with the coaxial feeder going down, the wire to the trap, the trap, the wire to the end,
// and the measures A (feed point to trap) and B (the whole arm) under it. The points below are
// where the captions stand.
inline constexpr double trappedArmWidth = 7920;
inline constexpr double trappedArmHeight = 1920;
void trappedArm(QPainter& p, bool capacitorAcross);

} // namespace antenna
