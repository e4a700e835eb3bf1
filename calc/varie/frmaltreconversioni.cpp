// Further English measures to metric ones at every keystroke: areas, winding densities, wire
// weight and wire resistance, each by one factor.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

namespace {
struct Conversion {
    QString caption; // the option, also the caption of the field
    Real k;          // metric units per English unit
    QString result;  // what the number stands for
};

const Conversion conversions[] = {
    {"Pollici quadrati ",           6.45,  "CORRISPONDE A cm quadri "},
    {"Spire per pollice ",          0.396, "CORRISPONDE A SPIRE PER cm "},
    {"Spire per pollice quadrato ", 0.155, "CORRISPONDE A SPIRE PER cm quadro "},
    {"Piedi per libbra ",           0.671, "CORRISPONDE A METRI PER Kg "},
    {"Ohm per 100 piedi ",          3.28,  "CORRISPONDE A OHM PER Km "},
};
} // namespace

class frmaltreconversioni : public CalcWindow {
public:
    frmaltreconversioni() : CalcWindow("ULTERIORI CONVERSIONI MISURE INGLESI")
    {
        txtinput->setToolTip("inserire il dato da trasformare");
        setFontStyle(lblinput, 8.5, true);
        setFontStyle(lbloutput, 9, true);
        setFontStyle(lblrisultato, 9, true);

        Option1.onClick([this](int i) { conversionChosen(i); });
        txtinput->onChange([this] { convert(); });
    }

private:
    // The field first: emptying it converts a zero, which the two labels then lose.
    void conversionChosen(int i)
    {
        txtinput->setText(QString());
        lbloutput->setText(QString());
        lblrisultato->setText(QString());
        lblinput->setText(conversions[i].caption);
    }

    void convert()
    {
        const int i = Option1.selected();
        if (i < 0)
            return;
        const Real X = readNumber(txtinput->text());
        lbloutput->setText(conversions[i].result);
        lblrisultato->setText(formatGeneral(roundFixed(X * conversions[i].k, 3)));
    }

    Frame* Frame1 = frame("Frame1", "Da trasformare", {240, 180, 3600, 2160});
    OptionGroup& Option1 = options("Option1",
                                   {{0, conversions[0].caption, {180, 330, 3240, 315}},
                                    {1, conversions[1].caption, {180, 690, 3240, 315}},
                                    {2, conversions[2].caption, {180, 1050, 3240, 315}},
                                    {3, conversions[3].caption, {180, 1410, 3240, 315}},
                                    {4, conversions[4].caption, {180, 1770, 3240, 315}}},
                                   Frame1);
    Label* lblinput = label("lblinput", QString(), {4080, 300, 3360, 255});
    TextBox* txtinput = textBox("txtinput", {4080, 660, 1560, 315});
    Label* lbloutput = resultLabel("lbloutput", {4080, 1200, 3600, 375});
    Label* lblrisultato = resultLabel("lblrisultato", {4080, 1680, 2160, 375});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {6240, 2460, 1440, 450});
};

REGISTER_WINDOW("frmaltreconversioni", frmaltreconversioni)
