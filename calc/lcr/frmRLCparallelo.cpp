// Impedance of a resistance, an inductance and a capacitance all in parallel.

#include "threeelement.h"

#include "common/numbers.h"
#include "common/registry.h"

using network::Kind;

class frmRLCparallelo : public ThreeElementWindow {
public:
    frmRLCparallelo()
        : ThreeElementWindow("IMPEDENZA di :  R + L + C  parallelo",
                             {{{"txtr", "RESISTENZA  in Ohm"},
                               {"txtl", "INDUTTANZA in uH"},
                               {"txtc", "CAPACITA' in pF"},
                               {"txtf", "FREQUENZA  in MHz "}}},
                             {{{Kind::R, "R"}}, {{Kind::L, "L"}}, {{Kind::C, "C"}}}, false)
    {
    }

private:
    void calcola() override
    {
        const auto in = inputs();
        if (!in)
            return;
        const auto [R, L, C, f] = *in;
        const Real XL = 6.2831852 * L * f;         // ohm, from microhenry and megahertz
        const Real XC = 159154.976203 / (C * f);   // ohm, from picofarad and megahertz
        const Real Z = R * XL * XC / sqrt(R * R * (XL - XC) * (XL - XC) + XL * XL * XC * XC);
        // The angle of the impedance: positive while the parallel circuit is inductive (XL < XC),
        // as in the series windows.
        const Real phi = roundPattern(atan(R * (XC - XL) / (XL * XC)) * 180 / 3.14159265358979, "#,##0.##");
        lblreattanza->setText("XL = " + formatGeneral(floorNumber(XL)) + " Ohm   -   XC = " +
                              formatGeneral(floorNumber(XC)) + " Ohm");
        lblimp->setText("L' IMPEDENZA E'  " + formatPattern(Z, "#,##0.#") + " Ohm");
        lblfi->setText("L' ANGOLO DI FASE E'   " + formatGeneral(phi) + "  GRADI");
        offerResponse(cmdrisposta, [=] { return rlcResponse(R, L, C, f, true); });
    }

    Label* lblimp = resultRow("lblimp", 0);
    Label* lblfi = resultRow("lblfi", 1);
    Label* lblreattanza = resultRow("lblreattanza", 2);
    OfferButton* cmdrisposta = responseButton();
};

REGISTER_WINDOW("frmRLCparallelo", frmRLCparallelo)
