// Impedance of a resistance, an inductance and a capacitance all in parallel.

#include "threeelement.h"

#include "common/numbers.h"
#include "common/registry.h"
#include "common/texts.h"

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
    // The circuit as typed, over two decades around its resonance and the frequency of the
    // calculation; nothing for values no curve can be drawn of.
    static std::optional<ResponseRequest> request(Real R, Real L, Real C, Real f)
    {
        if (R <= 0 || L <= 0 || C <= 0 || f <= 0)
            return std::nullopt;
        ResponseRequest r;
        const Real f0 = 1 / (2 * Real(3.14159265358979) * sqrt(L * C)) * 1e3; // MHz, from microhenry and picofarad
        r.title = "RLC parallelo: R " + formatGeneral(R) + " ohm, L " + formatGeneral(L) + " " + microSign + "H, C "
                  + formatGeneral(C) + " pF";
        r.circuit = twoport::Branch{R, L / 1e6, C / 1e12, true};
        r.markers = {{f0, "risonanza"}, {f, "f " + formatGeneral(f) + " MHz"}};
        r.from = std::min(f0, f) / 10;
        r.to = std::max(f0, f) * 10;
        if (r.to / r.from > 1e12)
            return std::nullopt;
        return r;
    }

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
        try {
            if (const auto r = request(R, L, C, f))
                offerResponse(*r);
        } catch (const ArithmeticFault&) {
            // Values beyond any curve: the results stand, RISPOSTA stays disabled.
        }
    }

    Label* lblimp = resultRow("lblimp", 0);
    Label* lblfi = resultRow("lblfi", 1);
    Label* lblreattanza = resultRow("lblreattanza", 2);
    Button* cmdrisposta = responseButton();
};

REGISTER_WINDOW("frmRLCparallelo", frmRLCparallelo)
