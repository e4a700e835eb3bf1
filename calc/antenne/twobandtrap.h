#pragma once
// The arithmetic the two windows of the two-band trapped antenna share, each result with its name:
// the checks on the two frequencies, the two sections of the arm and the reactances of the trap.
// Each window keeps its own figure for the lower band, its rounding and its texts.

#include "common/real.h"

namespace twobandtrap {

// What the inputs allow, F1 the higher and F2 the lower frequency in MHz, `product` the product of
// every input of the window: a zero is missing data, a negative product is passed over in silence,
// and the trap needs the higher frequency at least 1.2 times the lower one (exactly 1.2 passes).
enum class Verdict { Accepted, MissingData, Negative, TooClose };
Verdict check(Real product, Real F1, Real F2);

// The arm in metres: A from the feed point to the trap, a quarter wave on the higher frequency; B the
// whole arm, a quarter wave on the lower one (from the window's own figure for it, 72 or 71.15)
// shortened by the loading of the trap.
struct Arm {
    Real A;
    Real B;
};
Arm arm(Real F1, Real F2, Real lowerBandFigure);

// The reactances of the trap's coil (L microhenry) and capacitor (C picofarad) at F1 MHz, 6.28 for
// 2π and 159000 for 10^6 / 2π as both windows have always had them.
struct Reactances {
    Real XL; // ohm
    Real XC; // ohm
};
Reactances reactances(Real L, Real C, Real F1);

} // namespace twobandtrap
