// Inches, centimetres and feet at every keystroke, with the common inch fractions in millimetres
// beside them and a button to the other English measures.

#include "common/calcwindow.h"
#include "common/choices.h"
#include "common/numbers.h"
#include "common/registry.h"

namespace {
const ChoiceTable measure = {
    {"DA POLLICI A CENTIMETRI", {{"MISURA IN POLLICI"}}},
    {"DA CENTIMETRI A POLLICI", {{"MISURA IN cm."}}},
    {"DA PIEDI A CENTIMETRI", {{"MISURA IN PIEDI"}}},
};

// The fractions of an inch a workshop meets, and 25.4 mm times each, as the table prints them.
struct Fraction {
    const char* inch;
    const char* mm;
};
constexpr Fraction fractions[] = {
    {"1/16",  "1.588"},
    {"1/8",   "3.175"},
    {"3/16",  "4.763"},
    {"1/4",   "6.350"},
    {"5/16",  "7.937"},
    {"3/8",   "9.525"},
    {"7/16",  "11.112"},
    {"1/2",   "12.70"},
    {"9/16",  "14.288"},
    {"5/8",   "15.875"},
    {"11/16", "17.463"},
    {"3/4",   "19.050"},
    {"13/16", "20.638"},
    {"7/8",   "22.225"},
    {"15/16", "23.813"},
};
constexpr int fractionCount = int(std::size(fractions));
constexpr int fractionRowTwips = 240;
} // namespace

class frmmisureinglesi : public CalcWindow {
public:
    frmmisureinglesi() : CalcWindow("Conversione misure inglesi")
    {
        fraconversione->setToolTip("effettua una scelta");
        txtinput->setToolTip("inserisci misura da convertire");
        Frame1->setToolTip("frazioni di uso comune");
        setFontStyle(lblinput, 8.5, true);
        setFontStyle(lbloutput, 9, true);
        setFontStyle(lblpiedi, 9, true);
        for (Label* heading : {lblpollice, lblmillimetri}) {
            setFontStyle(heading, 8.5, true);
            heading->setAlignment(Qt::AlignCenter);
        }
        for (int i = 0; i < fractionCount; ++i) {
            const int top = 600 + i * fractionRowTwips;
            label(lblfrazione, i, fractions[i].inch, {180, top, 1080, 240}, Frame1)->setAlignment(Qt::AlignCenter);
            label(lblmm, i, fractions[i].mm, {1380, top, 1080, 240}, Frame1)->setAlignment(Qt::AlignCenter);
        }

        Option1.onClick([this](int i) { measureChosen(i); });
        txtinput->onChange([this] { convert(); });
        cmdaltreconversioni->onClick([this] {
            openWindow("frmaltreconversioni", {Placement{200, 800}, Placement{5100, 3500}, ShowAs::Modeless});
        });
    }

private:
    void measureChosen(int i)
    {
        lbloutput->hide();
        lblpiedi->hide();
        txtinput->setText(QString());
        lblinput->setText(measure[i].rows[0].caption);
    }

    void convert()
    {
        const Real X = readNumber(txtinput->text());
        switch (Option1.selected()) {
        case 0: { // inches
            const Real cm = X * 2.54;
            const Real ft = roundFixed(cm * 0.03281, 3);
            lbloutput->setText("CORRISPONDE A cm. : " + formatFixed(cm, 3));
            lblpiedi->setText("CORRISPONDE A PIEDI : " + formatGeneral(ft));
            break;
        }
        case 1: { // centimetres
            const Real in = X * 0.3937007;
            const Real ft = roundFixed(X * 0.03281, 2);
            lbloutput->setText("CORRISPONDE A POLLICI : " + formatFixed(in, 3));
            lblpiedi->setText("CORRISPONDE A PIEDI : " + formatGeneral(ft));
            break;
        }
        case 2: { // feet; the second label carries the inches
            const Real cm = X / 0.03281;
            const Real in = cm * 0.3937007;
            lbloutput->setText("CORRISPONDE A cm. : " + formatFixed(cm, 2));
            lblpiedi->setText("CORRISPONDE A POLLICI : " + formatFixed(in, 2));
            break;
        }
        default: return;
        }
        lbloutput->show();
        lblpiedi->show();
    }

    Frame* fraconversione = frame("fraconversione", "Conversione misure", {240, 180, 3960, 1500});
    OptionGroup& Option1 = options("Option1",
                                   {{0, measure[0].option, {180, 330, 3600, 315}},
                                    {1, measure[1].option, {180, 690, 3600, 315}},
                                    {2, measure[2].option, {180, 1050, 3600, 315}}},
                                   fraconversione);
    Label* lblinput = label("lblinput", QString(), {240, 1980, 2400, 255});
    TextBox* txtinput = textBox("txtinput", {2700, 1920, 1500, 315});
    Label* lbloutput = resultLabel("lbloutput", {240, 2460, 4800, 375});
    Label* lblpiedi = resultLabel("lblpiedi", {240, 2940, 4800, 375});
    Label* Label7 = label("Label7", "1 POLLICE (1'') = 2,54 cm", {240, 3540, 4800, 255});
    Label* Label6 = label("Label6", "1 PIEDE (1') = 12 POLLICI = 30,48 cm", {240, 3840, 4800, 255});
    Frame* Frame1 = frame("Frame1", " Frazioni inglesi ordinarie ", {5280, 180, 2640, 4440});
    Label* lblpollice = label("lblpollice", "In pollice", {180, 300, 1080, 255}, Frame1);
    Label* lblmillimetri = label("lblmillimetri", "in mm", {1380, 300, 1080, 255}, Frame1);
    ControlArray<Label>& lblfrazione = labels("lblfrazione", {});
    ControlArray<Label>& lblmm = labels("lblmm", {});
    Button* cmdaltreconversioni = button("cmdaltreconversioni", "Altre conversioni", {240, 4200, 2160, 420});
    Button* cmdesci = closeButton("cmdesci", "CHIUDI", {3600, 4200, 1440, 420});
};

REGISTER_WINDOW("frmmisureinglesi", frmmisureinglesi)
