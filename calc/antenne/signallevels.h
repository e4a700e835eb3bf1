#pragma once
// What the two signal-level windows share: from the transmitter's power, the distance, the
// frequency and the gains of the two antennas, the power density of the wave, the power the
// receiving antenna takes, the electric and magnetic field and the voltage across a 75 ohm load.

#include "common/calcwindow.h"
#include "common/real.h"

struct SignalLevels {
    Real S;   // power density, µW per square metre
    Real Pr;  // power taken by the receiving antenna, µW
    Real E;   // electric field, mV per metre
    Single H; // magnetic field, µA per metre
    Real V;   // voltage across a 75 ohm load, mV
};

// P in watts, d in km, f in MHz, the gains as power ratios over the isotropic antenna.
SignalLevels signalLevels(Real P, Real d, Real f, Real Gt, Real Gr);

class SignalLevelsWindow : public CalcWindow {
protected:
    using CalcWindow::CalcWindow;

    // The result labels, top to bottom, and the captions that name the receiving antenna in two of
    // them ("... NEL DIPOLO RICEVENTE : ", "... NELL'ANTENNA RICEVENTE : ").
    struct Results {
        Label* lblpr;
        Label* lblpa;
        Label* lblcampoe;
        Label* lblcampoh;
        Label* lbltensione;
    };
    void setUpLevels(const Results& results, const QString& receivedPowerCaption, const QString& voltageCaption,
                     QWidget* focusAfterMessage);

    // The product of every value read must be positive: zero is missing data, negative does nothing.
    // Then the levels are computed and written.
    void showLevels(Real product, Real P, Real d, Real f, Real Gt, Real Gr);

private:
    Results results_{};
    QString receivedPowerCaption_;
    QString voltageCaption_;
    QWidget* focusAfterMessage_ = nullptr;
};
