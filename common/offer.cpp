#include "offer.h"

OfferButton::OfferButton(QWidget* parent) : Button(parent)
{
    setEnabled(false);
    onClick([this] {
        // A copy: what it opens may empty the results, and with them the offer.
        if (const std::function<void()> open = open_)
            open();
    });
}

void OfferButton::offer(std::function<void()> open)
{
    open_ = std::move(open);
    setEnabled(true);
}

void OfferButton::withdraw()
{
    open_ = nullptr;
    setEnabled(false);
}
