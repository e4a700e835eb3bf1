#pragma once
// More circuit symbols for the diagrams, beside those of schematic.h: the transistor, the ground
// and the coaxial socket that the stage and bias diagrams share. Coordinates in twips.

#include <QPointF>

class QPainter;

namespace schematic {

// The three leads of a transistor drawn by npnTransistor.
struct TransistorPins {
    QPointF base;
    QPointF collector;
    QPointF emitter;
};

// An NPN transistor in its circle, base to the left, collector up, emitter down; the leads end
// 560 twips above and below the centre and 560 twips to the left of it.
TransistorPins npnTransistor(QPainter& p, QPointF centre);
// The ground symbol hanging below the given point.
void ground(QPainter& p, QPointF at);
// A coaxial socket: the centre conductor enters from the left at `at`, the shield goes to ground.
void coaxSocket(QPainter& p, QPointF at);

} // namespace schematic
