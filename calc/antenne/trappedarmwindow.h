#pragma once
// What the two windows of the two-band trapped antenna share: the note that one arm stands for the
// whole antenna, the arm with its trap (coil and capacitor across it) and the names on it, and the
// two reactances of the trap as results.

#include "common/calcwindow.h"
#include "common/real.h"

class TrappedArmWindow : public CalcWindow {
protected:
    explicit TrappedArmWindow(const QString& title);

    // The checks before any result (see twobandtrap::check): their messages, with the focus back
    // in the higher frequency's field; false when nothing is to be computed.
    bool frequenciesAccepted(Real product, Real F1, Real F2, QWidget* higherFrequency);

    // "LA REATTANZA INDUTTIVA E' …" and "LA REATTANZA CAPACITIVA E' …", written and shown.
    static void showReactances(Label* inductive, Label* capacitive, Real XL, const QString& XC);

    Label* Label1 = nullptr;
    Drawing* Picture1 = nullptr;
    Label* Label4 = nullptr;
    Label* Label5 = nullptr;
    Label* Label6 = nullptr;
    Label* Label7 = nullptr;
    Label* Label8 = nullptr;
    Label* Label9 = nullptr;
};
