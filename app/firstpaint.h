#pragma once
// Start-up timing: with VELSARINO_QUIT_AFTER_FIRST_PAINT=1 in the environment, or the option
// --quit-after-first-paint, the program ends as soon as its main window has been painted once.
// The benchmark under bench/ starts the real program this way; nothing changes without it.

class QApplication;
class QWidget;

// True when the environment variable or the option asks for it.
bool quitAfterFirstPaintRequested(int argc, char* argv[]);

// Quits the application right after the first paint of window (the paint event returns, then the
// event loop ends with exit code 0).
void quitAfterFirstPaint(QWidget* window);
