#pragma once
// The arithmetic of the two-element impedance windows, each result with its name: a resistance with
// a reactance (R C, R L), an ideal capacitance with an inductance (L C), and a capacitor with a real,
// lossy inductor fed by a generator. Every window keeps its own figure for 2π, its rounding and its
// texts; these functions compute step by step as the windows always have, so that every shown digit
// stays the same.

#include "common/real.h"

namespace twoelement {

// An impedance as the windows write it: magnitude and phase angle.
struct Impedance {
    Real Z;   // ohm
    Real phi; // degrees
};

struct SeriesParallel {
    Impedance series;
    Impedance parallel;
};

// A resistance R with a reactance X, both in ohm. The angles come out as positive figures (3.1415
// for π, as both windows have always turned radians into degrees); a capacitive window gives them
// their minus sign itself.
SeriesParallel resistanceAndReactance(Real R, Real X);

// An ideal inductive reactance XL with a capacitive one XC, in ohm: a quarter period of phase either
// way, nothing in between. In series the pair is inductive when XL is the larger; in parallel the
// smaller reactance carries more current, so the pair is inductive below resonance (XC > XL). The
// parallel impedance divides by XL - XC: equal reactances are a division by zero.
Impedance seriesReactances(Real XL, Real XC);
Impedance parallelReactances(Real XL, Real XC);

// A capacitor and an inductor with its loss resistance in series with it, at f MHz, with L in
// microhenry and C in picofarad. XL takes the window's own figure for 2π.
struct Reactances {
    Real XL; // ohm
    Real XC; // ohm
};
Reactances lossyReactances(Real f, Real L, Real C, Real twoPi);

// The lossy pair wired in series, and in parallel (the resistance stays in the inductor's branch).
// The angle is the impedance's, positive where the pair is inductive: in series above resonance
// (XL > XC), in parallel below it, where the inductor's branch carries more current.
Impedance lossySeries(Real XL, Real XC, Real R);
Impedance lossyParallel(Real XL, Real XC, Real R);

// The resonant frequency in MHz, from microhenry and picofarad.
Real resonance(Real L, Real C);

// A generator of P watt of apparent power into Z ohm: the voltage across it and the current.
struct Drive {
    Real V; // volt
    Real I; // ampere
};
Drive drive(Real P, Real Z);

} // namespace twoelement
