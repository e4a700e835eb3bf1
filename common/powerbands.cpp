#include "powerbands.h"

#include <array>

namespace {
// lo, hi, A, B, C.
constexpr std::array<PowerBand, 21> bands{{
    {91, 100, 0.8, 1400, 900},
    {85.1, 90, 1, 1300, 800},
    {75.1, 85, 1.1, 1200, 700},
    {65.1, 75, 1.2, 1100, 650},
    {55.1, 65, 1.3, 1000, 600},
    {47.6, 55, 1.4, 950, 550},
    {42.6, 47.5, 1.5, 900, 500},
    {37.5, 42.5, 1.6, 850, 450},
    {32.6, 37.5, 1.7, 800, 400},
    {27.6, 32.5, 1.8, 750, 350},
    {22.6, 27.5, 2, 700, 320},
    {17.6, 22.5, 2.5, 650, 300},
    {12.6, 17.5, 3, 600, 280},
    {9.6, 12.5, 4, 550, 250},
    {8.6, 9.5, 5, 500, 220},
    {7.6, 8.5, 7, 450, 200},
    {6.6, 7.5, 8, 400, 180},
    {5.6, 6.5, 9, 350, 150},
    {4.6, 5.5, 10, 300, 120},
    {3.6, 4.5, 15, 250, 100},
    {3, 3.5, 20, 200, 80},
}};

// The driver of a linear amplifier starts at the 55.1-65 W band and goes down to 2.5 W.
constexpr std::size_t firstDriverBand = 4;
constexpr double lowestDriverPower = 2.5;
} // namespace

std::span<const PowerBand> powerBands() { return bands; }

std::optional<PowerBand> findPowerBand(Real P, PowerStage stage)
{
    const std::size_t first = stage == PowerStage::Driver ? firstDriverBand : 0;
    for (std::size_t i = first; i < bands.size(); ++i) {
        PowerBand band = bands[i];
        if (stage == PowerStage::Driver && i + 1 == bands.size())
            band.lo = lowestDriverPower;
        if (P >= band.lo && P <= band.hi)
            return band;
    }
    return std::nullopt;
}
