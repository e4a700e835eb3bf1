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
// Watches the whole application: the first paint of the window or of any of its controls ends the
// program once the painting in progress is complete.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == window_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    bool seen_ = false;
};
} // namespace

void quitAfterFirstPaint(QWidget* window)
{
    qApp->installEventFilter(new FirstPaintWatch(window));
}
