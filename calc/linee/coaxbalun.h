#pragma once
// The 1:1 balun made of pieces of coaxial cable, a quarter wave long (and, in the second form,
// three quarters): the window both forms share. The length follows every keystroke in the
// frequency field; the cable type sets the velocity factor.

#include "common/calcwindow.h"
#include "common/coaxdrawing.h"
#include "common/numbers.h"
#include "common/schematic.h"

#include <QPainter>

class CoaxBalunWindow : public CalcWindow {
public:
    enum class Form { TwoQuarters, QuarterAndThreeQuarters };

    CoaxBalunWindow(const QString& title, Form form, const QString& note);

private:
    void cableChosen();
    void compute();
    static void paint(QPainter& p, Form form);

    Form form_;
    Real vf; // 0 until a cable type is chosen

protected:
    // Tab order: the cable type first, so that opening the window chooses the first one.
    Frame* Frame1 = frame("Frame1", " TIPO DI SPEZZONE", {5280, 1320, 3240, 1080});
    OptionGroup& Option1 = options("Option1",
                                   {{0, "50 OHM fatt.vel. 0.66", {180, 300, 2880, 300}},
                                    {1, "75 OHM fatt.vel. 0.8", {180, 660, 2880, 300}}},
                                   Frame1);
    Label* Label1 = label("Label1", "FREQUENZA in MHz", {5280, 2640, 1800, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {7140, 2595, 1380, 315});
    Drawing* Picture1;
    Label* Label2;
    Label* Label3;
    Label* Label4;
    Label* Label5;
    Label* lbllunghezza;
    Label* lbllunghezza1 = nullptr;
    Label* Label6;
    Button* cmdchiamacavi;
    Button* cdmesci;
};
