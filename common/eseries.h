#pragma once
// The preferred values of resistors, capacitors and inductors (the E series of IEC 60063): the
// values a builder finds in the drawer, and the one nearest to a value worked out on paper.

#include "real.h"

#include <cstdint>
#include <span>

namespace eseries {

enum class Series { E6, E12, E24, E48, E96 };

// The values of one decade as their counting digits: two for E6 to E24 (10 is 1.0, 82 is 8.2),
// three for E48 and E96 (100 is 1.00, 976 is 9.76), rising.
std::span<const std::int16_t> digits(Series s);
// How many counting digits the values of a series have: 2 or 3.
int countingDigits(Series s);
// "E6", "E12", ...
const char* name(Series s);

// The value of the series nearest to v (v > 0, any decade: 0,1 ohm and megohm, picofarad and
// microfarad alike), in the unit of v. Nearest by ratio: of the two neighbours a <= v <= b, a when
// v/a is less than b/v, otherwise b, so that an exact tie (v at the geometric mean of a and b) goes
// to the larger. A value of 0 or below has no standard value: an invalid-operation fault.
Real nearest(Series s, Real v);

} // namespace eseries
