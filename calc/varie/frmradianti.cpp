// Degrees to radians and back at every keystroke, within half a turn, with pi as 3.14159.

#include "common/calcwindow.h"
#include "common/choices.h"
#include "common/numbers.h"
#include "common/registry.h"

namespace {
const ChoiceTable direction = {
    {"DA GRADI A RADIANTI", {{"GRADI : "}}},
    {"DA RADIANTI A GRADI", {{"RADIANTI : "}}},
};

const QString decimalPointHint = "USA IL PUNTO PER SEPARARE I DECIMALI";
} // namespace

class frmradianti : public CalcWindow {
public:
    frmradianti() : CalcWindow("TRASFORMAZIONE DA GRADI IN RADIANTI E DA RADIANTI A GRADI")
    {
        lblinput->setToolTip(decimalPointHint);
        txtinput->setToolTip(decimalPointHint);
        setFontStyle(Label1, 8.5, true);
        setFontStyle(Label2, 8.5, true);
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
    }

    void convert()
    {
        const Real X = readNumber(txtinput->text());
        if (Option1.selected() == 0) {
            if (X < 0 || X > 180) {
                warn("GRADI DA :  0 a  180", txtinput, noticeTitle);
            } else {
                const Real R = roundFixed(X * 3.14159 / 180, 4);
                lblout->setText(" CORRISPONDENTI A RADIANTI : " + formatGeneral(R));
            }
        } else {
            if (X < 0 || X > 3.14159) {
                warn("RADIANTI DA :  0 a  3,1415", txtinput, noticeTitle);
            } else {
                const Real D = roundPattern(X * 180 / 3.14159, "#0.###");
                lblout->setText(" CORRISPONDENTI A GRADI : " + formatGeneral(D));
            }
        }
        // After a refused value too: the result of the last accepted one stays in view.
        lblout->show();
    }

    Label* Label1 = label("Label1",
                          "NEL CALCOLO DELLE ANTENNE E'  SPESSO NECESSARIO EFFETTUARE LA TRASFORMAZIONE DA GRADI IN "
                          "RADIANTI E VICEVERSA",
                          {240, 180, 5760, 600});
    Label* Label2 = label("Label2", "DA 0 A 180 GRADI   E  DA 0 A 3,14159 RADIANTI", {240, 900, 5760, 255});
    Frame* Frame1 = frame("Frame1", " Opzioni ", {240, 1320, 3720, 1140});
    OptionGroup& Option1 = options("Option1",
                                   {{0, direction[0].option, {180, 330, 3360, 315}},
                                    {1, direction[1].option, {180, 720, 3360, 315}}},
                                   Frame1);
    Label* lblinput = label("lblinput", QString(), {240, 2760, 1740, 255});
    TextBox* txtinput = textBox("txtinput", {2040, 2700, 1560, 315});
    Label* Label3 = label("Label3", "PER SEPARARE I DECIMALI USARE IL PUNTO", {240, 3180, 4800, 255});
    Label* lblout = resultLabel("lblout", {240, 3600, 5760, 375});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {4560, 4200, 1440, 450});
};

REGISTER_WINDOW("frmradianti", frmradianti)
