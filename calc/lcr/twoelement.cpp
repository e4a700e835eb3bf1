#include "twoelement.h"

namespace twoelement {

SeriesParallel resistanceAndReactance(Real R, Real X)
{
    SeriesParallel r;
    r.series.Z = sqrt(X * X + R * R);
    r.parallel.Z = R * X / sqrt(X * X + R * R);
    r.series.phi = atan(X / R) * 180 / 3.1415;
    r.parallel.phi = atan(R / X) * 180 / 3.1415;
    return r;
}

Impedance seriesReactances(Real XL, Real XC)
{
    Impedance s;
    s.Z = abs(XC - XL);
    s.phi = XL > XC ? 90 : (XL == XC ? 0 : -90);
    return s;
}

Impedance parallelReactances(Real XL, Real XC)
{
    Impedance p;
    p.Z = XC * sqrt(XL * XL / ((XL - XC) * (XL - XC)));
    p.phi = XC > XL ? 90 : (XC == XL ? 0 : -90);
    return p;
}

Reactances lossyReactances(Real f, Real L, Real C, Real twoPi)
{
    Reactances x;
    x.XL = twoPi * f * L;            // ohm, from megahertz and microhenry
    x.XC = 159154.976203 / (C * f);  // ohm, from picofarad and megahertz
    return x;
}

Impedance lossySeries(Real XL, Real XC, Real R)
{
    Impedance s;
    s.Z = sqrt((XL - XC) * (XL - XC) + R * R);
    s.phi = atan((XL - XC) / R) * 180 / 3.1415;
    return s;
}

Impedance lossyParallel(Real XL, Real XC, Real R)
{
    Impedance p;
    p.Z = XC * sqrt((XL * XL + R * R) / ((XL - XC) * (XL - XC) + R * R));
    // The susceptances of the two branches, turned into the impedance's angle.
    p.phi = atan((XL / (XL * XL + R * R) - 1 / XC) * (XL * XL + R * R) / R) * 180 / 3.14159265358979;
    return p;
}

Real resonance(Real L, Real C)
{
    return 159.154976203 / sqrt(L * C);
}

Drive drive(Real P, Real Z)
{
    Drive d;
    d.V = sqrt(P * Z);
    d.I = d.V / Z;
    return d;
}

} // namespace twoelement
