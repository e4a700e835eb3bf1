// The robustness sweep: one window at a time against hostile input, driven so that the calculations
// are reached. The window is filled with a row of inputs it accepts (the `valid` line of its own
// scenario file); then each hostile text goes into one field while the others stay valid, under
// every option, and every button is pressed. Keys, timers, list items and, for the main window,
// every menu entry get their turn, under Italian and English settings.
//
// A step fails when the program shows a non-finite number, a message whose text or title no
// scenario expects, a result label cut short, a result left on screen by a keystroke that met an
// arithmetic fault (the results must read as the window shows them at opening under the same
// choices), or when the window vanishes; a step that makes no progress for a while ends the run
// naming the window and the step. At the end the sweep prints,
// for each window, how many steps ended with computed results and how many distinct messages it
// reached; a window with fields or a calculate button that never computed fails.
//
//     velsarino-sweep [--scenarios DIR] [FORM...]      (FRMVELSARINO sweeps the main window's menu)
//
// A result cut short while hostile texts are in the fields is only noted, since a value of 1E300
// outgrows any box; VELSARINO_SWEEP_STRICT_LABELS=1 makes it a failure too. The watchdog waits
// VELSARINO_SWEEP_STEP_SECONDS (60) for a step; VELSARINO_SWEEP_VERBOSE=1 lists the messages met.

#include "app/startup.h"
#include "common/calcwindow.h"
#include "common/handlers.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/windowmanager.h"
#include "tests/runner/scenario.h"
#include "tests/support/testsupport.h"

#include "app/menutree.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTextStream>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>

#ifndef VELSARINO_SCENARIO_DIR
#define VELSARINO_SCENARIO_DIR "tests/scenarios"
#endif

namespace {
const QString mainForm = QStringLiteral("FRMVELSARINO");
const FaultKind faultKinds[] = {FaultKind::DivisionByZero, FaultKind::Overflow, FaultKind::InvalidOperation,
                                FaultKind::Conversion, FaultKind::Focus};

QStringList hostileTexts()
{
    return {
        QString(), QStringLiteral("-"), QStringLiteral("."), QStringLiteral("0"), QStringLiteral("-1"),
        QStringLiteral("1e308"), QStringLiteral("1e-308"), QStringLiteral("&HFFFF"), QStringLiteral("abc"),
        QStringLiteral("9999999999999999999"), QStringLiteral("3,5"),
        // Beyond the largest double, and the smallest one above zero.
        QStringLiteral("1E309"), QStringLiteral("4.9E-324"), QStringLiteral("1E300"),
        // 310 nines, typed one key at a time: every prefix is a value, the last ones overflow.
        QString(310, QLatin1Char('9')),
    };
}

QString shownText(const QString& text)
{
    return text.size() > 20 ? QStringLiteral("%1 nines").arg(text.size()) : QStringLiteral("\"%1\"").arg(text);
}

void print(const QString& text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// ---------------------------------------------------------------------------------------------
// The watchdog: a step that makes no progress for a while ends the run with its name.

class Watchdog {
public:
    explicit Watchdog(int seconds) : seconds_(seconds), thread_([this] { watch(); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void step(const QString& form, const QString& what)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        form_ = form.toStdString();
        what_ = what.toStdString();
        since_ = std::chrono::steady_clock::now();
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!done_) {
            wake_.wait_for(lock, std::chrono::seconds(1));
            if (done_ || form_.empty())
                continue;
            const auto idle = std::chrono::steady_clock::now() - since_;
            if (idle > std::chrono::seconds(seconds_)) {
                std::fprintf(stdout, "FAIL %s: hung at step %s (no progress for %d s)\n", form_.c_str(),
                             what_.c_str(), seconds_);
                std::fflush(stdout);
                std::_Exit(3);
            }
        }
    }

    int seconds_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::string form_;
    std::string what_;
    std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
    std::thread thread_;
};

// ---------------------------------------------------------------------------------------------
// What the scenario files say: the messages a user may meet, and each window's valid row.

struct KnownMessages {
    QSet<QString> texts;
    QSet<QString> titles;
};

QList<QStringList> scenarioLines(const QString& path)
{
    QList<QStringList> lines;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (const std::optional<QStringList> words = splitScenarioLine(line); words && !words->isEmpty())
            lines << *words;
    }
    return lines;
}

KnownMessages knownMessages(const QString& dir)
{
    KnownMessages known;
    for (const QString& name : QDir(dir).entryList({QStringLiteral("*.txt")}, QDir::Files))
        for (const QStringList& words : scenarioLines(QDir(dir).filePath(name)))
            if (words.at(0) == QLatin1String("expect-message") && words.size() >= 3) {
                known.texts << unquoted(words.at(1));
                known.titles << unquoted(words.at(2));
            }
    for (FaultKind kind : faultKinds)
        known.texts << HandlerContext::faultMessage(kind);
    known.titles << HandlerContext::faultTitle();
    return known;
}

struct ValidInput {
    QString control;
    std::optional<QString> text;
};

// The first `valid` line of the window's own scenario file; empty when it has none.
QList<ValidInput> validRow(const QString& dir, const QString& form)
{
    QList<ValidInput> row;
    for (const QStringList& words : scenarioLines(QDir(dir).filePath(form + QStringLiteral(".txt")))) {
        if (words.at(0) != QLatin1String("valid"))
            continue;
        for (int i = 1; i < words.size(); ++i) {
            ValidInput input{words.at(i), std::nullopt};
            if (i + 1 < words.size() && isQuoted(words.at(i + 1)))
                input.text = unquoted(words.at(++i));
            row << input;
        }
        break;
    }
    return row;
}

// ---------------------------------------------------------------------------------------------
// One window's sweep.

struct Figures {
    int steps = 0;
    int computed = 0;
    QSet<QString> messages;
    int problems = 0;
    int cutLabels = 0;
    bool calculates = false;
    int keystrokeFaults = 0; // keystrokes that met an arithmetic fault
    int putBack = 0;         // ... of them with results of an earlier input on screen just before
};

// Marks the steps that run with hostile texts in the fields.
class HostileSteps {
public:
    explicit HostileSteps(bool& flag) : flag_(flag) { flag_ = true; }
    ~HostileSteps() { flag_ = false; }
    HostileSteps(const HostileSteps&) = delete;
    HostileSteps& operator=(const HostileSteps&) = delete;

private:
    bool& flag_;
};

class WindowSweep {
public:
    WindowSweep(QString form, QList<ValidInput> row, const KnownMessages& known, RecordingMessages& messages,
                Watchdog& watchdog, bool strictLabels)
        : form_(std::move(form)), row_(std::move(row)), known_(known), messages_(messages), watchdog_(watchdog),
          strictLabels_(strictLabels)
    {
    }

    Figures run()
    {
        if (form_ == mainForm) {
            RegionalSettings::use(RegionalSettings::italian());
            sweepMenu();
            return figures_;
        }
        const int internalBefore = HandlerContext::internalErrors();
        for (const bool english : {false, true}) {
            RegionalSettings::use(english ? RegionalSettings::english() : RegionalSettings::italian());
            pass_ = english ? QStringLiteral("en") : QStringLiteral("it");
            rememberOpeningStates();
            if (!open())
                break;
            everyControl();
            copyCheck();
            if (!open())
                break;
            oneFieldAtATime();
            if (!english) {
                if (!open())
                    break;
                everyFieldAtOnce();
            }
        }
        if (HandlerContext::internalErrors() > internalBefore)
            problem(QStringLiteral("%1 internal error(s) that were not arithmetic faults")
                        .arg(HandlerContext::internalErrors() - internalBefore));
        closeWithItsButton();
        if (figures_.calculates && row_.isEmpty())
            problem(QStringLiteral("has fields or a calculate button, and its scenario file gives no valid line"));
        else if (figures_.calculates && figures_.computed == 0)
            problem(QStringLiteral("has fields or a calculate button, yet no step computed a result"));
        RegionalSettings::use(RegionalSettings::italian());
        return figures_;
    }

private:
    // Ctrl+Shift+C gives the window's title on the first line, every line ended.
    void copyCheck()
    {
        if (!window_)
            return;
        QGuiApplication::clipboard()->clear();
        window_->activateWindow(); // a shortcut of the window works where the user works: in it
        settle();
        QTest::keyClick(window_, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        settle();
        const QString copied = QGuiApplication::clipboard()->text();
        if (!copied.startsWith(window_->windowTitle() + QLatin1Char('\n')) || !copied.endsWith(QLatin1Char('\n')))
            problem(QStringLiteral("[%1] Ctrl+Shift+C copied \"%2\"").arg(pass_, copied.left(200)));
    }

    void problem(const QString& text)
    {
        ++figures_.problems;
        print(QStringLiteral("FAIL %1: %2").arg(form_, text));
    }

    // -- finding controls ---------------------------------------------------------------------

    template <typename T> QList<T*> own() const
    {
        QList<T*> found;
        if (!window_)
            return found;
        for (T* c : window_->findChildren<T*>()) {
            if constexpr (std::is_base_of_v<QWidget, T>) {
                if (c->window() == window_)
                    found << c;
            } else {
                // A timer belongs to the nearest window above it.
                QObject* up = c->parent();
                while (up && !qobject_cast<CalcWindow*>(up))
                    up = up->parent();
                if (up == window_)
                    found << c;
            }
        }
        return found;
    }
    bool usable(QWidget* w) const { return w && window_ && w->isVisibleTo(window_) && w->isEnabled(); }

    QObject* control(const QString& name) const
    {
        if (!window_)
            return nullptr;
        for (QObject* o : window_->findChildren<QObject*>(name)) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->window() == window_)
                return o;
        }
        return nullptr;
    }

    QLineEdit* editOf(QWidget* field) const
    {
        if (auto* combo = qobject_cast<QComboBox*>(field))
            return combo->lineEdit();
        return qobject_cast<QLineEdit*>(field);
    }

    // Fields a user types into: text boxes and editable combos, usable now.
    QList<QPointer<QWidget>> fields() const
    {
        QList<QPointer<QWidget>> found;
        for (TextBox* t : own<TextBox>())
            if (usable(t) && !t->isReadOnly())
                found << t;
        for (Combo* c : own<Combo>())
            if (usable(c) && c->isEditable())
                found << c;
        return found;
    }
    QList<QPointer<Button>> actionButtons() const
    {
        QList<QPointer<Button>> found;
        for (Button* b : own<Button>())
            if (b->role() == Button::Role::Action)
                found << b;
        return found;
    }

    // -- the state of results ------------------------------------------------------------------

    // Result labels, values on drawings and fields, as a user reads them; the field being typed
    // into does not count.
    std::map<QObject*, QString> results(QWidget* typedInto) const
    {
        std::map<QObject*, QString> texts;
        for (Label* l : own<Label>())
            if (l->hasResultLook() || l->isFitting())
                texts[l] = l->isVisibleTo(window_) ? l->text() : QString();
        for (QLineEdit* e : own<QLineEdit>())
            if (e != editOf(typedInto) && e != typedInto)
                texts[e] = e->isVisibleTo(window_) ? e->text() : QString();
        return texts;
    }

    static bool computedSomething(const std::map<QObject*, QString>& before, const std::map<QObject*, QString>& after)
    {
        for (const auto& [object, text] : after) {
            if (text.trimmed().isEmpty())
                continue;
            const auto it = before.find(object);
            if (it == before.end() || it->second != text)
                return true;
        }
        return false;
    }

    // -- the opening state -----------------------------------------------------------------------

    // A result label or a value on a drawing, as the user sees it: its text, and whether it is shown.
    struct ResultState {
        QString text;
        bool shown = true;
        bool operator==(const ResultState&) const = default;
    };
    using ResultStates = std::map<QString, ResultState>;

    ResultStates resultStates() const
    {
        ResultStates states;
        for (Label* l : own<Label>())
            if (l->hasResultLook() || l->isFitting())
                states[l->objectName()] = {l->text(), !l->isHidden()};
        return states;
    }

    // The choices the window stands in: its selected options, combo items and list rows.
    QString selectionKey() const
    {
        QStringList parts{pass_};
        for (OptionButton* o : own<OptionButton>())
            if (o->isChecked())
                parts << o->objectName();
        for (QComboBox* c : own<QComboBox>())
            parts << QStringLiteral("%1#%2").arg(c->objectName()).arg(c->currentIndex());
        for (QListWidget* l : own<QListWidget>())
            parts << QStringLiteral("%1#%2").arg(l->objectName()).arg(l->currentRow());
        return parts.join(QLatin1Char(' '));
    }

    // A fresh window with the choices of the valid row made and no field typed into.
    bool openUntyped()
    {
        watchdog_.step(form_, QStringLiteral("[%1] opening untyped").arg(pass_));
        CalcWindow* main = freshMainWindow();
        window_ = WindowManager::instance().open(form_, menuShowing(form_).value_or(ShowAs::Modeless), main);
        settle();
        for (const ValidInput& input : row_) {
            auto* w = qobject_cast<QWidget*>(control(input.control));
            if (auto* option = qobject_cast<OptionButton*>(w)) {
                chooseOption(option);
            } else if (input.text) {
                auto* combo = qobject_cast<QComboBox*>(w);
                if (combo && combo->findText(*input.text) >= 0)
                    chooseItem(combo, combo->findText(*input.text));
                else if (auto* list = qobject_cast<QListWidget*>(w))
                    for (int i = 0; i < list->count(); ++i)
                        if (list->item(i)->text() == *input.text)
                            chooseItem(list, i);
            }
            settle();
        }
        messages_.clear();
        return window_ != nullptr;
    }

    // What the window shows at opening under each choice the fields are swept with: the results a
    // keystroke that meets a fault must leave on screen.
    void rememberOpeningStates()
    {
        if (!openUntyped())
            return;
        QStringList states{QString()};
        for (OptionButton* o : own<OptionButton>())
            states << o->objectName();
        for (const QString& state : states) {
            if (!state.isEmpty()) {
                if (!openUntyped())
                    return;
                chooseOption(qobject_cast<OptionButton*>(control(state)));
                settle();
                messages_.clear();
            }
            if (window_)
                openingStates_[selectionKey()] = resultStates();
        }
        WindowManager::instance().closeAll();
        settle();
        window_ = nullptr;
    }

    static bool isFaultMessage(const RecordedMessage& m)
    {
        if (m.title != HandlerContext::faultTitle())
            return false;
        for (FaultKind kind : faultKinds)
            if (m.text == HandlerContext::faultMessage(kind))
                return true;
        return false;
    }

    // After one key: if it met an arithmetic fault, every result reads as at opening.
    void checkAfterKey(QWidget* field, const QString& typed, std::size_t& messagesSeen, ResultStates& beforeKey)
    {
        if (!window_)
            return;
        bool fault = false;
        for (std::size_t i = messagesSeen; i < messages_.messages.size(); ++i)
            fault = fault || isFaultMessage(messages_.messages.at(i));
        messagesSeen = messages_.messages.size();
        const ResultStates now = resultStates();
        const ResultStates before = std::exchange(beforeKey, now);
        if (!fault)
            return;
        const auto opening = openingStates_.find(selectionKey());
        if (opening == openingStates_.end())
            return; // choices the window was not opened with
        ++figures_.keystrokeFaults;
        if (before != opening->second)
            ++figures_.putBack;
        for (const auto& [name, state] : now) {
            const auto expected = opening->second.find(name);
            if (expected == opening->second.end() || expected->second == state || faultReported_.contains(name))
                continue;
            faultReported_ << name;
            const QString choices = selectionKey().section(QLatin1Char(' '), 1);
            const QString where = QStringLiteral("[%1] typing %2 in %3%4, at \"%5\"")
                                      .arg(pass_, shownText(typed), field ? field->objectName() : QString(),
                                           choices.isEmpty() ? QString() : QStringLiteral(" with %1").arg(choices),
                                           field ? editOf(field)->text() : QString());
            if (expected->second.shown != state.shown)
                problem(QStringLiteral("after a fault while %1, %2 is %3 where the window opens with it %4")
                            .arg(where, name, state.shown ? QStringLiteral("shown") : QStringLiteral("hidden"),
                                 expected->second.shown ? QStringLiteral("shown") : QStringLiteral("hidden")));
            else
                problem(QStringLiteral("after a fault while %1, %2 reads \"%3\" where the window opens with \"%4\"")
                            .arg(where, name, state.text, expected->second.text));
        }
    }

    // -- one step -------------------------------------------------------------------------------

    // Runs one user action and checks what it left. Returns false once the window is gone.
    bool step(const QString& what, const std::function<void()>& action, QWidget* typedInto = nullptr)
    {
        if (!window_)
            return false;
        const QString name = QStringLiteral("[%1] %2").arg(pass_, what);
        watchdog_.step(form_, name);
        const std::map<QObject*, QString> before = results(typedInto);
        const QList<CalcWindow*> openBefore = WindowManager::instance().openWindows();
        action();
        settle();
        ++figures_.steps;
        // A window whose button leads to another closes itself as it opens that one: a hand-over.
        bool handedOver = false;
        for (CalcWindow* w : WindowManager::instance().openWindows())
            handedOver = handedOver || !openBefore.contains(w);

        const bool quiet = messages_.messages.empty();
        for (const RecordedMessage& m : messages_.messages) {
            figures_.messages << QStringLiteral("%1 / %2").arg(m.title, m.text);
            const bool known = known_.texts.contains(m.text) && known_.titles.contains(m.title) && !looksNonFinite(m.text);
            if (!known && !unknownReported_.contains(m.title + QLatin1Char('\n') + m.text)) {
                unknownReported_ << m.title + QLatin1Char('\n') + m.text;
                problem(QStringLiteral("after %1, an unknown message \"%2\" titled \"%3\"").arg(name, m.text, m.title));
            }
        }
        messages_.clear();

        // Every window on screen, including those the step opened, shows only finite numbers.
        for (CalcWindow* w : WindowManager::instance().openWindows())
            checkTexts(w, name);
        closeOthers();

        if ((!window_ || !window_->isVisible()) && handedOver) {
            std::printf("note %s: handed over to another window after %s\n", qPrintable(form_), qPrintable(name));
            window_ = nullptr;
            return false;
        }
        if (!window_ || !window_->isVisible()) {
            problem(QStringLiteral("the window closed after %1, not by its exit button").arg(name));
            window_ = nullptr;
            return false;
        }
        checkLabels(name);
        if (quiet && computedSomething(before, results(typedInto)))
            ++figures_.computed;
        return true;
    }

    void checkTexts(CalcWindow* w, const QString& after)
    {
        for (QWidget* c : w->findChildren<QWidget*>()) {
            QString text;
            if (auto* l = qobject_cast<QLabel*>(c))
                text = l->text();
            else if (auto* e = qobject_cast<QLineEdit*>(c))
                text = e->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(c))
                text = b->text();
            else if (auto* combo = qobject_cast<QComboBox*>(c))
                text = combo->currentText();
            // Each wrong text once: it stays on screen for the steps that follow.
            if (looksNonFinite(text) && !nonFiniteReported_.contains(c->objectName() + text)) {
                nonFiniteReported_ << c->objectName() + text;
                problem(QStringLiteral("after %1, %2 in %3 shows %4").arg(after, c->objectName(), w->formName(), text));
            }
        }
    }

    void checkLabels(const QString& after)
    {
        for (Label* l : own<Label>()) {
            if (!l->isFitting() || !l->isVisibleTo(window_) || l->text().isEmpty())
                continue;
            if (l->painted().fit != Label::Fit::Elided)
                continue;
            ++figures_.cutLabels;
            if (cutReported_.contains(l->objectName()))
                continue;
            cutReported_ << l->objectName();
            const QString text = QStringLiteral("after %1, %2 is cut: \"%3\" (%4 characters)")
                                     .arg(after, l->objectName(), l->painted().text)
                                     .arg(l->text().size());
            // With valid inputs a result must always read whole; a hostile value may outgrow any box.
            if (strictLabels_ || !hostile_)
                problem(text);
            else
                print(QStringLiteral("note %1: %2").arg(form_, text));
        }
    }

    // Windows a step opened (a coil calculator, a modal helper) are closed again.
    void closeOthers()
    {
        WindowManager& manager = WindowManager::instance();
        for (CalcWindow* w : manager.openWindows())
            if (w != window_ && w != manager.mainWindow())
                w->close();
        settle();
    }

    // -- the user's actions ---------------------------------------------------------------------

    void focus(QWidget* w)
    {
        if (usable(w))
            HandlerContext::run([&] { window_->focusTo(w); });
    }

    void typeInto(QWidget* field, const QString& text)
    {
        if (!usable(field))
            return;
        focus(field);
        std::size_t messagesSeen = messages_.messages.size();
        ResultStates beforeKey = resultStates();
        if (QLineEdit* edit = editOf(field))
            typeText(edit, text, [&] { checkAfterKey(field, text, messagesSeen, beforeKey); });
    }

    // Selects an option as the mouse does: the focus first, which selects it.
    void chooseOption(OptionButton* option)
    {
        if (!usable(option))
            return;
        focus(option);
        if (option && !option->isChecked())
            option->click();
    }

    void chooseItem(QWidget* w, int index)
    {
        if (!usable(w))
            return;
        focus(w);
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            combo->setCurrentIndex(index);
            emit combo->activated(index);
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            list->setCurrentRow(index);
        }
    }

    void click(QWidget* w)
    {
        if (!usable(w))
            return;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->focusPolicy() & Qt::ClickFocus)
                focus(b);
            QPointer<QAbstractButton> alive(b);
            if (alive)
                alive->click();
        } else if (auto* l = qobject_cast<Label*>(w)) {
            l->click();
        } else if (auto* p = qobject_cast<Picture*>(w)) {
            p->click();
        }
    }

    // Applies one input of the valid row; a field that already holds its text is left alone.
    void apply(const ValidInput& input, bool always)
    {
        QObject* o = control(input.control);
        if (!o) {
            problem(QStringLiteral("its valid row names %1, which is not one of its controls").arg(input.control));
            return;
        }
        auto* w = qobject_cast<QWidget*>(o);
        if (!input.text) {
            if (auto* option = qobject_cast<OptionButton*>(w))
                chooseOption(option);
            else
                click(w);
            return;
        }
        auto* combo = qobject_cast<QComboBox*>(w);
        if (combo && (!combo->isEditable() || combo->findText(*input.text) >= 0)) {
            const int index = combo->findText(*input.text);
            if (always || combo->currentIndex() != index || combo->currentText() != *input.text)
                chooseItem(combo, index);
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            int index = -1;
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->text() == *input.text)
                    index = i;
            if (always || list->currentRow() != index)
                chooseItem(list, index);
        } else if (QLineEdit* edit = editOf(w)) {
            if (always || edit->text() != *input.text)
                typeInto(w, *input.text);
        }
    }

    // A fresh main window and this window on it, filled with the valid row.
    bool open()
    {
        WindowManager& manager = WindowManager::instance();
        watchdog_.step(form_, QStringLiteral("[%1] opening").arg(pass_));
        CalcWindow* main = freshMainWindow();
        messages_.clear();
        window_ = manager.open(form_, menuShowing(form_).value_or(ShowAs::Modeless), main);
        settle();
        if (!window_) {
            problem(QStringLiteral("does not open"));
            return false;
        }
        if (!messages_.messages.empty())
            step(QStringLiteral("opening"), [] {});
        for (const ValidInput& input : row_)
            if (!step(QStringLiteral("valid row: %1").arg(input.control), [&] { apply(input, true); }))
                return false;
        if (!fields().isEmpty())
            figures_.calculates = true;
        for (Button* b : actionButtons())
            if (b->text().contains(QLatin1String("CALCOLA"), Qt::CaseInsensitive))
                figures_.calculates = true;
        return true;
    }

    bool restore(const QString& why)
    {
        return step(QStringLiteral("valid row again (%1)").arg(why), [&] {
            for (const ValidInput& input : row_)
                if (window_)
                    apply(input, false);
        });
    }

    bool pressButtons(const QString& state)
    {
        for (const QPointer<Button>& b : actionButtons())
            if (!step(QStringLiteral("pressing %1%2").arg(b ? b->objectName() : QString(), state), [&] { click(b); }))
                return false;
        return true;
    }

    bool fireTimers(const QString& state)
    {
        for (Timer* t : own<Timer>()) {
            const QPointer<Timer> alive(t);
            if (!step(QStringLiteral("firing %1%2").arg(t->objectName(), state), [&] {
                    for (int i = 0; i < 3 && alive; ++i)
                        alive->fire();
                }))
                return false;
        }
        return true;
    }

    // With the valid row: every button, label, picture, timer, option, list item and key.
    void everyControl()
    {
        if (!pressButtons(QString()))
            return;
        QList<QPointer<QWidget>> clickable;
        for (Label* l : own<Label>())
            clickable << l;
        for (Picture* p : own<Picture>())
            clickable << p;
        for (const QPointer<QWidget>& c : clickable)
            if (!step(QStringLiteral("clicking %1").arg(c ? c->objectName() : QString()), [&] { click(c); }))
                return;
        if (!fireTimers(QString()))
            return;

        QList<QPointer<OptionButton>> options;
        for (OptionButton* o : own<OptionButton>())
            options << o;
        for (const QPointer<OptionButton>& o : options) {
            const QString name = o ? o->objectName() : QString();
            if (!restore(QStringLiteral("before %1").arg(name)) ||
                !step(QStringLiteral("choosing %1").arg(name), [&] { chooseOption(o); }) ||
                !pressButtons(QStringLiteral(" with %1 chosen").arg(name)) || !fireTimers(QStringLiteral(" with %1 chosen").arg(name)))
                return;
        }

        QList<QPointer<QWidget>> lists;
        for (QComboBox* c : own<QComboBox>())
            lists << c;
        for (QListWidget* l : own<QListWidget>())
            lists << l;
        for (const QPointer<QWidget>& list : lists) {
            const QString name = list ? list->objectName() : QString();
            auto count = [&] {
                if (auto* c = qobject_cast<QComboBox*>(list.data()))
                    return c->count();
                if (auto* l = qobject_cast<QListWidget*>(list.data()))
                    return l->count();
                return 0;
            };
            for (int i = 0; list && i < count(); ++i) {
                const QString state = QStringLiteral("item %1 of %2").arg(i).arg(name);
                if (!step(QStringLiteral("choosing ") + state, [&] { chooseItem(list, i); }) ||
                    !pressButtons(QStringLiteral(" with ") + state))
                    return;
            }
            if (!restore(QStringLiteral("after the items of %1").arg(name)))
                return;
        }

        // The keys a user moves and confirms with.
        QList<QPointer<QWidget>> keyed = fields();
        for (const QPointer<OptionButton>& o : options)
            keyed << o.data();
        for (const QPointer<QWidget>& list : lists)
            keyed << list;
        const std::pair<int, const char*> keys[] = {
            {Qt::Key_Up, "Up"}, {Qt::Key_Down, "Down"}, {Qt::Key_Tab, "Tab"}, {Qt::Key_Return, "Return"}};
        for (const QPointer<QWidget>& c : keyed)
            for (const auto& [key, keyName] : keys) {
                const QString name = c ? c->objectName() : QString();
                if (!restore(QStringLiteral("before %1 in %2").arg(QLatin1String(keyName), name)) ||
                    !step(QStringLiteral("key %1 in %2").arg(QLatin1String(keyName), name), [&, key = key] {
                        if (!usable(c))
                            return;
                        focus(c);
                        const QString text = key == Qt::Key_Tab ? QStringLiteral("\t")
                                             : key == Qt::Key_Return ? QStringLiteral("\r")
                                                                     : QString();
                        if (c)
                            sendKey(c, key, text);
                    }))
                    return;
            }
    }

    // Each hostile text in one field, the others valid, under the valid row's choices and under
    // each other option; then every button.
    void oneFieldAtATime()
    {
        const HostileSteps hostile(hostile_);
        QList<QPointer<OptionButton>> states{nullptr};
        for (OptionButton* o : own<OptionButton>())
            states << o;
        for (int i = 0; i < states.size(); ++i) {
            const QPointer<OptionButton> state = states.at(i);
            if (i > 0 && !state)
                continue; // an option that went away
            const QString stateName = state ? QStringLiteral(" with %1 chosen").arg(state->objectName()) : QString();
            if (!restore(QStringLiteral("for the fields%1").arg(stateName)))
                return;
            if (state && !step(QStringLiteral("choosing %1").arg(state->objectName()), [&] { chooseOption(state); }))
                return;
            const QList<QPointer<QWidget>> targets = fields();
            for (const QPointer<QWidget>& field : targets)
                for (const QString& hostile : hostileTexts()) {
                    if (!field)
                        break;
                    // The long run of nines, one key at a time, is typed under the valid row's
                    // choices only: the short overflowing texts reach every option.
                    if (state && hostile.size() > 20)
                        continue;
                    const QString what = QStringLiteral("typing %1 in %2%3").arg(shownText(hostile), field->objectName(), stateName);
                    if (!restore(QStringLiteral("before ") + what))
                        return;
                    if (state && !state->isChecked() && !step(QStringLiteral("choosing %1").arg(state->objectName()), [&] { chooseOption(state); }))
                        return;
                    if (!step(what, [&] { typeInto(field, hostile); }, field) || !fireTimers(QStringLiteral(" after ") + what) ||
                        !pressButtons(QStringLiteral(" after ") + what))
                        return;
                }
        }
    }

    // The same hostile text in every field at once; then every button, label and picture, and each
    // option with the buttons.
    void everyFieldAtOnce()
    {
        const HostileSteps hostile(hostile_);
        if (fields().isEmpty())
            return;
        for (const QString& hostile : hostileTexts()) {
            const QString state = QStringLiteral(" with %1 in every field").arg(shownText(hostile));
            const QList<QPointer<QWidget>> targets = fields();
            for (const QPointer<QWidget>& field : targets)
                if (field && !step(QStringLiteral("typing %1 in %2 with every field so").arg(shownText(hostile), field->objectName()),
                                   [&] { typeInto(field, hostile); }, field))
                    return;
            if (!pressButtons(state))
                return;
            QList<QPointer<QWidget>> clickable;
            for (Label* l : own<Label>())
                clickable << l;
            for (Picture* p : own<Picture>())
                clickable << p;
            for (const QPointer<QWidget>& c : clickable)
                if (!step(QStringLiteral("clicking %1%2").arg(c ? c->objectName() : QString(), state), [&] { click(c); }))
                    return;
            QList<QPointer<OptionButton>> options;
            for (OptionButton* o : own<OptionButton>())
                options << o;
            for (const QPointer<OptionButton>& o : options)
                if (!step(QStringLiteral("choosing %1%2").arg(o ? o->objectName() : QString(), state), [&] { chooseOption(o); }) ||
                    !pressButtons(QStringLiteral(" with %1 chosen%2").arg(o ? o->objectName() : QString(), state)))
                    return;
        }
    }

    void closeWithItsButton()
    {
        if (!window_)
            return;
        watchdog_.step(form_, QStringLiteral("closing"));
        Button* close = nullptr;
        for (Button* b : own<Button>())
            if (b->role() == Button::Role::Close)
                close = b;
        if (usable(close))
            close->click();
        else
            window_->close();
        settle();
        messages_.clear();
        if (WindowManager::instance().find(form_))
            problem(QStringLiteral("still open after its close button"));
        WindowManager::instance().closeAll();
        settle();
    }

    // The main window: every menu entry once, and its timer.
    void sweepMenu()
    {
        pass_ = QStringLiteral("it");
        watchdog_.step(form_, QStringLiteral("opening"));
        window_ = freshMainWindow();
        fillMenus(window_->menuBar());
        messages_.clear();
        std::function<void(QMenu*, const QString&)> walk;
        QList<std::pair<QString, QPointer<QAction>>> entries;
        walk = [&](QMenu* menu, const QString& path) {
            for (QAction* a : menu->actions()) {
                const QString caption = path + a->text().remove(QLatin1Char('&'));
                if (a->menu())
                    walk(a->menu(), caption + QStringLiteral(" > "));
                else if (!a->isSeparator())
                    entries << std::pair(caption, QPointer<QAction>(a));
            }
        };
        if (auto* bar = window_->findChild<QMenuBar*>()) {
            for (QAction* a : bar->actions()) {
                const QString caption = a->text().remove(QLatin1Char('&'));
                if (a->menu())
                    walk(a->menu(), caption + QStringLiteral(" > "));
                else
                    entries << std::pair(caption, QPointer<QAction>(a));
            }
        }
        for (const auto& [caption, action] : entries)
            if (!step(QStringLiteral("menu %1").arg(caption), [&] {
                    if (action && action->isEnabled())
                        action->trigger();
                }))
                return;
        for (Label* l : own<Label>())
            if (!step(QStringLiteral("clicking %1").arg(l->objectName()), [&] { click(l); }))
                return;
        if (!fireTimers(QString()))
            return;
        WindowManager::instance().closeAll();
        settle();
    }

    QString form_;
    QList<ValidInput> row_;
    const KnownMessages& known_;
    RecordingMessages& messages_;
    Watchdog& watchdog_;
    bool strictLabels_;
    bool hostile_ = false; // hostile texts are in the fields
    QPointer<CalcWindow> window_;
    QString pass_ = QStringLiteral("it");
    Figures figures_;
    QSet<QString> cutReported_;
    QSet<QString> nonFiniteReported_;
    QSet<QString> unknownReported_;
    QSet<QString> faultReported_;
    std::map<QString, ResultStates> openingStates_; // by selectionKey()
};
} // namespace

int main(int argc, char* argv[])
{
    useHeadlessPlatform();
    QApplication app(argc, argv);
    prepareTestApplication(app);
    RegionalSettings::use(RegionalSettings::italian());
    RecordingMessages messages;
    WindowManager::instance().setQuitHandler([] {});

    QStringList arguments = QApplication::arguments().mid(1);
    QString scenarioDir = QString::fromUtf8(VELSARINO_SCENARIO_DIR);
    if (arguments.size() >= 2 && arguments.at(0) == QLatin1String("--scenarios")) {
        scenarioDir = arguments.at(1);
        arguments = arguments.mid(2);
    }
    QStringList forms = arguments;
    if (forms.isEmpty())
        forms = QStringList{mainForm} + WindowRegistry::forms();

    const KnownMessages known = knownMessages(scenarioDir);
    const bool strictLabels = qEnvironmentVariableIsSet("VELSARINO_SWEEP_STRICT_LABELS");
    const int stepSeconds = qEnvironmentVariableIsSet("VELSARINO_SWEEP_STEP_SECONDS")
                                ? qEnvironmentVariableIntValue("VELSARINO_SWEEP_STEP_SECONDS")
                                : 60;
    Watchdog watchdog(stepSeconds);

    int problems = 0;
    for (const QString& form : forms) {
        if (form != mainForm && !WindowRegistry::contains(form)) {
            print(QStringLiteral("FAIL %1: no such window").arg(form));
            ++problems;
            continue;
        }
        QElapsedTimer clock;
        clock.start();
        WindowSweep sweep(form, validRow(scenarioDir, form), known, messages, watchdog, strictLabels);
        const Figures f = sweep.run();
        problems += f.problems;
        print(QStringLiteral("%1: %2 steps, %3 with computed results, %4 distinct message(s), %5 cut label paint(s), "
                             "%6 problem(s), %7 ms")
                  .arg(form)
                  .arg(f.steps)
                  .arg(f.computed)
                  .arg(f.messages.size())
                  .arg(f.cutLabels)
                  .arg(f.problems)
                  .arg(clock.elapsed()));
        if (f.putBack > 0)
            print(QStringLiteral("note %1: %2 keystroke(s) met a fault, %3 of them with results of an earlier input "
                                 "on screen just before")
                      .arg(form)
                      .arg(f.keystrokeFaults)
                      .arg(f.putBack));
        if (qEnvironmentVariableIsSet("VELSARINO_SWEEP_VERBOSE"))
            for (const QString& m : f.messages)
                print(QStringLiteral("  message: %1").arg(m));
    }
    print(QStringLiteral("%1 window(s) swept, %2 problem(s)").arg(forms.size()).arg(problems));
    return problems > 0 ? 1 : 0;
}
