#pragma once
// Pieces of the line and antenna diagrams: coaxial cable, wire antenna elements, insulators,
// drawn with a Drawing's painter in twips, next to the circuit symbols of schematic.h.

#include <QColor>
#include <QPointF>
#include <QPolygonF>

class QPainter;

namespace coaxdrawing {

// The colours the diagrams share: the black jacket of the feed line, the copper of the sections
// cut to length, and the aluminium of beam elements.
inline const QColor feedLine(0x30, 0x30, 0x30);
inline const QColor section(0xB8, 0x5C, 0x10);
inline const QColor element(0x50, 0x60, 0x78);

// A length of coaxial cable from a to b: the jacket in the given colour with the centre
// conductor showing through as a light line.
void coax(QPainter& p, QPointF a, QPointF b, const QColor& jacket = feedLine);
// The same along a path with bends.
void coax(QPainter& p, const QPolygonF& path, const QColor& jacket = feedLine);
// A wire or tube of an antenna from a to b.
void conductor(QPainter& p, QPointF a, QPointF b, const QColor& colour = element, double width = 45);
// A small insulator block centred on a point.
void insulator(QPainter& p, QPointF centre);
// A thin dimension line from a to b with an arrow head at each end.
void dimension(QPainter& p, QPointF a, QPointF b);

} // namespace coaxdrawing
