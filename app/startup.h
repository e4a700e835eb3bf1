#pragma once
// What every program of the project does before its first window: the look and the font of the
// windows, the regional number settings.

class QApplication;
class CalcWindow;

void prepareApplication(QApplication& app);

// Italian texts for Qt's own buttons and menus (Yes/No/OK, a field's context menu). The main
// window shows none of them, so the program loads them once it is on screen; a second call does
// nothing.
void loadQtTexts(QApplication& app);

// The main window FRMVELSARINO, created and loaded; the caller shows it.
CalcWindow* createMainWindow();
