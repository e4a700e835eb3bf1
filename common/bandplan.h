#pragma once
// The amateur bands from 160 m to 23 cm with their edges in each IARU region, for the windows that
// look at a whole band (the matching bench shows the SWR at its edges and across it). One row a
// band and region; a band a region does not have (4 m outside Region 1) has no row there.

#include <optional>
#include <span>
#include <string_view>

struct BandEdges {
    const char* band; // "160 m", "70 cm", as the band list shows it
    int region;       // IARU region, 1 to 3
    double lowerMHz;
    double upperMHz;

    double centreMHz() const { return (lowerMHz + upperMHz) / 2; }
};

// Every row, band by band from 160 m to 23 cm, Region 1 to 3 within a band.
std::span<const BandEdges> bandPlan();
// The band names in that order, each once: "160 m", "80 m", ... "23 cm".
std::span<const char* const> bandNames();
// The edges of a band in a region, or nothing when the region does not have it.
std::optional<BandEdges> findBand(std::string_view band, int region);
