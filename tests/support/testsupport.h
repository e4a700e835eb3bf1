#pragma once
// What the test programs share: a headless application with clock-free timers. The stand-in for
// the message boxes, typing and settling come with the window driver (app/driver.h).

#include "app/driver.h"

#include <QString>
#include <QStringList>

class QApplication;
class QWidget;

// After creating it: Italian Qt texts, the program's look, timers that run only when fired.
void prepareTestApplication(QApplication& app);
// Everything of a window the user could see change: place, size, focus, and each control's text,
// visibility and state (a field's cursor and selection, an option's choice), for comparing a window
// before and after something that must leave it alone.
QStringList windowState(const QWidget* window);
