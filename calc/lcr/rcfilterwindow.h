#pragma once
// What the two audio RC windows share: the frequency field, clamped into its range and written
// back, and the value labels of the capacitors and resistors that each window places on its sketch.

#include "common/calcwindow.h"
#include "common/real.h"

#include <vector>

class RcFilterWindow : public CalcWindow {
protected:
    RcFilterWindow(const QString& title, const QString& caption, const QString& range, Twips fieldAt);

    // A value label on the sketch, with its design letter until the first change of the field.
    Label* capacitorLabel(const QString& name, Twips at, QWidget* sketch);
    Label* resistorLabel(const QString& name, Twips at, QWidget* sketch);

    Label* lblf;
    TextBox* txtfrequenza;
    Label* Label2;
    Button* cmdcalcola;
    Button* cmdesci;

private:
    void calcola();
    void clearValues();
    Label* valueOnSketch(const QString& name, const QString& letter, Twips at, QWidget* sketch);

    std::vector<Label*> capacitors_;
    std::vector<Label*> resistors_;
};
