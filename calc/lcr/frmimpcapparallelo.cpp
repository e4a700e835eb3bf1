// A capacitor in parallel with a real inductor (its loss resistance in series), fed by a generator:
// impedance, phase, resonance, and the currents in each branch for a given apparent power.

#include "lossylc.h"
#include "twoelement.h"

#include "common/numbers.h"
#include "common/registry.h"

class frmimpcapparallelo : public LossyLcWindow {
public:
    frmimpcapparallelo()
        : LossyLcWindow("CONDENSATORE E INDUTTANZA IN PARALLELO",
                        {"FREQUENZA in Mhz", "INDUTTANZA in microH", "CAPACITA' in pF", "RESISTENZA di PERDITA in Ohm :",
                         "POTENZA  APPARENTE in Watt", "Costruzione bobine"},
                        Wiring::Parallel)
    {
    }

private:
    void calcola() override
    {
        const auto in = inputs();
        if (!in)
            return;
        const auto [f, L, C, R, P] = *in;
        const auto [XL, XC] = twoelement::lossyReactances(f, L, C, 6.2831852);
        const auto [Z, phi] = twoelement::lossyParallel(XL, XC, R);
        const QString phiText = formatPattern(phi, "##0.##");
        // Below resonance (XC > XL) the inductive branch carries more current: the total current lags.
        if (XC == XL)
            lblanticipo->setText("LE REATTANZE SONO UGUALI E CONTRAPPOSTE");
        else if (XC > XL)
            lblanticipo->setText("LA CORRENTE E' IN RITARDO SULLA TENSIONE DI GRADI : " + phiText);
        else
            lblanticipo->setText("LA CORRENTE E' IN ANTICIPO SULLA TENSIONE DI GRADI : " + phiText);
        const Real f0 = twoelement::resonance(L, C);
        lblrisonanza->setText("LA RISONANZA E' A MHz : " + formatPattern(f0, "##,##0.#####") +
                              " -  PER VERIFICARE IL COMPORTAMENTO DEL CIRCUITO IN CONDIZIONI DI RISONANZA "
                              "INTRODURRE QUESTO DATO NEL CAMPO FREQUENZA");
        const auto [V, I] = twoelement::drive(P, Z);
        const Real IL = roundPattern(V / XL, "#0.###");
        const QString ICtext = formatPattern(V / XC, "#0.###");
        lblimpedenza->setText("L'IMPEDENZA TOTALE E' DI " + formatPattern(Z, "##,##0.##") + " Ohm ");
        if (P <= 0) {
            lbltensione->setText("NON E '  STATA APPLICATA NESSUNA POTENZA");
            lblcorrente->setText(QString());
        } else {
            lbltensione->setText("CORRENTE SULLA BOBINA : " + formatGeneral(IL) + " Amp, IN OPPOSIZIONE AI " + ICtext +
                                 " Amp SUL CONDENSATORE");
            lblcorrente->setText("LA TENSIONE E' " + formatPattern(V, "##,##0.###") +
                                 " Volt,   LA CORRENTE REATTIVA E' DI " + formatPattern(I, "##,##0.###") + " Ampere");
        }
        lblxc->setText("REATTANZA CAP.VA : " + formatPattern(XC, "##0.##"));
        lblxl->setText("REATTANZA IND.VA : " + formatPattern(XL, "##0.##"));
        lblvc->setText(ICtext + " A.");
        lblvl->setText(formatGeneral(IL) + " A.");
    }
};

REGISTER_WINDOW("frmimpcapparallelo", frmimpcapparallelo)
