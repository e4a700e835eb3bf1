#include "twobandtrap.h"

namespace twobandtrap {

Verdict check(Real product, Real F1, Real F2)
{
    if (product == 0)
        return Verdict::MissingData;
    if (product < 0)
        return Verdict::Negative;
    if (F1 < F2 + F2 / 5)
        return Verdict::TooClose;
    return Verdict::Accepted;
}

Arm arm(Real F1, Real F2, Real lowerBandFigure)
{
    Arm a;
    a.A = 71.15 / F1;
    a.B = 0.83 * (lowerBandFigure / F2);
    return a;
}

Reactances reactances(Real L, Real C, Real F1)
{
    Reactances x;
    x.XL = 6.28 * (L * F1);
    x.XC = 159000 / (C * F1);
    return x;
}

} // namespace twobandtrap
