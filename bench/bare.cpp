// The yardstick of the start-up figures: a Qt 6 Widgets program and nothing else, a main window
// with a menu bar and a line of text, ending after its first paint when asked like velsarino.

#include "app/firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Qt"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Esci"), &app, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Aiuto"));
    window.setCentralWidget(new QLabel(QStringLiteral("Qt 6")));
    window.resize(400, 300);
    if (quitAfterFirstPaintRequested(argc, argv))
        quitAfterFirstPaint(&window);
    window.show();
    return app.exec();
}
