// A constant-k LC band-stop (notch) filter for audio frequencies, in T and in pi form, from the two
// edges of the stop band in hertz and the line impedance.

#include "notch.h"

#include "common/numbers.h"
#include "common/registry.h"
#include "common/texts.h"

class frmnotchbf : public NotchWindow {
public:
    frmnotchbf()
        : NotchWindow("FILTRO NOTCH PASSIVO PER BASSA FREQUENZA            TIPICAMENTE PER FREQUENZE AUDIO",
                      {"IMPEDENZA FILTRO IN OHMS", "FREQUENZA MINORE IN HERTZ", "FREQUENZA MAGGIORE IN HERTZ",
                       "MAX 600 KHz", {}, false})
    {
        // The coil calculator is shown first, then put in its place.
        cmdchiamabobine->onClick([this] {
            if (CalcWindow* coil = openWindow("frmbobine", {Placement{180, 250}, std::nullopt, ShowAs::Modeless}))
                coil->moveTwips(8000, 6250);
        });
    }

private:
    void calcola() override
    {
        const auto in = inputs(1);
        if (!in)
            return;
        const auto [R, f1, f2] = *in;
        const Real B = f2 - f1; // Hz
        // The constant-k band-stop elements, with 3.14 and 12.56 as the window always had them.
        const Real L1 = 1e6 * R * B / (3.14 * f1 * f2);    // microhenry
        const Real L2 = 1e3 * R / (12.56 * B);             // millihenry
        const Real C1 = 1e6 / (12.56 * R * B);             // microfarad
        const Real C2 = 1e12 * B / (3.14 * R * f1 * f2);   // picofarad
        const QString uH = " " + microSign + "H";
        const QString uF = " " + microSign + "F";
        lbltl1->setText(formatFixed(L1 / 2, 2) + uH + "  x 2");
        lbltl2->setText(formatFixed(L2, 2) + " mH");
        (*lbltc1)(0)->setText(formatFixed(2 * C1, 2) + uF);
        (*lbltc1)(1)->setText((*lbltc1)(0)->text());
        lbltc2->setText(formatFixed(C2, 2) + " pF");
        lblpl1->setText(formatFixed(L1, 1) + uH);
        lblpl2->setText(formatFixed(2 * L2, 2) + " mH x 2");
        lblpc1->setText(formatFixed(C1, 2) + uF);
        lblpc2->setText(formatFixed(C2 / 2, 1) + " pF x 2");
        const Real uHenry = 1e-6;
        const Real mHenry = 1e-3;
        const Real uFarad = 1e-6;
        const Real pFarad = 1e-12;
        offerResponse(R, f1, f2, "Hz", 1, [=] {
            return Shown{roundFixed(L1 / 2, 2) * uHenry, roundFixed(2 * C1, 2) * uFarad, roundFixed(L2, 2) * mHenry,
                         roundFixed(C2, 2) * pFarad, roundFixed(L1, 1) * uHenry, roundFixed(C1, 2) * uFarad,
                         roundFixed(2 * L2, 2) * mHenry, roundFixed(C2 / 2, 1) * pFarad};
        });
    }
};

REGISTER_WINDOW("frmnotchbf", frmnotchbf)
