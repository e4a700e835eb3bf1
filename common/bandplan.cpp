#include "bandplan.h"

#include <algorithm>

namespace {
// Band edges in MHz from the IARU band plans:
//   Region 1: HF band plan effective 16 October 2020, VHF/UHF/Microwave band plans of the VHF
//             Managers Handbook (iaru-r1.org);
//   Region 2: MF/HF band plan (2008, with the 5 MHz band added after WRC-15) and VHF/UHF band plan;
//   Region 3: band plan document R3-004, revised 3 September 2019 (40 m ends at 7.200 there: 7.2 to
//             7.3 MHz is not an amateur band in Region 3).
// Where the allocation differs from country to country the region's band plan sets the edges:
//   - 60 m: the WRC-15 band 5351.5 - 5366.5 kHz in every region (some countries have channels only);
//   - 6 m in Region 1: the 50 - 52 MHz plan of the European part (many African countries have 50 - 54);
//   - 4 m: Region 1 only, 70.0 - 70.5 MHz where a country allows it; no band in Regions 2 and 3;
//   - 70 cm in Region 2: 430 - 440 MHz of the region's plan (the United States and Canada go from 420
//     to 450).
constexpr BandEdges plan[] = {
    {"160 m", 1,    1.810,    2.000},
    {"160 m", 2,    1.800,    2.000},
    {"160 m", 3,    1.800,    2.000},
    {"80 m",  1,    3.500,    3.800},
    {"80 m",  2,    3.500,    4.000},
    {"80 m",  3,    3.500,    3.900},
    {"60 m",  1,    5.3515,   5.3665},
    {"60 m",  2,    5.3515,   5.3665},
    {"60 m",  3,    5.3515,   5.3665},
    {"40 m",  1,    7.000,    7.200},
    {"40 m",  2,    7.000,    7.300},
    {"40 m",  3,    7.000,    7.200},
    {"30 m",  1,   10.100,   10.150},
    {"30 m",  2,   10.100,   10.150},
    {"30 m",  3,   10.100,   10.150},
    {"20 m",  1,   14.000,   14.350},
    {"20 m",  2,   14.000,   14.350},
    {"20 m",  3,   14.000,   14.350},
    {"17 m",  1,   18.068,   18.168},
    {"17 m",  2,   18.068,   18.168},
    {"17 m",  3,   18.068,   18.168},
    {"15 m",  1,   21.000,   21.450},
    {"15 m",  2,   21.000,   21.450},
    {"15 m",  3,   21.000,   21.450},
    {"12 m",  1,   24.890,   24.990},
    {"12 m",  2,   24.890,   24.990},
    {"12 m",  3,   24.890,   24.990},
    {"10 m",  1,   28.000,   29.700},
    {"10 m",  2,   28.000,   29.700},
    {"10 m",  3,   28.000,   29.700},
    {"6 m",   1,   50.000,   52.000},
    {"6 m",   2,   50.000,   54.000},
    {"6 m",   3,   50.000,   54.000},
    {"4 m",   1,   70.000,   70.500},
    {"2 m",   1,  144.000,  146.000},
    {"2 m",   2,  144.000,  148.000},
    {"2 m",   3,  144.000,  148.000},
    {"70 cm", 1,  430.000,  440.000},
    {"70 cm", 2,  430.000,  440.000},
    {"70 cm", 3,  430.000,  440.000},
    {"23 cm", 1, 1240.000, 1300.000},
    {"23 cm", 2, 1240.000, 1300.000},
    {"23 cm", 3, 1240.000, 1300.000},
};

constexpr const char* names[] = {"160 m", "80 m", "60 m", "40 m", "30 m", "20 m", "17 m", "15 m",
                                 "12 m",  "10 m", "6 m",  "4 m",  "2 m",  "70 cm", "23 cm"};
} // namespace

std::span<const BandEdges> bandPlan() { return plan; }
std::span<const char* const> bandNames() { return names; }

std::optional<BandEdges> findBand(std::string_view band, int region)
{
    const auto* row = std::find_if(std::begin(plan), std::end(plan),
                                   [&](const BandEdges& b) { return b.band == band && b.region == region; });
    if (row == std::end(plan))
        return std::nullopt;
    return *row;
}
