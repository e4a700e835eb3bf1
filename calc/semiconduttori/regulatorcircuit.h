#pragma once
// The schematic the three-terminal regulator windows share: the regulator between an input and an
// output rail over a common ground, with the reservoir capacitors on the input side.

#include "common/controls.h"

#include <QString>

class QPainter;

namespace regulator {

constexpr int width = 8400;
constexpr int height = 3360; // room under the ground rail for the values, clear of its dots
constexpr double inputRail = 900;
constexpr double groundRail = 3000;
// The regulator body; the output leaves its right side on the input rail's line, the third
// terminal its bottom side.
constexpr double bodyLeft = 2700;
constexpr double bodyRight = 3900;
constexpr double bodyBottom = 1500;
constexpr double commonX = 3300;

// The supply side up to the regulator: the input terminal, the electrolytic and the ceramic
// capacitor with their values, the regulator with its part name and its terminal letters (input,
// third terminal, output), and the ground rail across the whole drawing.
void paintSupplySide(QPainter& p, const QString& electrolytic, const QString& ceramic, const QString& part,
                     const QString& commonLetter);

} // namespace regulator

namespace regulator {

// The output side of a regulator set by a divider: R1 from the output to the third terminal, R2
// from there to ground with a capacitor across it, then the output capacitors and terminal.
void paintDividerOutput(QPainter& p, const QString& bypass, const QString& ceramic, const QString& electrolytic);
// Where the values stand on that drawing.
constexpr int dividerX = 4700;
constexpr double dividerNode = 1950;
constexpr double bypassX = 5300;
constexpr Twips inputVoltage{60, 360, 2400, 285};
constexpr Twips outputVoltage{5700, 360, 2640, 285}; // written right-aligned, over the output terminal
constexpr Twips r1Value{dividerX + 240, 1290, 1200, 285};
constexpr Twips r2Value{dividerX - 1400, 2340, 1160, 285}; // written right-aligned, left of R2

// A capacitor's value under the ground rail, centred under the capacitor (empty: nothing).
void valueUnder(QPainter& p, double x, const QString& value);

} // namespace regulator
