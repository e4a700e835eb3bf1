#include "firstpaint.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>

bool quitAfterFirstPaintRequested(int argc, char* argv[])
{
    const char* env = std::getenv("VELSARINO_QUIT_AFTER_FIRST_PAINT");
    if (env && *env && std::strcmp(env, "0") != 0)
        return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--quit-after-first-paint") == 0)
            return true;
    return false;
}

namespace {
// Watches the whole application until the first paint of the window or of any of its controls,
// then runs its step (during that paint) and goes away.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* window, std::function<void()> step)
        : QObject(window), window_(window), step_(std::move(step))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && step_ && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == window_) {
            qApp->removeEventFilter(this);
            std::function<void()> step = std::move(step_);
            step_ = nullptr;
            deleteLater();
            step();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    std::function<void()> step_;
};
} // namespace

void quitAfterFirstPaint(QWidget* window)
{
    // Asked during the paint, the exit takes effect once the event loop regains control: after the
    // painting and its flush, before anything posted meanwhile.
    new FirstPaintWatch(window, [] { QApplication::exit(0); });
}

void afterFirstPaint(QWidget* window, std::function<void()> step)
{
    new FirstPaintWatch(window, [window, step = std::move(step)] {
        QTimer::singleShot(0, window, step);
    });
}
