#include "pads.h"

#include "common/numbers.h"

LNetwork lNetwork(Real RH, Real RL)
{
    LNetwork n;
    n.R1 = sqrt(RH * (RH - RL));
    n.R2 = sqrt(RL * RL * RH / (RH - RL));
    const Real q = (n.R2 + RL) / n.R2;
    const Single loss = 10 * log10(RH * q * q / RL);
    n.loss = roundFixed(loss, 2);
    return n;
}

Real minimumLoss(Real ZI, Real ZO)
{
    const Real rho = ZI / ZO;
    return 20 * log10(sqrt(rho) + sqrt(rho - 1));
}

Real roundHundredths(Real R) { return floorNumber(100 * R + 0.5) / 100; }

Pad tPad(Real ZI, Real ZO, Real A)
{
    const Real K = pow(10, A / 10); // power ratio
    const Real R3 = 2 * sqrt(K * ZI * ZO) / (K - 1);
    const Real m = (K + 1) / (K - 1);
    const Real R1 = ZI * m - R3;
    const Real R2 = ZO * m - R3;
    return {roundHundredths(R1), roundHundredths(R2), roundHundredths(R3)};
}

Pad piPad(Real ZI, Real ZO, Real A)
{
    const Real K = pow(10, A / 10);
    // Worked in conductances, the pi being the dual of the T.
    const Real G3 = 2 * sqrt(K / (ZI * ZO)) / (K - 1);
    const Real R3 = 1 / G3;
    const Single m = (K + 1) / (K - 1);
    const Real R1 = 1 / (m / ZI - G3);
    const Real R2 = 1 / (m / ZO - G3);
    const Single R3rounded = roundHundredths(R3);
    return {roundHundredths(R1), roundHundredths(R2), R3rounded};
}
