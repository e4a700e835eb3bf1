#pragma once
// Small-signal analysis of ladder networks: a chain of series and shunt branches, each a resistance,
// an inductance and a capacitance (in series, or all three in parallel), multiplied out as two-port
// chain (ABCD) matrices at one frequency. Values in ohm, henry, farad and hertz; a component of
// value 0 is absent (a series branch without capacitor has no capacitor in it, not an open one).
//
// The response of a filter is its transducer gain between a resistive source and a resistive load,
// in dB: 0 for a lossless filter in its pass band, falling below 0 where it stops. With a source of
// zero ohm the gain is the ratio of the load voltage to the source's voltage; a load of zero ohm
// stands for a high-impedance load (no current).

#include "real.h"

#include <functional>
#include <vector>

namespace twoport {

struct Complex {
    Real re;
    Real im;
};
Complex operator+(Complex a, Complex b);
Complex operator-(Complex a, Complex b);
Complex operator*(Complex a, Complex b);
Complex operator/(Complex a, Complex b); // dividing by zero is a division fault
Real magnitude(Complex z);
Real phaseDegrees(Complex z); // -180 .. 180

struct Branch {
    Real R = 0;
    Real L = 0;
    Real C = 0;
    bool parallel = false; // the three side by side instead of one after the other
};
// The impedance of a branch at the angular frequency w (rad/s).
Complex impedance(const Branch& b, Real w);

struct Element {
    bool shunt = false;
    Branch branch;
};
inline Element series(Real R, Real L, Real C) { return {false, {R, L, C, false}}; }
inline Element shunt(Real R, Real L, Real C) { return {true, {R, L, C, false}}; }
inline Element shuntParallel(Real R, Real L, Real C) { return {true, {R, L, C, true}}; }
inline Element seriesParallel(Real R, Real L, Real C) { return {false, {R, L, C, true}}; }
using Ladder = std::vector<Element>;

struct Abcd {
    Complex A, B, C, D;
};
Abcd chain(const Ladder& ladder, Real hertz);

// Two networks side by side, inputs joined and outputs joined (a twin-T): their admittance
// matrices add. Neither may be a bare wire (B of zero).
Abcd parallel(const Abcd& a, const Abcd& b);

struct Termination {
    Real source = 50; // ohm; 0: an ideal voltage source
    Real load = 50;   // ohm; 0: high impedance
};
// The gain in dB at one frequency (see above).
Real gainDb(const Ladder& ladder, const Termination& ends, Real hertz);
Real gainDb(const Abcd& network, const Termination& ends);

// Half the power, in dB: the level of the "-3 dB" points.
Real halfPowerDb();

// A curve sampled at points evenly spaced on a logarithmic axis from `from` to `to` (both included).
struct Point {
    Real x;
    Real y;
};
std::vector<Point> sampleLog(const std::function<Real(Real)>& f, Real from, Real to, int points);
// Where f crosses the level between `from` and `to`: found on the logarithmic samples, then narrowed
// by halving on f itself, to a relative width of 1e-9.
std::vector<Real> crossings(const std::function<Real(Real)>& f, Real level, Real from, Real to, int points = 400);
// The lowest value of f between `from` and `to` and where it is (sampled, then narrowed by golden
// section around the lowest sample).
Point minimum(const std::function<Real(Real)>& f, Real from, Real to, int points = 400);

} // namespace twoport
