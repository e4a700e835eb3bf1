#pragma once
// The frequency response of the circuit a calculator has just worked out: what the calculator asks
// the response window (frmrisposta) to draw, and RISPOSTA, the button that offers it. The response
// window is reached by its form name, so that no calculator includes it.

#include "calcwindow.h"
#include "responseplot.h"
#include "twoport.h"

#include <functional>
#include <optional>
#include <vector>

class OfferButton;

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

// The gain of one of the request's traces at a frequency in the request's unit, in dB. An ideal
// tank or trap met exactly at its resonance is an open or a short circuit: a loss beyond any the
// graph shows (-300 dB), not a fault.
Real traceGainDb(const ResponseRequest& request, const ResponseRequest::Trace& trace, Real f);

// An R, L and C in series or in parallel as typed (ohm, microhenry, picofarad, megahertz), over two
// decades around its resonance and the frequency of the calculation; nothing for values no curve
// can be drawn of.
std::optional<ResponseRequest> rlcResponse(Real R, Real L, Real C, Real f, bool parallel);

// What the response window does with a request: it works the curves out, then shows them, so that
// a fault leaves what it showed before.
class ResponseView {
public:
    virtual void showCurve(const ResponseRequest& request) = 0;

protected:
    ~ResponseView() = default;
};

// Opens (or finds) the response window from the calculator and shows the request there.
void showResponse(CalcWindow* caller, const ResponseRequest& request);

// RISPOSTA (a CalcWindow::offerButton) offers the response of the values just shown. `build` says
// what is drawn, or nothing where no curve can be drawn, and RISPOSTA then stays disabled. It runs
// now, to know which, and again when RISPOSTA is pressed if it met a fault now: the fault belongs
// to that press, where it is the usual message and the response window is neither opened nor changed.
using ResponseBuilder = std::function<std::optional<ResponseRequest>()>;
void offerResponse(OfferButton* risposta, const ResponseBuilder& build);
