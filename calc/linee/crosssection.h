#pragma once
// Cross-sections of transmission lines, painted in twips on a Drawing: round conductors, ground
// planes and the dimension arrows that carry the letters of the formulas.

#include <QPointF>
#include <QString>

class QPainter;

namespace crosssection {

// White ground and the common pen; call first.
void begin(QPainter& p, double width, double height);
// A round conductor seen end on, shaded.
void wire(QPainter& p, QPointF centre, double radius);
// A ground plane from a to b (horizontal), hatched on the side away from the line (below when
// `hatchBelow`, else above).
void plane(QPainter& p, QPointF a, QPointF b, bool hatchBelow);
// A flat strip seen end on: a filled bar from a to b.
void strip(QPainter& p, QPointF a, QPointF b);
// A dimension: a thin double-headed arrow from a to b, its letter beside the middle (offset from
// the middle by `labelOffset`).
void dimension(QPainter& p, QPointF a, QPointF b, const QString& letter, QPointF labelOffset);
// A thin extension line that carries a dimension away from the part it measures.
void extension(QPainter& p, QPointF a, QPointF b);

} // namespace crosssection
