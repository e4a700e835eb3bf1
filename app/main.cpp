#include "cli.h"
#include "firstpaint.h"
#include "startup.h"

#include "common/calcwindow.h"
#include "common/pictureicon.h"
#include "common/windowmanager.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // A look at the arguments only: the desktop start pays nothing else for the command line.
    if (wantsCommandLine(argc, argv))
        return runCommandLine(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velsarino"));
    // Lets the desktop match the windows to the menu entry and its icon (on Wayland by this name).
    QApplication::setDesktopFileName(QStringLiteral("org.example.velsarino"));
    prepareApplication(app);
    CalcWindow* main = createMainWindow();
    // Nothing the window needs to show itself: ready a moment after its first paint. The icon is
    // drawn from its SVG at every size the desktop asks for when it is set.
    afterFirstPaint(main, [&app] {
        loadQtTexts(app);
        QApplication::setWindowIcon(pictureIcon(QStringLiteral(":/assets/velsarino.svg")));
    });
    if (quitAfterFirstPaintRequested(argc, argv))
        quitAfterFirstPaint(main);
    WindowManager::instance().show(main, ShowAs::Modeless, nullptr);
    return app.exec();
}
