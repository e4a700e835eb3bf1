#pragma once
// The frequency response of the circuit a calculator has just worked out: what the calculator asks
// the response window (frmrisposta) to draw, and RISPOSTA, the button that offers it. The response
// window is reached by its form name, so that no calculator includes it.

#include "calcwindow.h"
#include "eseries.h"
#include "responseplot.h"
#include "tolerance.h"
#include "twoport.h"

#include <functional>
#include <optional>
#include <vector>

class OfferButton;

struct ResponseRequest {
    QString title;           // what is drawn: "filtro passa basso a PI- GRECO"
    QString unit = QStringLiteral("MHz");
    Real unitHertz = 1e6;
    // A part of the circuit as the calculator shows it, for building it from the drawer.
    struct Part {
        QString name;  // "L1": its kind, and its place among the parts of that kind from the source end
        QString value; // as the calculator shows it: "4,42"
        QString unit;  // "µH"
        bool typed = false; // typed by the user: it stays as typed, never a standard value
    };
    struct Trace {
        QString name;
        twoport::Ladder ladder; // ohm, henry, farad
        twoport::Ladder alongside = {}; // a second ladder side by side with the first (twin-T)
        // One for each R, L and C of the ladders, in the order tolerance::parts gives them (from the
        // source end, the ladder alongside after the first); none where the calculator shows none.
        std::vector<Part> parts = {};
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
    std::vector<Part> circuitParts; // its R, L and C
    QString note;            // how the filter is terminated, written on the plot
};

// ---- The parts of a request, as the strip COSTRUZIONE of the response window lists them.

// The circuit one trace (or the resonant circuit) stands for, as the tolerance simulation takes it.
tolerance::Circuit circuitOf(const ResponseRequest& request, const ResponseRequest::Trace& trace);
tolerance::Circuit circuitOf(const ResponseRequest& request);

// Names for parts of these kinds, in order from the source end, each kind counted apart: R1, L1,
// C1, L2, ...
QStringList partNames(const std::vector<tolerance::Kind>& kinds);

// What a calculator shows of one part: its value and unit as written ("4,42", "µH").
struct ShownPart {
    QString value;
    QString unit;
    bool typed = false;
};
// The parts of a circuit named, from what the calculator shows of each, given in the order of
// tolerance::parts. A list of another length than the circuit's parts is an invalid-operation fault.
std::vector<ResponseRequest::Part> shownParts(const tolerance::Circuit& circuit, const std::vector<ShownPart>& shown);
// The same where every part of one kind shows alike (a filter cell: one L and one C for all).
std::vector<ResponseRequest::Part> shownParts(const tolerance::Circuit& circuit,
                                              const std::function<ShownPart(tolerance::Kind)>& shown);

// The value of a part in its own unit, as written (4,42); nothing for a value not written plainly.
std::optional<Real> shownValue(const ResponseRequest::Part& part);
// The change from a value to another in per cent, with one decimal and its sign: "+6,3 %",
// "-6,6 %"; "0,0 %", without a sign, for a change that rounds to nothing.
QString changeText(Real from, Real to);
// One row of the parts list: "L1 4,42 µH", and with the standard value in the part's unit
// "L1 4,42 µH → 4,7 µH (+6,3 %)".
QString partRow(const ResponseRequest::Part& part, std::optional<Real> standard = std::nullopt);
// The nearest value of the series to a part as shown, in its unit; nothing for a part the user
// typed, or one not written plainly.
std::optional<Real> standardValue(const ResponseRequest::Part& part, eseries::Series series);
// The circuit with each part the calculator worked out replaced by its nearest value of the series
// (in any decade: 4,42 µH by 4,7 µH); what the user typed stays. `parts` as the circuit's.
tolerance::Circuit standardCircuit(const tolerance::Circuit& circuit, const std::vector<ResponseRequest::Part>& parts,
                                   eseries::Series series);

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
