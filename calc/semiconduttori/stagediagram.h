#pragma once
// The coupling network between two transistor stages, or between a stage and a coaxial cable, as
// the four stage windows draw it: what drives the network on the left, the coil in series, the
// capacitor to ground, the capacitor in series and what the network feeds on the right.
//
// The drawing is 8520 x 2900 twips; the result labels stand at the places given below.

#include "common/controls.h"

class QPainter;

namespace stage {

enum class Source { OscillatorCoil, Transistor, Coax };
enum class Load { Transistor, Coax };

void paint(QPainter& p, Source source, Load load);

// The drawing's size; each window places it.
constexpr int width = 8520;
constexpr int height = 2900;
// Where the values of the network go, inside the drawing.
constexpr Twips coilValue{1700, 420, 1800, 285};
constexpr Twips c1Value{3800, 420, 1600, 285};
constexpr Twips c2Value{3620, 1300, 1700, 285};
// The choke of a transistor on the left or on the right, and its supply.
constexpr Twips leftChoke{450, 420, 800, 255};
constexpr Twips leftSupply{60, 1020, 900, 255};
constexpr Twips rightChoke{6850, 120, 800, 255};
constexpr Twips rightSupply{7820, 620, 680, 255};
// Under the part on the left or on the right.
constexpr Twips leftCaption{60, 2550, 2600, 255};
constexpr Twips rightCaption{5300, 2550, 3100, 255};
// Under the coaxial socket on the right, or on the left.
constexpr Twips coaxCaption{5700, 1500, 2000, 255};
constexpr Twips coaxSourceCaption{60, 1500, 2200, 255};

} // namespace stage
