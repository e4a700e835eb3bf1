// A constant-k LC band-stop (notch) filter for intermediate frequencies, in T and in pi form, from
// the two edges of the stop band in kilohertz and the line impedance.

#include "notch.h"

#include "common/numbers.h"
#include "common/registry.h"
#include "common/texts.h"

class frmnotchaf : public NotchWindow {
public:
    frmnotchaf()
        : NotchWindow("FILTRO NOTCH PASSIVO PER MEDIA FREQUENZA",
                      {"IMPEDENZA FILTRO IN OHM", "FREQUENZA MINORE in KiloHertz", "FREQUENZA MAGGIORE in KiloHertz",
                       QString(),
                       {"SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO",
                        "TIPICAMENTE IL CAMPO DI UTILIZZO NON SUPERA I 500 kHz"},
                       true})
    {
        cmdchiamabobine->onClick([this] { openCoilCalculator({180, 250}, {8000, 6250}); });
    }

private:
    void calcola() override
    {
        const auto in = inputs(1000); // kHz typed, MHz used
        if (!in)
            return;
        const auto [R, f1, f2] = *in;
        const Real B = f2 - f1; // MHz
        // The constant-k band-stop elements, with 3.14 and 12.56 as the window always had them.
        const Real L1 = R * B / (3.14 * f1 * f2);          // microhenry
        const Real L2 = R / (12.56 * B);                   // microhenry
        const Real C1 = 1e6 / (12.56 * R * B);             // picofarad
        const Real C2 = 1e6 * B / (3.14 * R * f1 * f2);    // picofarad
        const QString uH = " " + microSign + "H";
        lbltl1->setText(formatFixed(L1 / 2, 2) + uH + " x 2");
        lbltl2->setText(formatFixed(L2, 1) + uH);
        (*lbltc1)(0)->setText(formatFixed(2 * C1, 2) + " pF");
        (*lbltc1)(1)->setText((*lbltc1)(0)->text());
        lbltc2->setText(formatFixed(C2, 2) + " pF");
        lblpl1->setText(formatFixed(L1, 2) + uH);
        lblpl2->setText(formatFixed(2 * L2, 2) + uH + " x 2");
        lblpc1->setText(formatFixed(C1, 2) + " pF");
        lblpc2->setText(formatFixed(C2 / 2, 2) + " pF x 2");
        const Real uHenry = 1e-6;
        const Real pFarad = 1e-12;
        offerResponse(R, f1 * 1000, f2 * 1000, "kHz", 1e3, [=] {
            return Shown{roundFixed(L1 / 2, 2) * uHenry, roundFixed(2 * C1, 2) * pFarad, roundFixed(L2, 1) * uHenry,
                         roundFixed(C2, 2) * pFarad, roundFixed(L1, 2) * uHenry, roundFixed(C1, 2) * pFarad,
                         roundFixed(2 * L2, 2) * uHenry, roundFixed(C2 / 2, 2) * pFarad};
        });
    }
};

REGISTER_WINDOW("frmnotchaf", frmnotchaf)
