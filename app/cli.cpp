#include "cli.h"

#include "driver.h"
#include "menutree.h"
#include "startup.h"

#include "common/calcwindow.h"
#include "common/csv.h"
#include "common/controls.h"
#include "common/numbers.h"
#include "common/printing.h"
#include "common/registry.h"
#include "common/savefile.h"
#include "common/windowmanager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace {

enum ExitStatus { Done = 0, MessageRaised = 1, UsageError = 2, TimedOut = 3 };

const char* const helpText = R"(Usage:
  velsarino                          the desktop program
  velsarino --list                   every window: form name, title, menu path (tab-separated)
  velsarino --describe FORM          its inputs, option groups, combos and lists, buttons, results
  velsarino --calc FORM [NAME=TEXT | NAME | NAME=#N | GROUP=N]... [--press BUTTON]...
                                     one case: types each TEXT into field NAME one character at a
                                     time, clicks a bare NAME (an option, a button, a picture, a
                                     label), chooses item N (from 0) or the item TEXT of a combo or
                                     list, clicks option N of a group (Option1=2 for Option1(2)),
                                     presses each BUTTON in order, then prints every label and
                                     field whose text differs from the freshly opened window's (or
                                     that the window brought into view): name<TAB>text, top to
                                     bottom, left to right
  velsarino --calc FORM --batch FILE.csv
                                     one case a row, each from a freshly opened window: the header
                                     names the controls, a column --press lists buttons separated
                                     by blanks; writes the input CSV with one column per result and
                                     a column messaggi (UTF-8 with byte-order mark)

Options:
  --format text|json   output as text (the default) or JSON
  --settings it|en     the regional settings results are written with (default: the user's)
  --answer yes|no      the reply to the windows' questions (default no)
  --timeout S          the time limit of one case in seconds (default 10)
  --help               this text

Numbers are typed with "." as the decimal point, as in the windows; a comma ends the number, so a
batch cell of a text field holding one is refused. No window appears: print buttons find no
printer and file dialogs are cancelled, each reported as a message. A message a window shows is
written to standard error as FORM: TITLE: TEXT.

Exit status: 0 done; 1 a case raised a message; 2 a usage error; 3 a case ran past its time limit.
)";

void writeOut(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void writeErr(const QString& text)
{
    const QByteArray bytes = (text + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

// A usage error: one line saying what is wrong, and the way out.
struct Usage {
    QString text;
};

int distance(const QString& a, const QString& b)
{
    const QString x = a.toLower(), y = b.toLower();
    std::vector<int> row(size_t(y.size()) + 1);
    for (size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (int i = 1; i <= x.size(); ++i) {
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= y.size(); ++j) {
            const int above = row[size_t(j)];
            row[size_t(j)] = std::min({above + 1, row[size_t(j) - 1] + 1, diagonal + (x.at(i - 1) == y.at(j - 1) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

// "nearest: a, b, c": the valid names closest to what was written.
QString nearest(const QString& wrong, QStringList valid)
{
    valid.removeDuplicates();
    std::stable_sort(valid.begin(), valid.end(), [&](const QString& a, const QString& b) {
        return distance(wrong, a) < distance(wrong, b);
    });
    if (valid.isEmpty())
        return QStringLiteral("none is valid here");
    return QStringLiteral("nearest: ") + valid.mid(0, 3).join(QStringLiteral(", "));
}

QString quotedText(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// A caption as the user reads it: "&CALCOLA" shows CALCOLA, "&&" one ampersand.
QString withoutMnemonic(QString caption)
{
    caption.replace(QLatin1String("&&"), QString(QChar(0x1)));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QChar(0x1), QLatin1Char('&'));
}

// ---------------------------------------------------------------------------------------------
// What was asked

struct Step {
    QString name;
    std::optional<QString> text; // none: a click
};

struct Options {
    enum class Mode { Help, List, Describe, Calc } mode = Mode::Help;
    QString form;
    QList<Step> steps;
    QStringList presses;
    QString batch;
    bool json = false;
    std::optional<bool> italian;
    bool answerYes = false;
    double timeout = 10;
};

Options parse(const QStringList& args)
{
    Options o;
    bool modeGiven = false;
    auto setMode = [&](Options::Mode mode, const QString& option) {
        if (modeGiven)
            throw Usage{QStringLiteral("%1 cannot be combined with another of --list, --describe, --calc, --help").arg(option)};
        modeGiven = true;
        o.mode = mode;
    };
    for (int i = 0; i < args.size(); ++i) {
        QString arg = args.at(i);
        std::optional<QString> attached;
        if (arg.startsWith(QLatin1String("--")) && arg.contains(QLatin1Char('='))) {
            attached = arg.section(QLatin1Char('='), 1);
            arg = arg.section(QLatin1Char('='), 0, 0);
        }
        auto value = [&]() -> QString {
            if (attached)
                return *attached;
            if (i + 1 >= args.size())
                throw Usage{QStringLiteral("%1 needs a value").arg(arg)};
            return args.at(++i);
        };
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            setMode(Options::Mode::Help, arg);
        } else if (arg == QLatin1String("--list")) {
            setMode(Options::Mode::List, arg);
        } else if (arg == QLatin1String("--describe")) {
            setMode(Options::Mode::Describe, arg);
            o.form = value();
        } else if (arg == QLatin1String("--calc")) {
            setMode(Options::Mode::Calc, arg);
            o.form = value();
        } else if (arg == QLatin1String("--press")) {
            o.presses << value();
        } else if (arg == QLatin1String("--batch")) {
            o.batch = value();
        } else if (arg == QLatin1String("--format")) {
            const QString v = value();
            if (v != QLatin1String("json") && v != QLatin1String("text"))
                throw Usage{QStringLiteral("--format %1: text or json").arg(v)};
            o.json = v == QLatin1String("json");
        } else if (arg == QLatin1String("--settings")) {
            const QString v = value();
            if (v != QLatin1String("it") && v != QLatin1String("en"))
                throw Usage{QStringLiteral("--settings %1: it or en").arg(v)};
            o.italian = v == QLatin1String("it");
        } else if (arg == QLatin1String("--answer")) {
            const QString v = value();
            if (v != QLatin1String("yes") && v != QLatin1String("no"))
                throw Usage{QStringLiteral("--answer %1: yes or no").arg(v)};
            o.answerYes = v == QLatin1String("yes");
        } else if (arg == QLatin1String("--timeout")) {
            const QString v = value();
            bool ok = false;
            o.timeout = v.toDouble(&ok);
            if (!ok || o.timeout <= 0)
                throw Usage{QStringLiteral("--timeout %1: a number of seconds above 0").arg(v)};
        } else if (arg.startsWith(QLatin1Char('-'))) {
            throw Usage{QStringLiteral("unknown option %1 (%2)")
                            .arg(arg, nearest(arg, {QStringLiteral("--list"), QStringLiteral("--describe"),
                                                    QStringLiteral("--calc"), QStringLiteral("--press"),
                                                    QStringLiteral("--batch"), QStringLiteral("--format"),
                                                    QStringLiteral("--settings"), QStringLiteral("--answer"),
                                                    QStringLiteral("--timeout"), QStringLiteral("--help")}))};
        } else if (o.mode == Options::Mode::Calc) {
            const qsizetype equals = arg.indexOf(QLatin1Char('='));
            if (equals == 0)
                throw Usage{QStringLiteral("%1: a control name before =").arg(arg)};
            o.steps << (equals < 0 ? Step{arg, std::nullopt} : Step{arg.left(equals), arg.mid(equals + 1)});
        } else {
            throw Usage{QStringLiteral("%1: inputs come after --calc FORM").arg(arg)};
        }
    }
    if (!modeGiven)
        throw Usage{QStringLiteral("one of --list, --describe FORM, --calc FORM or --help is needed")};
    if (o.mode != Options::Mode::Calc && (!o.steps.isEmpty() || !o.presses.isEmpty() || !o.batch.isEmpty()))
        throw Usage{QStringLiteral("inputs, --press and --batch go with --calc FORM")};
    if (!o.batch.isEmpty() && (!o.steps.isEmpty() || !o.presses.isEmpty()))
        throw Usage{QStringLiteral("with --batch the inputs and the buttons come from the file's columns")};
    return o;
}

// ---------------------------------------------------------------------------------------------
// The watchdog: a case that runs past its time limit ends the program with what was done.

class Watchdog {
public:
    explicit Watchdog(double seconds) : limit_(std::chrono::duration<double>(seconds))
    {
        thread_ = std::thread([this] { watch(); });
    }
    ~Watchdog()
    {
        stop_ = true;
        thread_.join();
    }
    void startCase(const QString& what)
    {
        std::lock_guard lock(mutex_);
        case_ = what;
        done_.clear();
        started_ = std::chrono::steady_clock::now();
        running_ = true;
    }
    void did(const QString& step)
    {
        std::lock_guard lock(mutex_);
        done_ << step;
    }
    void endCase()
    {
        std::lock_guard lock(mutex_);
        running_ = false;
    }
    // Held while a finished case is written, so that the end never cuts a line in two.
    std::mutex& output() { return output_; }

private:
    void watch()
    {
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::lock_guard lock(mutex_);
            if (!running_ || std::chrono::steady_clock::now() - started_ < limit_)
                continue;
            std::lock_guard out(output_);
            std::fflush(stdout);
            writeErr(QStringLiteral("velsarino: %1 ran past its time limit of %2 s; done: %3")
                         .arg(case_)
                         .arg(limit_.count())
                         .arg(done_.isEmpty() ? QStringLiteral("nothing") : done_.join(QStringLiteral(", "))));
            std::_Exit(TimedOut);
        }
    }
    std::chrono::duration<double> limit_;
    std::thread thread_;
    std::mutex mutex_;
    std::mutex output_;
    QString case_;
    QStringList done_;
    std::chrono::steady_clock::time_point started_;
    bool running_ = false;
    std::atomic<bool> stop_ = false;
};

// ---------------------------------------------------------------------------------------------
// The windows

// Nobody sees the windows here: their painting, pure drawing that changes no text, is left out.
class NoPainting : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Paint; }
};

// Whether a control belongs to the window itself: named, and not inside another window or a
// control's own parts (a combo's field).
bool isOwnControl(QWidget* w, CalcWindow* window)
{
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || w->window() != window)
        return false;
    return !qobject_cast<QComboBox*>(w->parentWidget());
}

// The window's controls in reading order: top to bottom, then left to right, in window coordinates.
QList<QWidget*> controlsInReadingOrder(CalcWindow* window)
{
    QList<QWidget*> controls;
    std::map<QWidget*, QPoint> at;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (isOwnControl(w, window)) {
            controls << w;
            at[w] = w->mapTo(window, QPoint(0, 0));
        }
    std::stable_sort(controls.begin(), controls.end(), [&](QWidget* a, QWidget* b) {
        const QPoint pa = at[a], pb = at[b];
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return controls;
}

QStringList controlNames(CalcWindow* window)
{
    QStringList names;
    for (QWidget* w : controlsInReadingOrder(window))
        names << w->objectName();
    return names;
}

// The controls whose text is a result: labels and fields, combos and lists (their choice).
bool showsText(QWidget* w)
{
    return qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w);
}

// A label that shows a result: with the result look, a value written on a drawing (in the values'
// colour; a caption on a drawing is none), or a plain label empty at opening (a label drawn as a
// line is none).
bool isResultLabel(QWidget* w)
{
    auto* label = dynamic_cast<Label*>(w);
    if (!label || label->frameShape() == QFrame::HLine || label->frameShape() == QFrame::VLine)
        return false;
    if (label->hasResultLook())
        return true;
    if (label->isFitting())
        return foreColor(label) == drawingValueColor;
    return label->text().isEmpty();
}

using Texts = std::map<QString, QString>;

Texts textsOf(CalcWindow* window)
{
    Texts texts;
    for (QWidget* w : controlsInReadingOrder(window))
        if (showsText(w))
            texts[w->objectName()] = captionOf(w);
    return texts;
}

// One case run on a freshly opened window.
struct CaseResult {
    QList<std::pair<QString, std::optional<QString>>> inputs;
    QList<std::pair<QString, QString>> results;
    QList<RecordedMessage> messages;
};

class Session {
public:
    explicit Session(const Options& options) : options_(options), watchdog_(options.timeout)
    {
        messages_.answerWhenNone = options.answerYes;
        WindowManager::instance().setQuitHandler([] {});
        // Nothing may wait for a user or reach a printer: both are refused and said so.
        setSaveFileChooser([this](QWidget*, const QString&, const QString&) { return refusedFile(); });
        setOpenFileChooser([this](QWidget*, const QString&) { return refusedFile(); });
        printing::setDestination({[this] {
                                      note(printing::printTitle, QStringLiteral("no printer on the command line"));
                                      return false;
                                  },
                                  [this](QWidget*, const QString&) { return refusedFile(); },
                                  [](const QImage&, const QString&) { return false; }});
    }

    ~Session()
    {
        WindowManager::instance().closeAll();
        settle();
    }

    const Options& options() const { return options_; }
    Watchdog& watchdog() { return watchdog_; }

    // A fresh window of the form, current in the driver.
    CalcWindow* openFresh(const QString& form)
    {
        WindowManager::instance().closeAll();
        settle();
        messages_.clear();
        if (auto f = driver_.open(form))
            throw Usage{f->expected + QStringLiteral(": ") + f->found};
        if (!driver_.current())
            throw Usage{QStringLiteral("%1 could not be opened").arg(form)};
        return driver_.current();
    }

    // Checks that the window has a control of each name before anything is typed.
    void checkNames(const QStringList& names)
    {
        CalcWindow* window = driver_.current();
        const QStringList valid = controlNames(window);
        for (const QString& name : names)
            if (!valid.contains(name) && name != window->objectName() && !isOptionGroup(name))
                throw Usage{QStringLiteral("%1 has no control %2 (%3)").arg(window->formName(), name, nearest(name, valid))};
    }

    // Whether a name is that of a group of options (Option1 for Option1(0), Option1(1), ...).
    bool isOptionGroup(const QString& name)
    {
        QObject* first = nullptr;
        return !driver_.findControl(name + QStringLiteral("(0)"), &first) && dynamic_cast<OptionButton*>(first);
    }

    // Types, clicks and chooses the steps, then presses the buttons; returns what changed.
    CaseResult run(const QList<Step>& steps, const QStringList& presses)
    {
        CalcWindow* window = driver_.current();
        const QString form = window->formName();
        const Texts fresh = textsOf(window);
        std::set<QString> hiddenAtOpening;
        for (QWidget* w : controlsInReadingOrder(window))
            if (!w->isVisibleTo(window))
                hiddenAtOpening.insert(w->objectName());
        CaseResult result;
        for (const Step& step : steps) {
            apply(step);
            result.inputs << std::make_pair(step.name, step.text);
            watchdog_.did(step.text ? QStringLiteral("%1=%2").arg(step.name, *step.text) : step.name);
        }
        for (const QString& button : presses) {
            if (!driver_.current() || driver_.current() != window)
                break;
            if (auto f = driver_.click(button))
                throw Usage{describeFailure(button, *f)};
            settle();
            result.inputs << std::make_pair(button, std::optional<QString>());
            watchdog_.did(QStringLiteral("--press ") + button);
        }
        if (driver_.current() == window) {
            std::map<QString, QString> typed;
            for (const Step& step : steps)
                if (step.text)
                    typed[step.name] = *step.text;
            for (QWidget* w : controlsInReadingOrder(window)) {
                if (!showsText(w) || !w->isVisibleTo(window))
                    continue;
                const QString name = w->objectName();
                const QString text = captionOf(w);
                // What the window shows now and did not at opening: a new text, or a text it
                // has brought into view.
                const auto before = fresh.find(name);
                const bool shownNow = hiddenAtOpening.count(name) && !text.isEmpty();
                if (before != fresh.end() && before->second == text && !shownNow)
                    continue;
                // A field that holds what was typed into it is an input, not news.
                if (const auto t = typed.find(name); t != typed.end() && t->second == text)
                    continue;
                result.results << std::make_pair(name, text);
            }
        }
        for (const RecordedMessage& m : messages_.messages) {
            result.messages << m;
            writeErr(QStringLiteral("%1: %2: %3").arg(form, m.title, m.text));
        }
        messages_.clear();
        return result;
    }

private:
    void apply(const Step& step)
    {
        QObject* object = nullptr;
        if (driver_.findControl(step.name, &object) && isOptionGroup(step.name)) {
            // GROUP=N clicks option N of the group.
            bool ok = false;
            const int index = step.text ? step.text->toInt(&ok) : -1;
            QObject* option = nullptr;
            if (!ok || driver_.findControl(QStringLiteral("%1(%2)").arg(step.name).arg(index), &option))
                throw Usage{QStringLiteral("%1=%2: the number of one of its options, as in %1(N)").arg(step.name, step.text.value_or(QString()))};
            apply(Step{QStringLiteral("%1(%2)").arg(step.name).arg(index), std::nullopt});
            return;
        }
        if (auto f = driver_.findControl(step.name, &object))
            throw Usage{describeFailure(step.name, *f)};
        DriveResult failure;
        const std::optional<QStringList> items = itemsOf(object);
        if (step.text && items && step.text->startsWith(QLatin1Char('#')) && !items->contains(*step.text)) {
            bool ok = false;
            const int index = step.text->mid(1).toInt(&ok);
            if (!ok || index < 0 || index >= items->size())
                throw Usage{QStringLiteral("%1 has no item %2 (items #0 to #%3)").arg(step.name, *step.text).arg(items->size() - 1)};
            failure = driver_.choose(step.name, index);
            settle();
        } else if (auto* combo = qobject_cast<QComboBox*>(object);
                   step.text && items && !(combo && combo->isEditable()) && !items->contains(*step.text)) {
            throw Usage{QStringLiteral("%1 has no item %2 (%3)").arg(step.name, quotedText(*step.text), nearest(*step.text, *items))};
        } else {
            failure = driver_.enter(step.name, step.text);
        }
        if (failure)
            throw Usage{describeFailure(step.name, *failure)};
    }

    QString describeFailure(const QString& name, const DriveFailure& f)
    {
        CalcWindow* window = driver_.current();
        if (f.found == QLatin1String("none") && window && f.expected.startsWith(QLatin1String("a control ")))
            return QStringLiteral("%1 has no control %2 (%3)").arg(window->formName(), name, nearest(name, controlNames(window)));
        return QStringLiteral("%1: expected %2, found %3").arg(name, f.expected, f.found);
    }

    QString refusedFile()
    {
        note(QStringLiteral("FILE"), QStringLiteral("file dialog cancelled on the command line"));
        return QString();
    }
    void note(const QString& title, const QString& text) { messages_.messages.push_back({text, title, MessageIcon::Warning}); }

    const Options& options_;
    Watchdog watchdog_;
    RecordingMessages messages_;
    WindowDriver driver_;
};

// ---------------------------------------------------------------------------------------------
// The modes

QJsonValue jsonText(const std::optional<QString>& text) { return text ? QJsonValue(*text) : QJsonValue(); }

QString lineText(QString text)
{
    // One line a control: a text of several lines keeps them as \n.
    return text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\t'), QLatin1String("\\t"));
}

int listWindows(const Options& o)
{
    QJsonArray all;
    QString text;
    for (const QString& form : WindowRegistry::forms()) {
        const std::unique_ptr<CalcWindow> window(WindowRegistry::create(form));
        const QString title = window ? window->windowTitle() : QString();
        QStringList paths;
        for (const MenuEntry& e : menuEntries())
            if (QString::fromUtf8(e.form) == form)
                paths << menuPath(e).join(QStringLiteral(" > "));
        all.append(QJsonObject{{QStringLiteral("form"), form},
                               {QStringLiteral("title"), title},
                               {QStringLiteral("menu"), QJsonArray::fromStringList(paths)}});
        text += QStringLiteral("%1\t%2\t%3\n").arg(form, lineText(title), paths.join(QStringLiteral(" | ")));
    }
    writeOut(o.json ? QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact)) + QLatin1Char('\n') : text);
    return Done;
}

QString checkedForm(const QString& form)
{
    if (!WindowRegistry::contains(form))
        throw Usage{QStringLiteral("no window %1 (%2)").arg(form, nearest(form, WindowRegistry::forms()))};
    return form;
}

int describeWindow(Session& session)
{
    const Options& o = session.options();
    session.watchdog().startCase(o.form);
    CalcWindow* window = session.openFresh(checkedForm(o.form));
    session.watchdog().endCase();
    QJsonArray inputs, options, choices, buttons, results;
    QString text = QStringLiteral("window\t%1\t%2\n").arg(o.form, lineText(window->windowTitle()));
    auto hidden = [&](QWidget* w) { return w->isVisibleTo(window) ? QString() : QStringLiteral("\t(hidden)"); };
    for (QWidget* w : controlsInReadingOrder(window)) {
        const QString name = w->objectName();
        const bool visible = w->isVisibleTo(window);
        if (auto* option = dynamic_cast<OptionButton*>(w)) {
            options.append(QJsonObject{{QStringLiteral("name"), name},
                                       {QStringLiteral("group"), name.section(QLatin1Char('('), 0, 0)},
                                       {QStringLiteral("text"), withoutMnemonic(option->text())},
                                       {QStringLiteral("chosen"), option->isChecked()},
                                       {QStringLiteral("visible"), visible}});
            text += QStringLiteral("option\t%1\t%2\t%3%4\n")
                        .arg(name, lineText(withoutMnemonic(option->text())), option->isChecked() ? QStringLiteral("chosen") : QString(), hidden(w));
        } else if (const std::optional<QStringList> items = itemsOf(w)) {
            auto* combo = qobject_cast<QComboBox*>(w);
            const QString chosen = captionOf(w);
            choices.append(QJsonObject{{QStringLiteral("name"), name},
                                       {QStringLiteral("caption"), w->accessibleName()},
                                       {QStringLiteral("items"), QJsonArray::fromStringList(*items)},
                                       {QStringLiteral("chosen"), chosen},
                                       {QStringLiteral("editable"), combo && combo->isEditable()},
                                       {QStringLiteral("visible"), visible}});
            text += QStringLiteral("%1\t%2\t%3\t%4 items: %5%6\n")
                        .arg(combo ? QStringLiteral("combo") : QStringLiteral("list"), name, lineText(w->accessibleName()))
                        .arg(items->size())
                        .arg(lineText(items->join(QStringLiteral(" | "))), hidden(w));
        } else if (auto* field = qobject_cast<QLineEdit*>(w)) {
            inputs.append(QJsonObject{{QStringLiteral("name"), name},
                                      {QStringLiteral("caption"), w->accessibleName()},
                                      {QStringLiteral("text"), field->text()},
                                      {QStringLiteral("visible"), visible}});
            text += QStringLiteral("input\t%1\t%2\t%3%4\n").arg(name, lineText(w->accessibleName()), quotedText(lineText(field->text())), hidden(w));
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            const QString caption = button->text().isEmpty() ? button->toolTip() : withoutMnemonic(button->text());
            buttons.append(QJsonObject{{QStringLiteral("name"), name},
                                       {QStringLiteral("caption"), caption},
                                       {QStringLiteral("visible"), visible}});
            text += QStringLiteral("button\t%1\t%2%3\n").arg(name, lineText(caption), hidden(w));
        } else if (isResultLabel(w)) {
            results.append(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("visible"), visible}});
            text += QStringLiteral("result\t%1%2\n").arg(name, hidden(w));
        }
    }
    const QJsonObject all{{QStringLiteral("form"), o.form},
                          {QStringLiteral("title"), window->windowTitle()},
                          {QStringLiteral("inputs"), inputs},
                          {QStringLiteral("options"), options},
                          {QStringLiteral("choices"), choices},
                          {QStringLiteral("buttons"), buttons},
                          {QStringLiteral("results"), results}};
    writeOut(o.json ? QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact)) + QLatin1Char('\n') : text);
    return Done;
}

QJsonObject caseJson(const QString& form, const CaseResult& r)
{
    QJsonArray inputs, results, messages;
    for (const auto& [name, text] : r.inputs)
        inputs.append(QJsonArray{name, jsonText(text)});
    for (const auto& [name, text] : r.results)
        results.append(QJsonArray{name, text});
    for (const RecordedMessage& m : r.messages)
        messages.append(QJsonArray{m.title, m.text});
    return QJsonObject{{QStringLiteral("form"), form},
                       {QStringLiteral("inputs"), inputs},
                       {QStringLiteral("results"), results},
                       {QStringLiteral("messages"), messages}};
}

int calcOne(Session& session)
{
    const Options& o = session.options();
    const QString form = checkedForm(o.form);
    session.watchdog().startCase(form);
    session.openFresh(form);
    session.watchdog().did(QStringLiteral("opened ") + form);
    QStringList names = o.presses;
    for (const Step& s : o.steps)
        names << s.name;
    session.checkNames(names);
    const CaseResult r = session.run(o.steps, o.presses);
    session.watchdog().endCase();
    if (o.json) {
        writeOut(QString::fromUtf8(QJsonDocument(caseJson(form, r)).toJson(QJsonDocument::Compact)) + QLatin1Char('\n'));
    } else {
        QString text;
        for (const auto& [name, value] : r.results)
            text += name + QLatin1Char('\t') + lineText(value) + QLatin1Char('\n');
        writeOut(text);
    }
    return r.messages.isEmpty() ? Done : MessageRaised;
}

const QString pressColumn = QStringLiteral("--press");

int calcBatch(Session& session)
{
    const Options& o = session.options();
    const QString form = checkedForm(o.form);
    QFile file(o.batch);
    if (!file.open(QIODevice::ReadOnly))
        throw Usage{QStringLiteral("%1 cannot be read").arg(o.batch)};
    QString content = QString::fromUtf8(file.readAll());
    if (content.startsWith(QChar(0xFEFF)))
        content.remove(0, 1);
    const QList<QStringList> rows = readCsv(content);
    if (rows.isEmpty())
        throw Usage{QStringLiteral("%1 has no header line").arg(o.batch)};
    const QStringList header = rows.first();

    // The columns against a fresh window: every name a control, no comma in a text field.
    CalcWindow* window = session.openFresh(form);
    QStringList names;
    for (const QString& h : header)
        if (h != pressColumn)
            names << h;
    session.checkNames(names);
    // A column of a field is typed, of a combo or list chosen from; any other control is clicked
    // where its cell holds something.
    std::vector<bool> isTextField, hasItems, isGroup;
    std::vector<QStringList> items;
    for (const QString& h : header) {
        isGroup.push_back(h != pressColumn && session.isOptionGroup(h));
        QWidget* w = h == pressColumn ? nullptr : window->findChild<QWidget*>(h);
        auto* combo = qobject_cast<QComboBox*>(w);
        isTextField.push_back(qobject_cast<QLineEdit*>(w) || (combo && combo->isEditable()));
        hasItems.push_back(itemsOf(w).has_value());
        items.push_back(itemsOf(w).value_or(QStringList()));
    }
    for (int r = 1; r < rows.size(); ++r) {
        if (rows.at(r).size() > header.size())
            throw Usage{QStringLiteral("%1 row %2: %3 cells, the header has %4").arg(o.batch).arg(r + 1).arg(rows.at(r).size()).arg(header.size())};
        for (int c = 0; c < rows.at(r).size(); ++c)
            // An item of an editable combo is chosen, whatever it holds.
            if (isTextField[size_t(c)] && rows.at(r).at(c).contains(QLatin1Char(',')) && !items[size_t(c)].contains(rows.at(r).at(c)))
                throw Usage{QStringLiteral("%1 row %2, column %3 (%4): %5 holds a comma, which ends a number; "
                                           "write the decimal point as \".\"")
                                .arg(o.batch)
                                .arg(r + 1)
                                .arg(c + 1)
                                .arg(header.at(c), quotedText(rows.at(r).at(c)))};
    }
    QStringList pressed;
    if (const qsizetype c = header.indexOf(pressColumn); c >= 0)
        for (int r = 1; r < rows.size(); ++r)
            if (c < rows.at(r).size())
                pressed << rows.at(r).at(c).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    session.checkNames(pressed);
    QStringList resultColumns;
    for (QWidget* w : controlsInReadingOrder(window))
        if (isResultLabel(w))
            resultColumns << w->objectName();

    if (!o.json) {
        std::lock_guard out(session.watchdog().output());
        writeOut(QString(QChar(0xFEFF)) + csvLine(header + resultColumns + QStringList{QStringLiteral("messaggi")}));
        std::fflush(stdout);
    }
    QJsonArray cases;
    int status = Done;
    for (int r = 1; r < rows.size(); ++r) {
        const QStringList& cells = rows.at(r);
        session.watchdog().startCase(QStringLiteral("%1 row %2").arg(form).arg(r + 1));
        window = session.openFresh(form);
        QList<Step> steps;
        QStringList presses;
        for (int c = 0; c < cells.size(); ++c) {
            const QString& cell = cells.at(c);
            if (cell.isEmpty())
                continue;
            if (header.at(c) == pressColumn) {
                presses << cell.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                continue;
            }
            // A group of options gets the number of the option to click.
            const bool clicks = !isTextField[size_t(c)] && !hasItems[size_t(c)] && !isGroup[size_t(c)];
            steps << (clicks ? Step{header.at(c), std::nullopt} : Step{header.at(c), cell});
        }
        const CaseResult result = session.run(steps, presses);
        session.watchdog().endCase();
        if (!result.messages.isEmpty())
            status = MessageRaised;
        if (o.json) {
            cases.append(caseJson(form, result));
            continue;
        }
        std::map<QString, QString> byName(result.results.begin(), result.results.end());
        QStringList line = cells;
        while (line.size() < header.size())
            line << QString();
        for (const QString& column : resultColumns) {
            const auto it = byName.find(column);
            line << (it == byName.end() ? QString() : it->second);
        }
        QStringList said;
        for (const RecordedMessage& m : result.messages)
            said << m.title + QStringLiteral(": ") + m.text;
        line << said.join(QStringLiteral(" | "));
        std::lock_guard out(session.watchdog().output());
        writeOut(csvLine(line));
        std::fflush(stdout);
    }
    if (o.json)
        writeOut(QString::fromUtf8(QJsonDocument(cases).toJson(QJsonDocument::Compact)) + QLatin1Char('\n'));
    return status;
}

} // namespace

bool wantsCommandLine(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        for (const char* option : {"--list", "--describe", "--calc", "--help", "-h", "--batch", "--press", "--format",
                                   "--settings", "--answer", "--timeout"}) {
            const size_t n = std::strlen(option);
            if (std::strncmp(a, option, n) == 0 && (a[n] == '\0' || a[n] == '='))
                return true;
        }
    }
    return false;
}

int runCommandLine(int argc, char* argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    Options options;
    try {
        options = parse(args);
    } catch (const Usage& u) {
        writeErr(QStringLiteral("velsarino: ") + u.text + QStringLiteral(" (velsarino --help)"));
        return UsageError;
    }
    if (options.mode == Options::Mode::Help) {
        writeOut(QString::fromUtf8(helpText));
        return Done;
    }
    // Never a window on a screen, whatever the desktop.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    useHeadlessPlatform();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("velsarino"));
    prepareApplication(app);
    if (options.italian)
        RegionalSettings::use(*options.italian ? RegionalSettings::italian() : RegionalSettings::english());
    Timer::useRealTime(false);
    QApplication::setQuitOnLastWindowClosed(false);
    NoPainting noPainting;
    app.installEventFilter(&noPainting);
    int status = Done;
    try {
        if (options.mode == Options::Mode::List) {
            status = listWindows(options);
        } else {
            Session session(options);
            if (options.mode == Options::Mode::Describe)
                status = describeWindow(session);
            else if (options.batch.isEmpty())
                status = calcOne(session);
            else
                status = calcBatch(session);
        }
    } catch (const Usage& u) {
        std::fflush(stdout);
        writeErr(QStringLiteral("velsarino: ") + u.text);
        status = UsageError;
    }
    std::fflush(stdout);
    return status;
}
