#include "rcfilter.h"

namespace {
// The capacitor for each band, the first row that holds wins; each threshold belongs to the band
// above it.
struct Band {
    double from; // Hz
    double picofarad;
};
constexpr Band bands[] = {
    {50000, 660}, {10000, 800}, {5000, 1500}, {1000, 4700}, {500, 15000}, {100, 56000}, {10, 220000},
};
} // namespace

RcDesign rcDesign(Real F)
{
    RcDesign d;
    Real pF = 220000;
    if (F > 100000) {
        F = 100000;
        d.rewritten = QStringLiteral("100000");
        pF = 660;
    } else {
        bool found = false;
        for (const Band& band : bands) {
            if (F >= band.from) {
                pF = band.picofarad;
                found = true;
                break;
            }
        }
        if (!found) {
            F = 10;
            d.rewritten = QStringLiteral("10");
        }
    }
    d.frequency = F;
    d.nanofarad = pF / 1000;
    // 6.28 for 2 pi: kilohm from hertz and nanofarad.
    d.kilohm = 1000000 / (6.28 * F * d.nanofarad);
    return d;
}
