#pragma once
// What the windows of a three-element circuit share: four fields with their captions, a sketch of
// the circuit, the buttons, and result rows under the sketch that every typed character clears.

#include "network.h"
#include "partswindow.h"

#include "common/real.h"
#include "common/response.h"

#include <array>
#include <optional>

class ThreeElementWindow : public PartsWindow {
protected:
    ThreeElementWindow(const QString& title, const std::array<Field, 4>& fields, std::vector<network::Branch> circuit,
                       bool coilButton);

    // The four fields read in tab order. A zero product brings the missing-data message with the
    // focus in the first field; a negative one stops silently, unless the window refuses it too.
    enum class Negative { Silent, Missing };
    std::optional<std::array<Real, 4>> inputs(Negative negative = Negative::Silent);

    // A result row under the sketch (0 the first); every Change of a field empties it.
    Label* resultRow(const QString& name, int row);
    // A label of the window standing on the sketch, over the given part.
    Label* partLabel(const QString& name, const QString& caption, int branch, int part);

    // RISPOSTA by CALCOLA, for a window that can draw its circuit's response: disabled until
    // offerResponse, and again whenever the results are emptied.
    OfferButton* responseButton();

    Drawing* Picture1 = nullptr;

private:
    void clearResults() override;

    std::vector<network::Branch> circuit_;
    std::vector<Label*> results_;
    int resultsTop_ = 0;
    OfferButton* response_ = nullptr;
};
