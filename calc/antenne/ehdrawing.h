#pragma once
// The two cylinders of an EH antenna, one over the other, with the measures the windows write on
// them, and the pieces of the feeding networks: in twips of a drawing of drawingWidth x drawingHeight.

#include "common/controls.h"

#include <QPointF>

class QPainter;

namespace eh {
inline constexpr int drawingWidth = 4560;
inline constexpr int drawingHeight = 3720;
// The cylinders: left and right edges, the upper one's top and bottom, the lower one's.
inline constexpr double cylinderLeft = 2760;
inline constexpr double cylinderRight = 3360;
inline constexpr double upperTop = 240;
inline constexpr double upperBottom = 1140;
inline constexpr double lowerTop = 1560;
inline constexpr double lowerBottom = 2460;

// Where the windows write the measures: each cylinder's length right of its arrow, the spacing
// left of its arrow.
inline constexpr Twips upperLength{int(cylinderRight) + 300, 570, 840, 255};
inline constexpr Twips lowerLength{int(cylinderRight) + 300, 1890, 840, 255};
inline constexpr Twips spacing{int(cylinderLeft) - 780, 1230, 600, 255};

// The two cylinders and their measuring arrows (length of each, diameter, spacing).
void cylinders(QPainter& p);
// The coax coming up from the bottom edge to a point.
void coaxUp(QPainter& p, QPointF to);
} // namespace eh
