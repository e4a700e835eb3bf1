#pragma once
// The drawings of the resistive pads: the L network, and the T and pi cells of the attenuators,
// each with the places where the windows write the resistor values.

#include "common/controls.h"

class QPainter;

namespace pads {

// The L network, series resistor on the left (the higher impedance), shunt on the right; the
// balanced one has half the series resistor in each leg.
constexpr int lWidth = 4800;
constexpr int lHeight = 2700;
void paintL(QPainter& p, bool balanced);
constexpr Twips lSeriesLabel = {1000, 180, 1600, 255};
constexpr Twips lSeriesLowerLabel = {1000, 1930, 1600, 255};
constexpr Twips lShuntLabel = {3220, 1080, 1500, 255};
constexpr Twips lHighSide = {60, 2340, 2300, 255};
constexpr Twips lLowSide = {2440, 2340, 2300, 255};

// T and pi cells in a box of the given width and cellHeight, from its top-left corner.
constexpr int cellHeight = 1620;
void paintT(QPainter& p, int left, int top, int width, bool balanced);
void paintPi(QPainter& p, int left, int top, int width, bool balanced);

// Where the values stand, in the coordinates of the drawing the cell is painted in. T: R1 and R2
// the series arms (input and output side), R3 the shunt; pi: R1 and R2 the shunt arms, R3 the
// series element; the lower ones are the other leg of a balanced cell.
struct CellLabels {
    Twips R1;
    Twips R2;
    Twips R3;
    Twips R1lower; // T only
    Twips R2lower; // T only
    Twips R3lower; // pi only
};
CellLabels tLabels(int left, int top, int width);
CellLabels piLabels(int left, int top, int width);

} // namespace pads
