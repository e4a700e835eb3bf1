// A single constant-k high-pass LC cell, in pi or in T, for a cut-off frequency and a line impedance.

#include "filtercell.h"

#include "common/numbers.h"
#include "common/registry.h"

class frmpassaalto : public FilterCellWindow {
public:
    frmpassaalto()
        : FilterCellWindow("FILTRI PASSA ALTO",
                           {":/assets/lcr/passaalto_pigreco.svg", ":/assets/lcr/passaalto_t.svg", "FILTRO a P-GRECO",
                            "FILTRO a T", "FREQUENZA DI TAGLIO IN MHz", "IMPEDENZA (di solito = 50 Ohm)",
                            "L'attenuazione teorica è di 18 db x ottava. Qualora l'attenuazione di una singola cella "
                            "non fosse sufficiente, occorrerà collegare in serie due o più celle.",
                            QString(), {940, 640},
                            "Filtro passa alto a pi greco: bobina in parallelo all'ingresso, condensatore in serie, "
                            "bobina in parallelo all'uscita",
                            "Filtro passa alto a T: condensatore in serie all'ingresso, bobina in parallelo, "
                            "condensatore in serie all'uscita"})
    {
    }

private:
    // Pi: L across, C in line, L across. T: C in line, L across, C in line.
    twoport::Ladder cell(Real L, Real C) const override
    {
        using namespace twoport;
        if (piChosen())
            return {shunt(0, L, 0), series(0, 0, C), shunt(0, L, 0)};
        return {series(0, 0, C), shunt(0, L, 0), series(0, 0, C)};
    }

    void calcola() override
    {
        const auto in = inputs();
        if (!in)
            return;
        const auto [f, Z] = *in;
        // Microhenry and picofarad from ohm and megahertz: 0.159 is 1/2 pi, 79600 is 10^6/4 pi.
        const Real L = piChosen() ? 0.159 * Z / f : 0.0796 * Z / f;
        const Real C = piChosen() ? 79600 / (Z * f) : 159000 / (Z * f);
        const Single Cs = roundFixed(C, 1);
        showResults(formatFixed(L, -1), formatGeneral(Cs));
    }
};

REGISTER_WINDOW("frmpassaalto", frmpassaalto)
