#pragma once
// The RC filters for audio: a standard capacitor chosen by frequency band, and the resistor that
// goes with it for the wanted frequency. The high- and low-pass cells and the twin-T notch use the
// same pair.

#include "common/real.h"

#include <QString>

struct RcDesign {
    Real frequency;      // Hz, brought into 10 to 100000
    QString rewritten;   // the text the frequency field must show, empty when the typed value stands
    Real nanofarad;
    Real kilohm;
};

// F in hertz, as typed (anything below 10, also zero or negative, counts as 10).
RcDesign rcDesign(Real F);
