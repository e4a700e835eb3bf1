#pragma once
// The winding-wire table that frmconduttori shows as one printed picture: a row per diameter.
//
// The figures are text as the table prints them (decimal comma, thousands set apart by a blank, a
// dash where a figure does not apply), whatever the regional settings: the table is a picture.

#include <span>

struct WireRow {
    const char* diameter;  // mm
    const char* section;   // mm²
    const char* current3;  // A at 3 A/mm²
    const char* current4;  // A at 4 A/mm²
    const char* turnsCm;   // turns per cm
    const char* bare;      // turns per cm², layers without paper
    const char* paper005;  // turns per cm², "0,005 mm" paper between layers
    const char* paper010;  // turns per cm², 0,10 mm paper between layers
    const char* weight;    // g/m
    const char* ohmMetre;  // ohm/m at 15 °C
};

std::span<const WireRow> wireTable();
