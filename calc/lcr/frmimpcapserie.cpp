// A capacitor in series with a real inductor (its loss resistance in series too), fed by a
// generator: impedance, phase, resonance, and the voltage across each element for a given power.

#include "lossylc.h"
#include "twoelement.h"

#include "common/numbers.h"
#include "common/registry.h"

class frmimpcapserie : public LossyLcWindow {
public:
    frmimpcapserie()
        : LossyLcWindow("CONDENSATORE E INDUTTANZA IN SERIE",
                        {"FREQUENZA in Mhz :", "INDUTTANZA in microH :", "CAPACITA' in pF :",
                         "RESISTENZA di PERDITA in Ohm", "POTENZA  APPLICATA in WATT :", "Costruzione Bobine"},
                        Wiring::Series)
    {
    }

private:
    void calcola() override
    {
        const auto in = inputs();
        if (!in)
            return;
        const auto [f, L, C, R, P] = *in;
        // 6.2832852 rather than 6.2831852: the figure this window has always used.
        const auto [XL, XC] = twoelement::lossyReactances(f, L, C, 6.2832852);
        const twoelement::Impedance series = twoelement::lossySeries(XL, XC, R);
        // From here on the impedance is the one shown, with two decimals.
        const QString Ztext = formatPattern(series.Z, "##,##0.##");
        const Real Z = readLocaleNumber(Ztext);
        const QString phiText = formatPattern(series.phi, "#0.##");
        lblimpedenza->setText("L'IMPEDENZA TOTALE E' DI " + Ztext + " Ohm ");
        if (XC > XL)
            lblanticipo->setText("LA CORRENTE E' IN ANTICIPO SULLA TENSIONE DI GRADI : " + phiText);
        else if (XC == XL)
            lblanticipo->setText("LE REATTANZE SONO UGUALI E CONTRAPPOSTE");
        else
            lblanticipo->setText("LA CORRENTE E' IN RITARDO SULLA TENSIONE DI GRADI : " + phiText);
        const Real f0 = twoelement::resonance(L, C);
        lblrisonanza->setText("LA RISONANZA E' A Mhz " + formatPattern(f0, "##,##0.#####") +
                              "  - INTRODURRE QUESTO DATO NEL CAMPO FREQUENZA PER VERIFICARE IL COMPORTAMENTO DEL "
                              "CIRCUITO  IN CONDIZIONE DI RISONANZA");
        // An empty power field gives zero voltages and currents.
        const auto [V, I] = twoelement::drive(P, Z);
        const QString VLtext = formatFixed(XL * I, 1);
        const Real VC = roundFixed(XC * I, 1);
        lbltensione->setText("TENSIONE SULLA BOBINA : " + VLtext + " Volt, IN OPPOSIZIONE AI " + formatGeneral(VC) +
                             " Volt SUL CONDENSATORE");
        lblcorrente->setText("A " + formatGeneral(f) + " Mhz LA TENSIONE TOT. E' " + formatFixed(V, 3) +
                             " Volt,    LA CORRENTE E'  " + formatFixed(I, 3) + " Ampere");
        lblxc->setText("REATTANZA CAP.VA.: " + formatFixed(XC, 2));
        lblxl->setText("REATTANZA IND.VA.: " + formatFixed(XL, 2));
        lblvc->setText(formatGeneral(VC) + " V.");
        lblvl->setText(VLtext + " V.");
    }
};

REGISTER_WINDOW("frmimpcapserie", frmimpcapserie)
