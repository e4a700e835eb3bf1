#pragma once
// Line drawings of the simple wire antennas (half-wave dipole, whip over its feed point), shared by
// the dipole length and radiation resistance windows. Coordinates are twips of the drawing.
#include <QPointF>

class QPainter;

namespace wireantenna {

// A horizontal dipole: two arms from `left` to `right` at height `y`, a centre insulator and the
// coax dropping from the middle down to `feedBottom`.
void paintDipole(QPainter& p, double left, double right, double y, double feedBottom);

// A vertical whip standing on its base insulator at `base`, `height` twips tall, with a ground plane
// of short radials and the coax leaving the base to the right.
void paintWhip(QPainter& p, QPointF base, double height);

// A dimension line with arrows at both ends.
void dimension(QPainter& p, QPointF a, QPointF b);

} // namespace wireantenna
