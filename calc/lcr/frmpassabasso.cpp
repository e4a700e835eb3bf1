// A single constant-k low-pass LC cell, in pi or in T, for a cut-off frequency and a line impedance.

#include "filtercell.h"

#include "common/numbers.h"
#include "common/registry.h"

class frmpassabasso : public FilterCellWindow {
public:
    frmpassabasso()
        : FilterCellWindow("FILTRI PASSA BASSO",
                           {":/assets/lcr/passabasso_pigreco.svg", ":/assets/lcr/passabasso_t.svg", "filtro a PI- GRECO",
                            "filtro a T", "FREQUENZA DI TAGLIO IN MHz :", "IMPEDENZA (di solito = 50 ohm)",
                            "L'attenuazione teorica è di 18 dB x ottava.Qualora l'attenuazione di una singola cella non "
                            "fosse sufficiente, occorrerà collegare in serie due o più celle.",
                            "E S C I", {1200, 630},
                            "Filtro passa basso a pi greco: condensatore in parallelo all'ingresso, bobina in serie, "
                            "condensatore in parallelo all'uscita",
                            "Filtro passa basso a T: bobina in serie all'ingresso, condensatore in parallelo, bobina "
                            "in serie all'uscita"})
    {
    }

private:
    // Pi: C across, L in line, C across. T: L in line, C across, L in line.
    twoport::Ladder cell(Real L, Real C) const override
    {
        using namespace twoport;
        if (piChosen())
            return {shunt(0, 0, C), series(0, L, 0), shunt(0, 0, C)};
        return {series(0, L, 0), shunt(0, 0, C), series(0, L, 0)};
    }

    void calcola() override
    {
        const auto in = inputs();
        if (!in)
            return;
        const auto [f, Z] = *in;
        // Microhenry and picofarad from ohm and megahertz: 0.318 is 1/pi, 318000 is 10^6/pi.
        const Real L = piChosen() ? 0.318 * Z / f : 0.159 * Z / f;
        const Real C = piChosen() ? 159000 / (Z * f) : 318000 / (Z * f);
        const Single Cs = roundPattern(C, "#,##0.#");
        showResults(formatPattern(L, "#,##0.##"), formatGeneral(Cs));
    }
};

REGISTER_WINDOW("frmpassabasso", frmpassabasso)
