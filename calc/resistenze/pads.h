#pragma once
// Resistive matching pads: the L network of least loss between two impedances, and the T and pi
// attenuators between two impedances for a chosen loss. Shared by the plain and balanced windows.

#include "common/real.h"

// The L network: R1 in series on the higher impedance's side, R2 in shunt on the lower one's.
struct LNetwork {
    Real R1;
    Real R2;
    Single loss; // dB, rounded to two decimals
};
// RH > RL > 0.
LNetwork lNetwork(Real RH, Real RL);

// The least loss, in dB, of any resistive pad between ZI and ZO (ZI >= ZO > 0): that of the L
// network, 20·log10(√ρ + √(ρ−1)) with ρ = ZI/ZO. A T or pi pad exists only for a greater loss.
Real minimumLoss(Real ZI, Real ZO);

// The three resistors of a pad, each rounded to hundredths of an ohm by roundHundredths. R1 on the input
// side, R2 on the output side, R3 the middle element (shunt in the T, series in the pi).
struct Pad {
    Real R1;
    Real R2;
    Real R3;
};
// A in dB, above minimumLoss(ZI, ZO).
Pad tPad(Real ZI, Real ZO, Real A);
Pad piPad(Real ZI, Real ZO, Real A); // R3 held in single precision

// Int(100·R + 0.5) / 100 with Int the floor: to hundredths, a half always upwards (-0.005 gives 0).
Real roundHundredths(Real R);
