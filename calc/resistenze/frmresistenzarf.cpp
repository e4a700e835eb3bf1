// Resistance of a straight copper or aluminium wire at radio frequency, where the skin effect
// confines the current to a thin layer under the surface.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

class frmresistenzarf : public CalcWindow {
public:
    frmresistenzarf() : CalcWindow(" RESISTENZA OHMICA IN ALTA FREQUENZA")
    {
        setFontStyle(Label2, 9, true);
        Option1.onClick([this](int) { lblohm->setText(QString()); });
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real d = readNumber(txtdiametro->text());  // mm
        const Real l = readNumber(txtlunghezza->text()); // metres
        const Real f = readNumber(txtfrequenza->text()); // MHz
        if (f * l * d <= 0) {
            warn(missingData, txtdiametro);
            return;
        }
        // Ohm per metre: the skin depth shrinks as 1/√f, and aluminium conducts 1.56 times worse.
        Real r;
        if (Option1.selected() == 1)
            r = 1.56 * sqrt(f) * 0.0083 / d;
        else
            r = sqrt(f) * 0.0083 / d;
        const Real R = l * r;
        lblohm->setText("LA RESISTENZA OHMICA E' " + formatFixed(R, 4) + "  OHM");
    }

    Frame* Frame1 = frame("Frame1", " Tipo di Conduttore ", {240, 180, 2640, 1380});
    OptionGroup& Option1 = options("Option1",
                                   {{0, "R A M E", {180, 360, 2280, 390}},
                                    {1, "A L L U M I N I O", {180, 840, 2280, 390}}},
                                   Frame1);
    // Labels take no focus: the array is declared at once, its two captions beside their fields.
    ControlArray<Label>& lblinput = labels("lblinput",
                                           {{0, "Diametro del conduttore in mm.", {3120, 300, 3300, 285}},
                                            {1, "Frequenza in MHz", {3120, 1260, 3300, 285}}});
    TextBox* txtdiametro = textBox("txtdiametro", {6480, 240, 1200, 345});
    Label* Label1 = label("Label1", "Lunghezza del conduttore in metri", {3120, 780, 3300, 285});
    TextBox* txtlunghezza = textBox("txtlunghezza", {6480, 720, 1200, 345});
    TextBox* txtfrequenza = textBox("txtfrequenza", {6480, 1200, 1200, 345});
    Label* Label2 = label("Label2", "IL CONDUTTORE DEVE ESSERE STESO E NON ARROTOLATO", {240, 1800, 7440, 285});
    Label* lblohm = resultLabel("lblohm", {240, 2280, 7440, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 2880, 2400, 480});
    Button* cmnesci = closeButton("cmnesci", "E S C I", {5280, 2880, 2400, 480});
};

REGISTER_WINDOW("frmresistenzarf", frmresistenzarf)
