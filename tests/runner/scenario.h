#pragma once
// Drives the real windows from scenario files: the notebook pages of tests/scenarios/.

#include "tests/support/testsupport.h"

#include <QPointer>
#include <QStringList>

#include <deque>
#include <optional>

class CalcWindow;
class QObject;
class QWidget;

class ScenarioRunner {
public:
    ScenarioRunner();
    // Runs one file; failures are printed as they happen.
    void runFile(const QString& path);
    // For tests that look at a window after some steps: starts a case, runs the lines (split as
    // in a file) and leaves the windows open until closeCase(). False when a line did not hold
    // (printed as in a file).
    bool runOpenCase(const QString& name, const QList<QStringList>& lines);
    // One more line in that case.
    bool runStep(const QStringList& words);
    CalcWindow* currentWindow() const;
    // Ends that case; messages the steps met are dropped.
    void closeCase();
    int passed() const { return passed_; }
    int failed() const { return failed_; }

private:
    using Failure = DriveFailure;

    void startCase(const QString& name, int line);
    void endCase();
    void fail(int line, const QString& expected, const QString& found);
    // Runs one command line; returns a failure when the line does not hold.
    std::optional<Failure> execute(const QStringList& words, int line);

    // What the next file dialog (open, save or the PDF of printing) gets: a path, or nothing for
    // cancel; with no answer waiting, cancel.
    QString answerFileDialog();

    RecordingMessages messages_;
    std::deque<std::optional<QString>> fileAnswers_; // from `file` lines, in order; nothing: cancel
    WindowDriver driver_;
    bool quitRequested_ = false;
    QString file_;
    QString caseName_;
    int caseLine_ = 0;
    bool inCase_ = false;
    bool caseFailed_ = false;
    int passed_ = 0;
    int failed_ = 0;
};

// Splits a scenario line into words: bare words, and texts between double quotes (\" a quote,
// \\ a backslash), the quotes removed. A quoted word keeps a leading marker so that "#1" and #1
// stay apart. Returns nullopt when a quote is not closed.
std::optional<QStringList> splitScenarioLine(const QString& line);
bool isQuoted(const QString& word);
QString unquoted(const QString& word);

// The first `valid` line of a window's own scenario file in `folder`, each input {name} or
// {name, text}; empty without one.
QList<QStringList> firstValidRow(const QString& folder, const QString& form);
// Fills the window with such a row as the user would (fields typed key by key, items chosen,
// options and buttons clicked) and presses CALCOLA where it has one. Stops if the window closes.
void fillValidRow(const QPointer<CalcWindow>& window, const QList<QStringList>& row);
// Opens a window as its menu entry does (the main window for FRMVELSARINO) and lets it settle.
CalcWindow* openAsMenuDoes(const QString& form);

