#include "screenplace.h"

#include "calcwindow.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
QSize screenTwips(const CalcWindow& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {twips(screen->geometry().width()), twips(screen->geometry().height())};
}

// A window without a size of its own gets it now, so that its width is known before it is shown.
void sizeBeforePlacing(CalcWindow& window)
{
    if (!window.hasFixedSize())
        window.fitToContents();
}
} // namespace

void centreHorizontally(CalcWindow& window, int topTwips)
{
    sizeBeforePlacing(window);
    window.moveTwips((screenTwips(window).width() - window.widthTwips()) / 2, topTwips);
}

void centreOnScreen(CalcWindow& window)
{
    sizeBeforePlacing(window);
    const QSize screen = screenTwips(window);
    window.moveTwips((screen.width() - window.widthTwips()) / 2, (screen.height() - window.heightTwips()) / 2);
}
