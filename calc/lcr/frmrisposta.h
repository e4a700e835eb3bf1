#pragma once
// The frequency response of the circuit a calculator has just worked out, in a window of its own:
// one window at most, the last calculator to ask replaces the curve.

#include "common/calcwindow.h"
#include "common/responseplot.h"
#include "common/twoport.h"

#include <optional>
#include <vector>

struct ResponseRequest {
    QString title;           // what is drawn: "filtro passa basso a PI- GRECO"
    QString unit = QStringLiteral("MHz");
    Real unitHertz = 1e6;
    struct Trace {
        QString name;
        twoport::Ladder ladder; // ohm, henry, farad
        twoport::Ladder alongside = {}; // a second ladder side by side with the first (twin-T)
    };
    std::vector<Trace> traces;
    twoport::Termination ends;
    std::vector<ResponsePlot::Marker> markers; // in the unit above
    Real from = 1;           // the frequency axis, in the unit above
    Real to = 10;
    bool notch = false;      // the depth at the centre is found too
    // A resonant circuit instead of a filter: the magnitude and the phase of its impedance (the
    // traces are then not used).
    std::optional<twoport::Branch> circuit;
    QString note;            // how the filter is terminated, written on the plot
};

// An R, L and C in series or in parallel as typed (ohm, microhenry, picofarad, megahertz), over two
// decades around its resonance and the frequency of the calculation; nothing for values no curve
// can be drawn of.
std::optional<ResponseRequest> rlcResponse(Real R, Real L, Real C, Real f, bool parallel);

// Opens (or finds) the response window from the calculator and shows the request there.
void showResponse(CalcWindow* caller, const ResponseRequest& request);
