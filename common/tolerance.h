#pragma once
// A circuit as it comes off the bench: 1000 builds of it, each part drawn within its tolerance,
// and what those builds show. For each build, its own -3 dB points, notch or resonance, found on
// its own response (not on the plotted points); over all builds, the 5th, 50th and 95th percentiles
// of each finding and, at every plotted frequency, of the loss (or of |Z| for a resonant circuit),
// for the band the response window shades.
//
// The findings are those the response window writes for the computed curve: the -3 dB points where
// the gain crosses half the power, located between the plotted samples and narrowed by halving; the
// centre of a notch where the gain is least, narrowed by golden section around the lowest sample,
// and its depth there; the resonance of an R, L and C where |Z| is least (series) or greatest
// (parallel). Each build's are narrowed to 1 Hz, and to a millionth of the frequency below 1 MHz,
// where 1 Hz would show in the three decimals of an audio curve drawn in hertz.
//
// Percentiles are by nearest rank: of n sorted values the ceil(p n / 100)-th, so the 50th, 500th
// and 950th of 1000.
//
// The builds are worked out in plain double arithmetic, not through Real's checks: each build's
// results are checked once for values that are not finite, and any such value is the usual fault.
// As in the response window, an ideal trap or tank met exactly at its resonance (a division by
// an exact zero) is a loss of 300 dB, not a fault.

#include "eseries.h"
#include "real.h"
#include "twoport.h"

#include <optional>
#include <vector>

namespace tolerance {

// How many builds a simulation makes.
constexpr int builds = 1000;

// What is built: a filter between its terminations (two ladders side by side for a twin-T), or an
// R, L and C alone, whose impedance is looked at. Values in ohm, henry and farad.
struct Circuit {
    twoport::Ladder ladder;
    twoport::Ladder alongside = {};
    twoport::Termination ends;
    bool notch = false; // the centre and the depth of the notch are found too
    std::optional<twoport::Branch> resonant; // instead of the ladders
};

// A filter, as the response window draws one of its traces.
inline Circuit filter(const twoport::Ladder& ladder, const twoport::Termination& ends, bool notch = false,
                      const twoport::Ladder& alongside = {})
{
    return {ladder, alongside, ends, notch, std::nullopt};
}
inline Circuit resonant(const twoport::Branch& branch) { return {{}, {}, {}, false, branch}; }

enum class Kind { R, L, C };
struct Part {
    Kind kind;
    Real value; // ohm, henry, farad
};
// The parts of a circuit in the order they are drawn and listed: from the source end, element by
// element, the R, L and C of each; then those of the ladder alongside, from the source end too;
// of a resonant circuit its R, L and C. A value of 0 is no part (no component there). The
// terminations are not parts: they are never varied.
std::vector<Part> parts(const Circuit& circuit);
// The same circuit with other values for its parts, given in that order (as many as there are).
Circuit withValues(const Circuit& circuit, const std::vector<Real>& values);
// The same circuit with every part replaced by its nearest value of a series.
Circuit standardValues(const Circuit& circuit, eseries::Series series);

// The frequencies of the curve, as the response window samples it: `points` on a logarithmic
// axis from `from` to `to` (both included), in a unit of `unitHertz` hertz.
struct Axis {
    Real unitHertz = 1e6;
    Real from = 1;
    Real to = 10;
    int points = 401; // the response window's 200 to the decade over two decades
};

// The 5th, 50th and 95th percentiles of one finding, in the axis' unit (dB for a depth), over the
// builds that show it (`shownBy`: a -3 dB point can leave the axis).
struct Spread {
    Real p5;
    Real p50;
    Real p95;
    int shownBy = 0;
};

// At one plotted frequency: the percentiles of the gain in dB (of |Z| in ohm for a resonant circuit).
struct BandPoint {
    Real x;
    Real p5;
    Real p50;
    Real p95;
};

struct Outcome {
    // Of a filter: one for each -3 dB point of the circuit as given, in rising order; each build's
    // nearest (by ratio) to it counts.
    std::vector<Spread> edges;
    // Of a notch: where it is deepest, and its gain there in dB.
    std::optional<Spread> centre;
    std::optional<Spread> depth;
    // Of a resonant circuit.
    std::optional<Spread> resonance;
    std::vector<BandPoint> band; // at each plotted frequency, rising
};

// `count` builds of the circuit, each part drawn within +- `tolerance` (a fraction: 0.05 for 5 %,
// from 0 to below 1) of its value, from the fixed seed: build by build, part by part in the order
// of parts(). The same call gives the same figures every time.
Outcome simulate(const Circuit& circuit, const Axis& axis, Real tolerance, int count = builds);

// The values of the parts of each build, drawn as simulate draws them: `count` rows of as many
// values as `nominal` has.
std::vector<std::vector<double>> drawValues(const std::vector<Part>& nominal, double tolerance, int count);

} // namespace tolerance
