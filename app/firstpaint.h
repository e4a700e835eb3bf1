#pragma once
// The main window's first paint: what waits for it, and start-up timing.
//
// With VELSARINO_QUIT_AFTER_FIRST_PAINT=1 in the environment, or the option
// --quit-after-first-paint, the program ends as soon as its main window has been painted once.
// The benchmark under bench/ starts the real program this way; nothing changes without it.

#include <functional>

class QApplication;
class QWidget;

// True when the environment variable or the option asks for it.
bool quitAfterFirstPaintRequested(int argc, char* argv[]);

// Quits the application right after the first paint of window: the painting in progress is
// completed, then the event loop ends with exit code 0 before it runs anything else.
void quitAfterFirstPaint(QWidget* window);

// Runs step once, as soon as the event loop is free after the first paint of window: work the
// window does not need to show itself waits there instead of delaying its first appearance.
void afterFirstPaint(QWidget* window, std::function<void()> step);
