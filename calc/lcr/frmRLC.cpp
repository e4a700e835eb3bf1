// Impedance of a real inductor (its resistance in series) in parallel with a capacitor: magnitude,
// phase, the two reactances and the Q of the coil.

#include "threeelement.h"

#include "common/numbers.h"
#include "common/registry.h"

using network::Kind;

class frmRLC : public ThreeElementWindow {
public:
    frmRLC()
        : ThreeElementWindow("IMPEDENZA di :  R + L + C  ",
                             {{{"txtr", "RESISTENZA  in Ohm"},
                               {"txtl", "INDUTTANZA in uH"},
                               {"txtc", "CAPACITA' in pF"},
                               {"txtf", "FREQUENZA  in MHz "}}},
                             {{{Kind::R, "R"}, {Kind::L, "L"}}, {{Kind::C, "C"}}}, true)
    {
        cmdchiamabobine->onClick([this] { openCoilCalculator({400, 300}, {4100, 2800}); });
    }

private:
    void calcola() override
    {
        const auto in = inputs(Negative::Missing);
        if (!in)
            return;
        const auto [R, L, C, f] = *in;
        const Real XL = 6.2831852 * L * f;         // ohm, from microhenry and megahertz
        const Real XC = 159154.976203 / (C * f);   // ohm, from picofarad and megahertz
        const Real Z = XC * sqrt((XL * XL + R * R) / ((XL - XC) * (XL - XC) + R * R));
        const Real phi = roundPattern(
            atan((XL / (XL * XL + R * R) - 1 / XC) * (XL * XL + R * R) / R) * 180 / 3.14159265358979, "#,##0.##");
        const Real Q = XL / R;
        lblimp->setText("L' IMPEDENZA E'  " + formatPattern(Z, "#,##0.#") + " Ohm");
        lblfi->setText("ANGOLO DI FASE   " + formatGeneral(phi) + "  GRADI");
        lblreattanza->setText("XC = " + formatFixed(XC, 1) + " Ohm   -   XL = " + formatFixed(XL, 1) + " Ohm");
        lblq->setText("IL Q DEL CIRCUITO E'  " + formatFixed(Q, 1));
    }

    Label* lblimp = resultRow("lblimp", 0);
    Label* lblfi = resultRow("lblfi", 1);
    Label* lblreattanza = resultRow("lblreattanza", 2);
    Label* lblq = resultRow("lblq", 3);
};

REGISTER_WINDOW("frmRLC", frmRLC)
