#pragma once
// Driving the real windows by the names of their controls, as a user at the keyboard would: open
// a window, type into a field one character at a time, click, choose, read. The scenario runner,
// the robustness sweep and the command line (app/cli.h) all work the windows through this one
// implementation. Nothing here waits for a user: message boxes are recorded and answered by the
// caller's rules, file dialogs and the printer are the caller's to replace.

#include "common/messages.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

class CalcWindow;
class QLineEdit;
class QObject;
class QWidget;

struct RecordedMessage {
    QString text;
    QString title;
    MessageIcon icon;
};

QString iconName(MessageIcon icon);

// A stand-in for the message boxes that records every message and answers questions from a list.
class RecordingMessages : public MessageSink {
public:
    RecordingMessages();
    ~RecordingMessages() override;
    MessageAnswer show(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                       MessageButtons buttons) override;

    std::deque<RecordedMessage> messages;
    std::deque<bool> answers;   // replies to the next questions: true for Yes
    bool answerWhenNone = false; // the reply once the list is used up (counted as unanswered)
    int unansweredQuestions = 0;
    void clear();
};

// Call before creating the QApplication: the offscreen platform unless a display is asked for,
// and the offscreen platform's remarks about raising and fixed sizes kept quiet.
void useHeadlessPlatform();
// Presses and releases a key in a control, as the keyboard would.
void sendKey(QWidget* target, int key, const QString& text);
// Selects all the text of a field, then types the new text one character at a time (an empty text
// deletes the selection), letting events settle after each character. Stops if the field goes away.
// afterEachKey, when given, runs after each key has settled.
void typeText(QLineEdit* field, const QString& text, const std::function<void()>& afterEachKey = {});
// Every window closed, then a fresh main window on screen: the start of a test.
CalcWindow* freshMainWindow();
// Lets deferred deletions and pending events run, as the event loop would between two user actions.
void settle();

// What a control shows: a field's text, a label's or a button's caption, a combo's current text,
// a list's chosen item, a frame's title, a window's title.
QString captionOf(QObject* o);
// The items of a combo or a list; nullopt for another control.
std::optional<QStringList> itemsOf(QObject* o);

// A step that could not be done: what it needed, and what it found.
struct DriveFailure {
    QString expected;
    QString found;
};
using DriveResult = std::optional<DriveFailure>;

// The window being worked and the steps on its controls. Controls are looked up by name in the
// current window only (a window opened over it is not one of its controls).
class WindowDriver {
public:
    CalcWindow* current() const;
    // Makes a window current, activating it as a click on it would.
    void makeCurrent(CalcWindow* window);

    DriveResult findControl(const QString& name, QObject** found);
    DriveResult findWidget(const QString& name, QWidget** found);
    // Fails when a modal window other than this one waits for the user.
    DriveResult notBlocked(QWidget* window);
    // Fails when the control is hidden, disabled or behind a modal window.
    DriveResult usable(QWidget* control, const QString& name);
    // The control by its name, found and usable.
    DriveResult findUsable(const QString& name, QWidget** found);
    // A combo or a list by its name, usable, with its items.
    DriveResult findItems(const QString& name, QWidget** found, QStringList* items);

    // Chooses a menu entry of the main window by its captions; the window it opens becomes current.
    DriveResult menu(const QStringList& path);
    // Opens a window as its menu entry does (modeless when no entry opens it); it becomes current.
    DriveResult open(const QString& form);
    // Makes an open window current.
    DriveResult in(const QString& form);

    // Gives a field (or an editable combo) the focus and types the text one character at a time.
    DriveResult type(const QString& name, const QString& text);
    // Sets a field's text at once, as a handler would.
    DriveResult set(const QString& name, const QString& text);
    // Clicks a button, an option, a label or a picture; with an item, clicks that item of a list.
    DriveResult click(const QString& name, const std::optional<QString>& item = std::nullopt);
    // Selects an item of a combo or a list, by its text or by its number (from 0).
    DriveResult choose(const QString& name, const QString& item);
    DriveResult choose(const QString& name, int index);
    DriveResult focus(const QString& name);
    // Presses a named key (Up, Down, Tab, Return, Escape, ...) or one character in the control.
    DriveResult key(const QString& name, const QString& keyName);
    // One control of a row of inputs: a field gets the text typed, a combo or list has the item
    // with that text chosen (an editable combo too when it holds such an item), a control without
    // a text is clicked.
    DriveResult enter(const QString& name, const std::optional<QString>& text);

private:
    QPointer<CalcWindow> current_;
};
