#pragma once
// The power bands of the transistor output stages: for the transistor's maximum power the stage
// windows pick the design constants of the coupling network from a fixed list of bands.
//
// The bands are tested from the top down; a band holds lo <= P <= hi, both ends included, so a
// power on the border of two bands (37.5 W) belongs to the upper one. Between two bands (90.5 W,
// 3.55 W) there is a small gap that matches no band: the caller keeps its constants at 0.

#include "real.h"

#include <optional>
#include <span>

struct PowerBand {
    double lo;
    double hi;
    double a; // series resistance of the collector side, ohm (driver of a linear amplifier)
    double b; // capacitance giving the parallel reactance, pF (driver of a linear amplifier)
    double c; // capacitance giving the parallel reactance, pF (power output stage)
};

// The 21 bands, from 91-100 W down to 3-3.5 W.
std::span<const PowerBand> powerBands();

enum class PowerStage {
    Output, // the output stage to a coaxial cable: every band, 3 to 100 W
    Driver, // the 52 ohm output driving a linear amplifier: 2.5 to 65 W, the last band from 2.5 W
};

// The band that holds P for the given stage, or none when P lies outside every band of it.
std::optional<PowerBand> findPowerBand(Real P, PowerStage stage);
