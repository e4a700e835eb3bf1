#pragma once
// A button by CALCOLA that offers another view of the results just shown (RISPOSTA, SMITH), made
// and placed by CalcWindow::offerButton. It is enabled while the window has given it something to
// open and disabled again when the results are emptied; what it opens is worked out inside its own
// Click, so that a fault there is that Click's message.

#include "controls.h"

#include <functional>

class OfferButton : public Button {
public:
    explicit OfferButton(QWidget* parent);

    void offer(std::function<void()> open);
    void withdraw();

private:
    std::function<void()> open_;
};
