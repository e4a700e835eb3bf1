// Frequency in MHz to wavelength in metres and back, at every keystroke: 300 / X either way.

#include "common/calcwindow.h"
#include "common/choices.h"
#include "common/numbers.h"
#include "common/registry.h"

namespace {
// What the field holds in each direction.
const ChoiceTable direction = {
    {"DA FREQUENZA A METRI", {{"FREQUENZA in MHz:"}}},
    {"DA METRI A FREQUENZA", {{"METRI : "}}},
};

const QString decimalPointHint = "USA IL PUNTO PER SEPARARE I DECIMALI";
} // namespace

class frmfrequenzametri : public CalcWindow {
public:
    frmfrequenzametri() : CalcWindow("RELAZIONI TRA  FREQUENZA E LUNGHEZZA D'ONDA")
    {
        lblinput->setToolTip(decimalPointHint);
        txtinput->setToolTip(decimalPointHint);
        setFontStyle(lblinput, 8.5, true);
        setFontStyle(lblout, 9, true);

        Option1.onClick([this](int i) { directionChosen(i); });
        txtinput->onChange([this] { convert(); });
    }

private:
    void directionChosen(int i)
    {
        lblout->hide();
        txtinput->setText(QString());
        lblinput->setText(direction[i].rows[0].caption);
        markChosen(Option1, i, QColor(255, 0, 0), QColor(0, 0, 0));
    }

    void convert()
    {
        const Real X = readNumber(txtinput->text());
        if (X <= 0) {
            focusTo(txtinput);
            lblout->hide();
            return;
        }
        // The speed of light as 300 million metres a second: metres = 300 / MHz, MHz = 300 / metres.
        const Real Y = roundFixed(300 / X, 3);
        if (Option1.selected() == 0)
            lblout->setText(" CORRISPONDENTE A METRI : " + formatGeneral(Y));
        else
            lblout->setText(" CORRISPONDENTI A MHz : " + formatGeneral(Y));
        lblout->show();
    }

    Frame* Frame1 = frame("Frame1", " Opzioni ", {240, 180, 3720, 1140});
    OptionGroup& Option1 = options("Option1",
                                   {{0, direction[0].option, {180, 330, 3360, 315}},
                                    {1, direction[1].option, {180, 720, 3360, 315}}},
                                   Frame1);
    Label* lblinput = label("lblinput", QString(), {240, 1620, 2280, 255});
    TextBox* txtinput = textBox("txtinput", {2580, 1560, 1560, 315});
    Label* Label3 = label("Label3", "PER SEPARARE I DECIMALI USARE IL PUNTO", {240, 2040, 4800, 255});
    Label* lblout = resultLabel("lblout", {240, 2460, 5160, 375});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {3960, 3060, 1440, 450});
};

REGISTER_WINDOW("frmfrequenzametri", frmfrequenzametri)
