#pragma once
// Matching a load to the transmitter with an L network (one series and one shunt element, both
// lossless), and how that match holds across a band: the maths of the matching bench, apart from
// any window or drawing. The window designs the networks at one frequency, lets the user turn the
// values as a trimmer at the bench, and draws what this module computes: the reflection coefficient
// seen by the transmitter, its SWR, and where along the band the SWR reaches 1.5 or 2.
//
// How the bench goes round: Load::fixed(R + jX), or Load::measured() of a file read with
// touchstone::read(); design(load, Z0, f) gives the rows of its list, or the Outcome its note tells;
// the chosen Network, with its values nudged in place; path() for the arcs on the chart from the
// load to the centre; sweep() for the trace of Γ across the band and the SWR curve below the chart;
// responseAt() for the SWR at the band edges (or at ±1 %); swrSpan() at 1.5 and 2. A point under
// the mouse is withoutFault(impedance(Γ, Z0)).
//
// Units: ohm, siemens, hertz, henry, farad. ω = 2πf with π exact (not the 6.28 of older windows).
// Z0 is the transmitter's resistance, real and positive; Γ is always against a stated resistance.
//
// Checked arithmetic, and faults as statuses. Everything is computed in `Real`, so an overflow, a
// division by zero or a NaN can never slip through as a silent infinity into a list row or onto the
// chart. The bench computes at every keystroke and must never show a message box, so the functions
// the window calls with what the user typed (design, responseAt, sweep, swrSpan) catch the fault
// themselves and say so in what they return (Outcome::OutOfRange, or nothing): the window turns
// that into its note "VALORI FUORI DALL'INTERVALLO CALCOLABILE". The small conversions below it
// (reflection, impedance, swr, returnLossDb) are building blocks that throw ArithmeticFault like the
// rest of the checked arithmetic; where a caller uses them alone (a readout under the mouse), it
// wraps them in withoutFault().

#include "real.h"
#include "twoport.h"

#include <memory>
#include <optional>
#include <vector>

namespace touchstone {
struct OnePort;
}

namespace matching {

using Complex = twoport::Complex;

// f() or nothing when it raised an arithmetic fault.
template <class F>
auto withoutFault(F&& f) -> std::optional<decltype(f())>
{
    try {
        return f();
    } catch (const ArithmeticFault&) {
        return std::nullopt;
    }
}

// ---------------------------------------------------------------------------------------------
// Conversions

// Γ = (Z − Z0) / (Z + Z0). A Z of exactly −Z0 has no Γ: a division fault.
Complex reflection(Complex z, Real z0);
// Z = Z0 (1 + Γ) / (1 − Γ); nothing at Γ = 1, an open circuit.
std::optional<Complex> impedance(Complex gamma, Real z0);
// (1 + |Γ|) / (1 − |Γ|); nothing from |Γ| = 1 up, a load with no positive resistance, whose SWR has
// no bound (the window writes "OLTRE 99" for it as for any SWR of 99 or more).
std::optional<Real> swr(Complex gamma);
// −20 log10 |Γ| in dB; nothing for a perfect match (Γ = 0). Below 0 dB when |Γ| > 1.
std::optional<Real> returnLossDb(Complex gamma);

// ---------------------------------------------------------------------------------------------
// The load

// What the transmitter is matched to: a typed impedance, the same at every frequency, or the
// impedance measured by an analyser and read from a Touchstone file, its reflection coefficient
// interpolated between the file's points (see touchstone.h). A Load is cheap to copy: a measured
// one shares the file's points.
class Load {
public:
    Load() = default; // 50 ohm
    static Load fixed(Complex impedance);
    static Load measured(std::shared_ptr<const touchstone::OnePort> file); // as read: one point or more

    bool isMeasured() const { return file_ != nullptr; }
    // The frequencies the load is known at: everything for a typed load, the file's first to last
    // point for a measured one (outside it the nearest end point stands).
    Real lowest() const;
    Real highest() const;
    bool covers(Real hertz) const { return hertz >= lowest() && hertz <= highest(); }
    // The measured frequencies in increasing order, for searches that must not step over a narrow
    // feature of the file; empty for a typed load.
    const std::vector<Real>& knots() const;

    // The load as the ratio of two numbers, Z = numerator / denominator: so an open circuit
    // (denominator 0) goes through a network without ever becoming an infinite impedance.
    struct Ratio {
        Complex numerator;
        Complex denominator;
    };
    Ratio ratioAt(Real hertz) const;
    // Z at a frequency; nothing for an open circuit. Throws on an arithmetic fault.
    std::optional<Complex> impedanceAt(Real hertz) const;
    // Whether the load has a positive resistance there (|Γ| < 1 against any positive resistance).
    bool hasPositiveResistance(Real hertz) const;

private:
    Complex fixed_{50, 0};
    std::shared_ptr<const touchstone::OnePort> file_;
    std::shared_ptr<const std::vector<Real>> knots_;
};

// ---------------------------------------------------------------------------------------------
// L networks

enum class Part { Inductor, Capacitor };
enum class Connection { Series, Shunt };

struct Element {
    Part part;
    Connection connection;
    Real value; // henry or farad, positive
};
// The part's own reactance, ωL or −1/(ωC), and susceptance, −1/(ωL) or ωC, however it is connected.
Real reactance(const Element& e, Real hertz);
Real susceptance(const Element& e, Real hertz);

struct Network {
    // From the load towards the transmitter: two elements, one series and one shunt, or one alone
    // where the other would have no reactance (a series element of 0 ohm, a shunt one of 0 siemens).
    // The window edits the values in place when the user nudges them.
    std::vector<Element> elements;
};
bool operator==(const Network& a, const Network& b); // same parts, values within 1e-9

enum class Outcome {
    Solutions,                      // at least one network
    ResistanceNotPositive,          // the load has no positive resistance (|Γ| >= 1 for a file)
    FrequencyOrImpedanceNotPositive,
    AlreadyMatched,                 // the load equals Z0: nothing to design
    OutsideFile,                    // a measured load not known at the design frequency
    OutOfRange,                     // an arithmetic fault: values beyond what can be computed
};

struct Design {
    Outcome outcome = Outcome::OutOfRange;
    std::vector<Network> networks;
};

// Every L network that matches the load to Z0 at the design frequency, up to four. First those with
// the series element next to the load (the load's resistance must not exceed Z0), then those with
// the shunt element next to the load (its conductance must not exceed 1/Z0). Within each, the
// root with + before the root with −: + is the one whose total reactance (series case) or total
// susceptance (shunt case) next to the load comes out positive, which for a resistive load puts the
// inductor in series. A double root (R = Z0, G = 1/Z0) or an element of no reactance leaves a
// one-element network; a network found twice is listed once, where it first appears. Checks in
// this order: a typed resistance ≤ 0, frequency or Z0 ≤ 0, a file not covering the frequency, a
// file's load without positive resistance there, a load equal to Z0 (within 1e-9 of Z0).
Design design(const Load& load, Real z0, Real hertz);

// ---------------------------------------------------------------------------------------------
// Across the band

// The match at one frequency, as the transmitter sees it.
struct Response {
    Real hertz;
    Complex gamma;                    // input reflection coefficient against Z0
    std::optional<Complex> impedance; // nothing: an open circuit (Γ = 1)
    std::optional<Real> swr;          // nothing: |Γ| >= 1, no bound
    std::optional<Real> returnLossDb; // nothing: a perfect match
};
// Nothing on an arithmetic fault, or when an element value is not positive (a trimmer typed to 0).
// A measured load is taken at the nearest end point outside its file.
std::optional<Response> responseAt(const Network& network, const Load& load, Real z0, Real hertz);
// Γ against Z0 at the load and after each element of the network, towards the transmitter: the
// ends of the arcs the chart draws (a series element moves along a circle of constant resistance, a
// shunt one along a circle of constant conductance). Nothing as for responseAt.
std::optional<std::vector<Complex>> path(const Network& network, const Load& load, Real z0, Real hertz);
// `points` frequencies evenly spaced from `from` to `to`, both included (at least 2), cut to the
// frequencies a measured load covers; the window draws the trace of Γ on the chart and the SWR
// curve below it from these (401 points by default). Nothing on a fault anywhere.
std::optional<std::vector<Response>> sweep(const Network& network, const Load& load, Real z0, Real from,
                                           Real to, int points = 401);

// Where the SWR reaches a level either side of the design frequency. Searched outward from the
// design frequency, between a tenth and ten times it (and within a measured load's file), on a
// logarithmic grid of 1000 steps a decade plus every measured point, then narrowed by halving to
// 1 Hz: the crossing found lies within half a hertz of the value given.
struct SwrSpan {
    bool neverBelow = false;    // the SWR at the design frequency is already the level or more
    std::optional<Real> lower;  // nearest crossing below; nothing: not reached down to the range's end
    std::optional<Real> upper;  // nearest crossing above; nothing: not reached up to the range's end
    // The four outcomes of the window: "DA fa A fb", "FINO A fb" (no lower), "DA fa IN SU" (no
    // upper), "SU TUTTO L'INTERVALLO" (neither), besides "MAI SOTTO".
};
// Nothing on an arithmetic fault.
std::optional<SwrSpan> swrSpan(const Network& network, const Load& load, Real z0, Real designHertz, Real level);

} // namespace matching
