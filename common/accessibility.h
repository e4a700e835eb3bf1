#pragma once
// What a screen reader is told of a window, and the keyboard's way through it. The window states
// nothing of this by hand but its exceptions:
//
// - Each field (text field, combo, list) is named by its caption: the label on its row to its
//   left, else the one right above it, found from where the window placed them; the name is the
//   caption's text without its trailing ":" and blanks, and it follows the caption's text as the
//   window changes it. Where that guess is wrong the window states the pair itself with
//   statePair(); a field with no caption at all gets its name from the window with nameField().
// - A button showing only a picture is named by its tooltip, a close button without one "ESCI".
// - A drawing or a picture is named "Schema: " and the window's title unless the window describes
//   it itself (setAccessibleName with a few Italian words).
// - Results and values on drawings (reachable labels) come after the window's own controls in the
//   order of Tab, top to bottom, then left to right; before them the pictures and labels that react
//   to clicks and that their window lets Tab reach (Qt::TabFocus). An empty result is no stop. A
//   result is read with its full text and described by its caption; its text can be selected from
//   the keyboard while it has the focus.
// - Return presses a focused button as Space does; Space and Return click a focused picture
//   (common/controls.h).
// - When a calculation writes its results the focus stays where it is; the control holding it
//   gets as its description the first result, with its caption, so that the screen reader says it.

#include <QList>
#include <QString>

class QLabel;
class QWidget;

namespace accessibility {

// A result or a value on a drawing: reached by Tab while it holds text (set by the window base).
enum class Reach { No, Result, Value };
void setReachable(QLabel* label, Reach reach);
bool isReachable(const QWidget* w);
// A close button, named "ESCI" where it shows only a picture and has no tooltip.
void markCloseButton(QWidget* button);
// A label's text changed: the name of its field, or its Tab stop and the announcement (below).
void followText(QLabel* label);

// Names the controls of a window and orders its Tab stops: when it is built and each time it shows
// (the fields then take their captions again; the rest is done once).
void prepareWindow(QWidget* window);

// The window states which label is a field's caption.
void statePair(QWidget* field, QLabel* caption);

// A field with no caption of its own (or beside a label that is not its caption): the window names it.
void nameField(QWidget* field, const QString& name);

// A field's caption: the one stated, else the one the geometry gives it; nullptr for a field the
// window named itself or that has none.
QLabel* captionOf(const QWidget* control);
// A caption's text as a name: without trailing ":" and blanks.
QString nameFromCaption(const QString& caption);

// The results and values of a window in the order Tab reaches them, empty and hidden ones included.
QList<QLabel*> resultsInOrder(QWidget* window);

// A result's text changed: the window's announcement follows once the handler is done.
void resultWritten(QLabel* result);
// What the focused control is told now: the first result shown, with its caption; empty when none.
QString announcement(QWidget* window);

} // namespace accessibility
