// A passive twin-T RC notch for one audio frequency: every resistor R and every capacitor C, the
// shunt arms as two equal parts in parallel (2 C and R / 2).

#include "rcfilterwindow.h"

#include "common/registry.h"
#include "common/schematic.h"

#include <QPainter>

namespace {
constexpr int sketchWidth = 6000;
constexpr int sketchHeight = 3000;
constexpr double upper = 500;   // the resistor T
constexpr double lower = 1800;  // the capacitor T
constexpr double inNode = 800;
constexpr double outNode = 5200;
constexpr double middle = 3000;

void ground(QPainter& p, QPointF at)
{
    schematic::wire(p, {at, at + QPointF(0, 60)});
    for (int i = 0; i < 3; ++i) {
        const double half = 170 - i * 60;
        const double y = at.y() + 60 + i * 55;
        p.drawLine(QPointF(at.x() - half, y), QPointF(at.x() + half, y));
    }
}

// Two equal parts in parallel from a junction of the T down to ground.
void shuntPair(QPainter& p, double from, double to, bool capacitors)
{
    const double a = 2300, b = 3700;
    schematic::wire(p, {QPointF(middle, from), QPointF(middle, from + 150)});
    schematic::wire(p, {QPointF(a, from + 150), QPointF(b, from + 150)});
    schematic::wire(p, {QPointF(a, to), QPointF(b, to)});
    for (double x : {a, b}) {
        if (capacitors)
            schematic::capacitor(p, QPointF(x, from + 150), QPointF(x, to));
        else
            schematic::resistor(p, QPointF(x, from + 150), QPointF(x, to));
    }
    schematic::wire(p, {QPointF(middle, to), QPointF(middle, to + 100)});
    ground(p, QPointF(middle, to + 100));
    schematic::junction(p, QPointF(middle, from));
}

void paintTwinT(QPainter& p)
{
    schematic::begin(p);
    const double signal = (upper + lower) / 2;
    schematic::wire(p, {QPointF(200, signal), QPointF(inNode, signal)});
    schematic::wire(p, {QPointF(outNode, signal), QPointF(sketchWidth - 200, signal)});
    schematic::wire(p, {QPointF(inNode, upper), QPointF(inNode, lower)});
    schematic::wire(p, {QPointF(outNode, upper), QPointF(outNode, lower)});
    schematic::junction(p, QPointF(inNode, signal));
    schematic::junction(p, QPointF(outNode, signal));
    schematic::resistor(p, QPointF(inNode, upper), QPointF(middle, upper));
    schematic::resistor(p, QPointF(middle, upper), QPointF(outNode, upper));
    schematic::capacitor(p, QPointF(inNode, lower), QPointF(middle, lower));
    schematic::capacitor(p, QPointF(middle, lower), QPointF(outNode, lower));
    shuntPair(p, upper, 1150, true);
    shuntPair(p, lower, 2600, false);
    schematic::terminal(p, QPointF(200, signal));
    schematic::terminal(p, QPointF(sketchWidth - 200, signal));
}
} // namespace

class frmfiltronotch : public RcFilterWindow {
public:
    frmfiltronotch()
        : RcFilterWindow("FILTRO NOTCH PASSIVO PER BASSA FREQUENZA", "FREQUENZA DA ELIMINARE in Hz",
                         " FREQUENZE  AMMISSIBILI : da 10 Hz a 100 kHz", {3600, 240, 1440, 330})
    {
        // Room right of CALCOLA for RISPOSTA: under it, it would push E S C I onto the drawing.
        setSizeTwips(8340, 4770);
        Picture1->setAccessibleName("Schema del filtro a doppio T: due resistenze in serie con i condensatori verso "
                                    "massa al centro, in parallelo a due condensatori in serie con le resistenze "
                                    "verso massa al centro");
    }

private:
    // The resistor T (R, the pair of C across, R) beside the capacitor T (C, the pair of R across, C).
    // Each pair is two parts side by side, as built: two shunt branches at the same junction.
    std::vector<ResponseRequest::Trace> cells(Real C, Real R) const override
    {
        using namespace twoport;
        return {{"doppio T", {series(R, 0, 0), shunt(0, 0, C), shunt(0, 0, C), series(R, 0, 0)},
                 {series(0, 0, C), shunt(R, 0, 0), shunt(R, 0, 0), series(0, 0, C)}}};
    }
    bool notch() const override { return true; }

    Drawing* Picture1 = drawing("Picture1", {240, 1140, sketchWidth, sketchHeight}, paintTwinT);
    Label* Label3 = label("Label3", "INPUT", {60, 830, 720, 255}, Picture1);
    Label* Label4 = label("Label4", "OUTPUT", {5250, 830, 690, 255}, Picture1);
    Label* lblr2 = resistorLabel("lblr2", {1200, 110, 1600, 255}, Picture1);
    Label* lblr3 = resistorLabel("lblr3", {3200, 110, 1600, 255}, Picture1);
    Label* lblc1 = capacitorLabel("lblc1", {2480, 775, 1040, 255}, Picture1);
    Label* lblc2 = capacitorLabel("lblc2", {1100, 1360, 1600, 255}, Picture1);
    Label* lblc3 = capacitorLabel("lblc3", {3300, 1360, 1600, 255}, Picture1);
    Label* lblr1 = resistorLabel("lblr1", {2480, 2175, 1040, 255}, Picture1);
    OfferButton* cmdrisposta = responseButton();
};

REGISTER_WINDOW("frmfiltronotch", frmfiltronotch)
