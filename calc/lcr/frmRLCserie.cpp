// Impedance of a resistance, an inductance and a capacitance in series.

#include "threeelement.h"

#include "common/numbers.h"
#include "common/registry.h"

using network::Kind;

class frmRLCserie : public ThreeElementWindow {
public:
    frmRLCserie()
        : ThreeElementWindow("IMPEDENZA di :  R + L + C  serie",
                             {{{"txtr", "RESISTENZA  in Ohm"},
                               {"txtl", "INDUTTANZA in uH"},
                               {"txtc", "CAPACITA' in pF"},
                               {"txtf", "FREQUENZA  in MHz "}}},
                             {{{Kind::R, "R"}, {Kind::L, "L"}, {Kind::C, "C"}}}, false)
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
        const Real Z = sqrt((XL - XC) * (XL - XC) + R * R);
        const Real phi = roundPattern(atan((XL - XC) / R) * 180 / 3.14159265358979, "#,##0.##");
        lblimp->setText("L' IMPEDENZA E'  " + formatPattern(Z, "#,##0.#") + " Ohm");
        lblfi->setText("ANGOLO DI FASE   " + formatGeneral(phi) + "  GRADI");
        offerResponse(cmdrisposta, [=] { return rlcResponse(R, L, C, f, false); });
    }

    Label* lblimp = resultRow("lblimp", 0);
    Label* lblfi = resultRow("lblfi", 1);
    OfferButton* cmdrisposta = responseButton();
};

REGISTER_WINDOW("frmRLCserie", frmRLCserie)
