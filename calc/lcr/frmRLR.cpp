// Impedance of an inductance with a resistance R1 in series, the pair in parallel with R2.

#include "threeelement.h"

#include "common/numbers.h"
#include "common/registry.h"

using network::Kind;

class frmRLR : public ThreeElementWindow {
public:
    frmRLR()
        : ThreeElementWindow("IMPEDENZA di :  R  L + R ",
                             {{{"txtr1", "RESISTENZA R1 in Ohm"},
                               {"txtl", "INDUTTANZA in uH"},
                               {"txtR2", "RESISTENZA R2 in Ohm"},
                               {"txtf", "FREQUENZA  in MHz "}}},
                             {{{Kind::R, "R1"}, {Kind::L, QString()}}, {{Kind::R, "R2"}}}, false)
    {
    }

private:
    void calcola() override
    {
        const auto in = inputs();
        if (!in)
            return;
        const auto [R1, L, R2, f] = *in;
        const Real XL = 6.2831852 * L * f; // ohm, from microhenry and megahertz
        const Real Z = R2 * sqrt((XL * XL + R1 * R1) / (XL * XL + (R1 + R2) * (R1 + R2)));
        const Real phi = roundPattern(atan(R2 * XL / (R1 * R2 + XL * XL + R1 * R1)) * 180 / 3.14159265358979, "#,##0.##");
        lblimp->setText("L' IMPEDENZA E'  " + formatPattern(Z, "#,##0.#") + " Ohm");
        lblfi->setText("ANGOLO DI FASE   " + formatGeneral(phi) + "  GRADI");
        lbll->setText("XL = " + formatPattern(XL, "#,##0.#") + " Ohm");
    }

    Label* lbll = partLabel("lbll", "L", 0, 1);
    Label* lblimp = resultRow("lblimp", 0);
    Label* lblfi = resultRow("lblfi", 1);
};

REGISTER_WINDOW("frmRLR", frmRLR)
