#pragma once
// What the two audio RC windows share: the frequency field, clamped into its range and written
// back, and the value labels of the capacitors and resistors that each window places on its sketch.

#include "common/calcwindow.h"
#include "common/real.h"
#include "common/response.h"

#include <vector>

class RcFilterWindow : public CalcWindow {
protected:
    RcFilterWindow(const QString& title, const QString& caption, const QString& range, Twips fieldAt);

    // A value label on the sketch, with its design letter until the first change of the field.
    Label* capacitorLabel(const QString& name, Twips at, QWidget* sketch);
    Label* resistorLabel(const QString& name, Twips at, QWidget* sketch);

    // RISPOSTA, for a window that can draw its cells: disabled until values are shown and again
    // when they are emptied. The cells come from the values as shown, in farad and ohm.
    OfferButton* responseButton();
    virtual std::vector<ResponseRequest::Trace> cells(Real farad, Real ohm) const
    {
        (void)farad;
        (void)ohm;
        return {};
    }
    // A notch: its centre is found and marked instead of a cut-off.
    virtual bool notch() const { return false; }

    Label* lblf;
    TextBox* txtfrequenza;
    Label* Label2;
    Button* cmdcalcola;
    Button* cmdesci;

private:
    void calcola();
    void clearValues();

    std::vector<Label*> capacitors_;
    std::vector<Label*> resistors_;
    OfferButton* response_ = nullptr;
};
