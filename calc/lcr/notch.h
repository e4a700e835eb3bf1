#pragma once
// What the two LC notch windows (intermediate and audio frequencies) share: the three fields, the
// T and the pi sketch of a constant-k band-stop filter with a value label at each element, and the
// buttons. Each window reads its own units and writes the values its own way.

#include "common/calcwindow.h"
#include "common/real.h"
#include "common/response.h"

#include <optional>

class NotchWindow : public CalcWindow {
protected:
    struct Texts {
        QString impedance;
        QString lower;
        QString upper;
        QString upperTip;          // empty: none
        QStringList hints;         // static lines under the fields
        bool indexedPiLabels;      // lblpl2(0) and lblpc2(0) rather than lblpl2 and lblpc2
    };
    NotchWindow(const QString& title, const Texts& texts);

    // Impedance and the two edge frequencies as typed, or nothing after a message.
    struct Inputs {
        Real R;
        Real f1;
        Real f2;
    };
    // The frequencies are divided by `scale` first (1000 for kHz typed, MHz used).
    std::optional<Inputs> inputs(Real scale);

    // The elements as shown, in henry and farad: the T with its two series tanks (each the half
    // inductor beside the double capacitor) and the series LC across the middle; the pi with one
    // series tank and the two series LC arms across its ends.
    struct Shown {
        Real tTankL, tTankC, tShuntL, tShuntC;
        Real piTankL, piTankC, piShuntL, piShuntC;
    };
    // Offers RISPOSTA for the values just shown (edges in the unit typed, `hertz` of them to the
    // hertz), or leaves it disabled when a value shows as nothing. `shown` reads the elements back
    // as the labels show them, as a step of building the request.
    void offerResponse(Real R, Real f1, Real f2, const QString& unit, Real hertz, std::function<Shown()> shown);

    Label* Label1;
    TextBox* txtr;
    Label* Label2;
    TextBox* txtf1;
    Label* Label3;
    TextBox* txtf2;
    Button* cmdcalcola;
    Button* cmdchiamabobine;
    Button* cmdchiudi;
    OfferButton* cmdrisposta;
    Label* Label6;
    Drawing* Picture1;
    Label* Label7;
    Drawing* Picture2;
    // On the T sketch: the two half series inductors, the two series capacitors, the shunt pair.
    Label* lbltl1;
    ControlArray<Label>* lbltc1;
    Label* lbltl2;
    Label* lbltc2;
    // On the pi sketch: the series pair, and the first of the two shunt arms.
    Label* lblpl1;
    Label* lblpc1;
    Label* lblpl2;
    Label* lblpc2;

private:
    virtual void calcola() = 0;
    // A value label read as a part: its value and its unit.
    static ShownPart shownPart(const Label* l);
};
