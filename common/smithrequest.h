#pragma once
// What an L-network calculator hands to the matching bench (frmsmith) when SMITH is pressed: the
// case of its last CALCOLA. The bench is reached by its form name, so that no calculator includes it.

#include "calcwindow.h"
#include "real.h"

struct SmithRequest {
    Real megahertz;     // the design frequency
    Real z0;            // the transmitter's resistance, ohm
    Real resistance;    // the load, ohm
    Real reactance = 0; // + inductive, - capacitive
};

// What the bench does with a request: the fields filled in, the networks designed afresh.
class SmithView {
public:
    virtual void showCase(const SmithRequest& request) = 0;

protected:
    ~SmithView() = default;
};

// Opens (or finds) the bench from the calculator and fills it with the case.
void showSmith(CalcWindow* caller, const SmithRequest& request);
