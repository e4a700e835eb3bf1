#pragma once
// What the high-pass and the low-pass RF filter windows share: the pi and the T cell to choose from
// by a click on its picture, the two fields that appear beside the chosen one, the results and the
// buttons. Each window has its own constants and ways of writing the values.

#include "common/calcwindow.h"
#include "common/real.h"
#include "common/twoport.h"

#include <optional>

class FilterCellWindow : public CalcWindow {
protected:
    struct Texts {
        QString piPicture;      // resources of the two pictures
        QString tPicture;
        QString piCaption;
        QString tCaption;
        QString frequency;
        QString impedance;
        QString note;
        QString close;          // empty: a picture button
        CalcWindow::Placement piCaptionAt; // where the caption of the left picture stands
        QString piSketch;       // what each picture shows, for the screen reader
        QString tSketch;
    };
    FilterCellWindow(const QString& title, const Texts& texts);

    void load() override;

    bool piChosen() const { return !Image1->isHidden(); }
    // Frequency (MHz) and impedance (ohm), or nothing after the missing-data message (or silently,
    // for a negative product); the result labels are placed and shown when the values are good.
    std::optional<std::pair<Real, Real>> inputs();
    void showResults(const QString& inductance, const QString& capacitance);

    // The cell as built from the values shown: microhenry and picofarad in, henry and farad out.
    virtual twoport::Ladder cell(Real henry, Real farad) const = 0;

private:
    virtual void calcola() = 0;
    void choose(bool pi);

    CalcWindow::Placement piCaptionAt_;
    // The data of the calculation under way, until its results are shown.
    std::pair<Real, Real> pending_;

protected:
    Picture* Image1;
    Label* lblpigreco;
    Picture* Image2;
    Label* lblT;
    Label* lblistruzione;
    Label* lblfrequenza;
    TextBox* txtfrequenza;
    Label* lblimpedenza;
    TextBox* txtimpedenza;
    Button* cmdcalcola;
    Button* cmdbobine;
    Button* cmdesci;
    Label* lblinduttanza;
    Label* lblcapacità;
    Label* lblnota;
    OfferButton* cmdrisposta;
};
