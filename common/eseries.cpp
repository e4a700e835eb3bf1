#include "eseries.h"

#include <array>
#include <cmath>
#include <limits>

namespace eseries {

namespace {
// IEC 60063, one decade each. E24 keeps its eight values off the geometric series (2,7 to 4,7 and
// 8,2), E6 and E12 are every fourth and every other E24 value, E48 every other E96 value.
constexpr std::array<std::int16_t, 6> e6 = {10, 15, 22, 33, 47, 68};
constexpr std::array<std::int16_t, 12> e12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<std::int16_t, 24> e24 = {
    10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
    33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91,
};
constexpr std::array<std::int16_t, 48> e48 = {
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
    178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
    316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
    562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953,
};
constexpr std::array<std::int16_t, 96> e96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130,
    133, 137, 140, 143, 147, 150, 154, 158, 162, 165, 169, 174,
    178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232,
    237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549,
    562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715, 732,
    750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976,
};

// Counting digits times a power of ten, as the double nearest to the decimal value (33 and -10
// give the double nearest to 3.3e-9): powers of ten up to 1e22 are exact doubles, so one
// multiplication or division rounds once. Beyond that, far from any part, pow is near enough.
double scaled(int countingValue, int exponent)
{
    static constexpr std::array<double, 23> exact = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double c = countingValue;
    if (exponent >= 0 && exponent < int(exact.size()))
        return c * exact[std::size_t(exponent)];
    if (exponent < 0 && -exponent < int(exact.size()))
        return c / exact[std::size_t(-exponent)];
    return c * std::pow(10.0, exponent);
}

// How far v/a may fall short of b/v and still count as a tie. No value is ever exactly at the
// geometric mean of two neighbours: no product of neighbours in any series is a perfect square, so
// the mean is irrational. A tie can only mean v is that mean as closely as a double holds it, a few
// units in the last place off after scaling and a division, or written with 15 figures and read
// back (v off by 5e-15, v*v by 1e-14). A value of up to six significant figures, on the other
// hand, has a square that differs from a*b by at least a part in 1e12, ten times the width: none is
// ever taken for a tie by mistake.
constexpr double tieWidth = 1e-13;
} // namespace

std::span<const std::int16_t> digits(Series s)
{
    switch (s) {
    case Series::E6: return e6;
    case Series::E12: return e12;
    case Series::E24: return e24;
    case Series::E48: return e48;
    case Series::E96: return e96;
    }
    return {};
}

int countingDigits(Series s) { return s == Series::E48 || s == Series::E96 ? 3 : 2; }

const char* name(Series s)
{
    switch (s) {
    case Series::E6: return "E6";
    case Series::E12: return "E12";
    case Series::E24: return "E24";
    case Series::E48: return "E48";
    case Series::E96: return "E96";
    }
    return "";
}

Real nearest(Series s, Real value)
{
    if (value <= 0)
        raiseFault(FaultKind::InvalidOperation);
    const double v = value.value();
    // The neighbours below and above, from the decade log10 gives and one either side of it, so
    // that a logarithm a hair off at a power of ten cannot leave v outside the candidates; the 1,0
    // of the decade after closes the last gap (9,9 between 8,2 and 10).
    const int decade = int(std::floor(std::log10(v)));
    const int shift = countingDigits(s) - 1;
    double below = 0;
    double above = std::numeric_limits<double>::infinity();
    for (int k = decade - 1; k <= decade + 2; ++k)
        for (std::int16_t c : digits(s)) {
            const double candidate = scaled(c, k - shift);
            if (candidate <= v && candidate > below)
                below = candidate;
            if (candidate >= v && candidate < above)
                above = candidate;
        }
    // v/a against b/v, as v*v against a*b without squaring anything large.
    const double q = (v / below) * (v / above);
    return q < 1 - tieWidth ? Real(below) : Real(above);
}

} // namespace eseries
