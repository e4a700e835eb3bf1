#include "scenario.h"

#include "app/menutree.h"
#include "app/startup.h"
#include "common/calcwindow.h"
#include "common/handlers.h"
#include "common/numbers.h"
#include "common/printing.h"
#include "common/registry.h"
#include "common/savefile.h"
#include "common/windowmanager.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTextStream>

#include <cstdio>

namespace {
const QChar quoteMark(0x1);

void print(const QString& text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QString shown(const QString& text) { return QStringLiteral("\"%1\"").arg(text); }

bool isShown(QObject* o, QWidget* window)
{
    if (auto* a = qobject_cast<QAction*>(o))
        return a->isVisible();
    auto* w = qobject_cast<QWidget*>(o);
    return w && w->isVisibleTo(window);
}

bool isEnabledControl(QObject* o)
{
    if (auto* a = qobject_cast<QAction*>(o))
        return a->isEnabled();
    if (auto* w = qobject_cast<QWidget*>(o))
        return w->isEnabled();
    if (auto* t = dynamic_cast<Timer*>(o))
        return t->isEnabled();
    return false;
}

QString tooltipOf(QObject* o)
{
    if (auto* a = qobject_cast<QAction*>(o))
        return a->toolTip() == a->text().remove(QLatin1Char('&')) ? QString() : a->toolTip();
    if (auto* w = qobject_cast<QWidget*>(o))
        return w->toolTip();
    return QString();
}

// Parses "#N" or a plain number.
std::optional<int> numberWord(const QString& word)
{
    QString w = word;
    if (w.startsWith(QLatin1Char('#')))
        w.remove(0, 1);
    bool ok = false;
    const int n = w.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}
} // namespace

bool isQuoted(const QString& word) { return word.startsWith(quoteMark); }
QString unquoted(const QString& word) { return isQuoted(word) ? word.mid(1) : word; }

std::optional<QStringList> splitScenarioLine(const QString& line)
{
    QStringList words;
    int i = 0;
    const int n = int(line.size());
    while (i < n) {
        const QChar c = line.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('"')) {
            QString text(quoteMark);
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar d = line.at(i);
                if (d == QLatin1Char('\\') && i + 1 < n && (line.at(i + 1) == QLatin1Char('"') || line.at(i + 1) == QLatin1Char('\\'))) {
                    text.append(line.at(i + 1));
                    i += 2;
                    continue;
                }
                if (d == QLatin1Char('"')) {
                    closed = true;
                    ++i;
                    break;
                }
                text.append(d);
                ++i;
            }
            if (!closed)
                return std::nullopt;
            words << text;
            continue;
        }
        QString word;
        while (i < n && !line.at(i).isSpace() && line.at(i) != QLatin1Char('"'))
            word.append(line.at(i++));
        words << word;
    }
    return words;
}

ScenarioRunner::ScenarioRunner()
{
    WindowManager::instance().setQuitHandler([this] { quitRequested_ = true; });
    // Every file dialog is answered from the script.
    setSaveFileChooser([this](QWidget*, const QString&, const QString&) { return answerFileDialog(); });
    setOpenFileChooser([this](QWidget*, const QString&) { return answerFileDialog(); });
    printing::setDestination({{}, [this](QWidget*, const QString&) { return answerFileDialog(); }, {}});
}

QString ScenarioRunner::answerFileDialog()
{
    if (fileAnswers_.empty())
        return QString();
    const std::optional<QString> answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    return answer.value_or(QString());
}

void ScenarioRunner::fail(int line, const QString& expected, const QString& found)
{
    print(QStringLiteral("%1:%2: case %3: expected %4, found %5")
              .arg(file_)
              .arg(line)
              .arg(shown(caseName_), expected, found));
    caseFailed_ = true;
}

void ScenarioRunner::startCase(const QString& name, int line)
{
    caseLine_ = line;
    caseName_ = name;
    inCase_ = true;
    caseFailed_ = false;
    CalcWindow* main = freshMainWindow();
    messages_.clear();
    fileAnswers_.clear();
    quitRequested_ = false;
    driver_.makeCurrent(main);
}

void ScenarioRunner::endCase()
{
    if (!inCase_)
        return;
    if (!caseFailed_ && !messages_.messages.empty()) {
        const RecordedMessage& m = messages_.messages.front();
        fail(caseLine_, QStringLiteral("no message left at the end of the case"),
             QStringLiteral("message %1 %2 %3").arg(shown(m.text), shown(m.title), iconName(m.icon)));
    }
    if (!caseFailed_ && messages_.unansweredQuestions > 0)
        fail(caseLine_, QStringLiteral("an answer for every question"), QStringLiteral("a question without answer"));
    if (!caseFailed_ && !fileAnswers_.empty())
        fail(caseLine_, QStringLiteral("a file dialog for every file answer"),
             QStringLiteral("%1 file answer(s) no dialog used").arg(fileAnswers_.size()));
    if (caseFailed_)
        ++failed_;
    else
        ++passed_;
    inCase_ = false;
    WindowManager::instance().closeAll();
    settle();
}

void ScenarioRunner::runFile(const QString& path)
{
    file_ = path;
    RegionalSettings::use(RegionalSettings::italian());
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        print(QStringLiteral("%1: cannot be read").arg(path));
        ++failed_;
        return;
    }
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    int lineNumber = 0;
    bool skipping = false;
    while (!in.atEnd()) {
        const QString raw = in.readLine();
        ++lineNumber;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const std::optional<QStringList> words = splitScenarioLine(line);
        if (!words) {
            if (inCase_ && !skipping)
                fail(lineNumber, QStringLiteral("a closed quote"), shown(line));
            skipping = true;
            continue;
        }
        const QString command = words->at(0);
        if (command == QLatin1String("case")) {
            endCase();
            skipping = false;
            startCase(words->size() > 1 ? unquoted(words->at(1)) : QString(), lineNumber);
            continue;
        }
        if (command == QLatin1String("locale")) {
            const QString which = words->size() > 1 ? words->at(1) : QString();
            if (which == QLatin1String("it"))
                RegionalSettings::use(RegionalSettings::italian());
            else if (which == QLatin1String("en"))
                RegionalSettings::use(RegionalSettings::english());
            else if (inCase_)
                fail(lineNumber, QStringLiteral("locale it or en"), shown(line));
            continue;
        }
        if (!inCase_) {
            print(QStringLiteral("%1:%2: a command before the first case: %3").arg(path).arg(lineNumber).arg(line));
            ++failed_;
            continue;
        }
        if (skipping)
            continue;
        std::optional<Failure> failure = execute(*words, lineNumber);
        settle();
        if (failure) {
            fail(lineNumber, failure->expected, failure->found);
            skipping = true;
        }
    }
    endCase();
}

bool ScenarioRunner::runOpenCase(const QString& name, const QList<QStringList>& lines)
{
    endCase();
    file_ = name;
    RegionalSettings::use(RegionalSettings::italian());
    startCase(name, 0);
    for (const QStringList& words : lines)
        if (!runStep(words))
            return false;
    return true;
}

bool ScenarioRunner::runStep(const QStringList& words)
{
    std::optional<Failure> failure = execute(words, 0);
    settle();
    if (failure)
        fail(0, failure->expected, failure->found);
    return !failure;
}

CalcWindow* ScenarioRunner::currentWindow() const { return driver_.current(); }

void ScenarioRunner::closeCase()
{
    messages_.clear();
    endCase();
}

std::optional<ScenarioRunner::Failure> ScenarioRunner::execute(const QStringList& w, int)
{
    const QString& cmd = w.at(0);
    auto arg = [&](int i) { return i < w.size() ? unquoted(w.at(i)) : QString(); };
    auto need = [&](int n) -> std::optional<Failure> {
        if (w.size() < n + 1)
            return Failure{QStringLiteral("%1 word(s) after %2").arg(n).arg(cmd), QString::number(w.size() - 1)};
        return std::nullopt;
    };
    WindowManager& manager = WindowManager::instance();

    if (cmd == QLatin1String("menu")) {
        QStringList path;
        for (int i = 1; i < w.size(); ++i)
            if (w.at(i) != QLatin1String(">"))
                path << unquoted(w.at(i));
        return driver_.menu(path);
    }
    if (cmd == QLatin1String("open")) {
        if (auto f = need(1))
            return f;
        return driver_.open(arg(1));
    }
    if (cmd == QLatin1String("in")) {
        if (auto f = need(1))
            return f;
        return driver_.in(arg(1));
    }
    if (cmd == QLatin1String("answer")) {
        if (auto f = need(1))
            return f;
        if (arg(1) != QLatin1String("yes") && arg(1) != QLatin1String("no"))
            return Failure{QStringLiteral("yes or no"), shown(arg(1))};
        messages_.answers.push_back(arg(1) == QLatin1String("yes"));
        return std::nullopt;
    }
    if (cmd == QLatin1String("file")) {
        // The answer to the next file dialog: a path relative to the scenario file's folder, or cancel.
        if (auto f = need(1))
            return f;
        if (!isQuoted(w.at(1)) && w.at(1) == QLatin1String("cancel"))
            fileAnswers_.push_back(std::nullopt);
        else if (isQuoted(w.at(1)) && !arg(1).isEmpty())
            fileAnswers_.push_back(QFileInfo(file_).absoluteDir().absoluteFilePath(arg(1)));
        else
            return Failure{QStringLiteral("file \"PATH\" or file cancel"), shown(arg(1))};
        return std::nullopt;
    }
    if (cmd == QLatin1String("expect-message")) {
        if (auto f = need(3))
            return f;
        if (messages_.messages.empty())
            return Failure{QStringLiteral("message %1 %2 %3").arg(shown(arg(1)), shown(arg(2)), arg(3)),
                           QStringLiteral("no message")};
        const RecordedMessage m = messages_.messages.front();
        messages_.messages.pop_front();
        if (m.text != arg(1) || m.title != arg(2) || iconName(m.icon) != arg(3))
            return Failure{QStringLiteral("message %1 %2 %3").arg(shown(arg(1)), shown(arg(2)), arg(3)),
                           QStringLiteral("message %1 %2 %3").arg(shown(m.text), shown(m.title), iconName(m.icon))};
        return std::nullopt;
    }
    if (cmd == QLatin1String("expect-no-message")) {
        if (!messages_.messages.empty()) {
            const RecordedMessage& m = messages_.messages.front();
            return Failure{QStringLiteral("no message"),
                           QStringLiteral("message %1 %2 %3").arg(shown(m.text), shown(m.title), iconName(m.icon))};
        }
        return std::nullopt;
    }
    if (cmd == QLatin1String("expect-open") || cmd == QLatin1String("expect-closed")) {
        if (auto f = need(1))
            return f;
        CalcWindow* window = manager.find(arg(1));
        const bool open = window && window->isVisible();
        const bool wanted = cmd == QLatin1String("expect-open");
        if (open != wanted)
            return Failure{QStringLiteral("%1 %2").arg(arg(1), wanted ? QStringLiteral("open") : QStringLiteral("closed")),
                           open ? QStringLiteral("open") : QStringLiteral("closed")};
        return std::nullopt;
    }
    if (cmd == QLatin1String("expect-title")) {
        if (auto f = need(2))
            return f;
        CalcWindow* window = manager.find(arg(1));
        if (!window)
            return Failure{QStringLiteral("%1 open").arg(arg(1)), QStringLiteral("closed")};
        if (window->windowTitle() != arg(2))
            return Failure{shown(arg(2)), shown(window->windowTitle())};
        return std::nullopt;
    }
    if (cmd == QLatin1String("expect-quit")) {
        const int open = int(manager.openWindows().size());
        if (!quitRequested_ || open > 0)
            return Failure{QStringLiteral("the program ended with every window closed"),
                           QStringLiteral("%1, %2 window(s) open")
                               .arg(quitRequested_ ? QStringLiteral("ended") : QStringLiteral("still running"))
                               .arg(open)};
        return std::nullopt;
    }
    if (cmd == QLatin1String("expect-position")) {
        if (auto f = need(3))
            return f;
        const std::optional<int> left = numberWord(arg(2));
        const std::optional<int> top = numberWord(arg(3));
        if (!left || !top)
            return Failure{QStringLiteral("LEFT and TOP in twips"), shown(arg(2) + QLatin1Char(' ') + arg(3))};
        QPoint at;
        if (CalcWindow* window = manager.find(arg(1)); window && window->isVisible()) {
            at = QPoint(window->leftTwips(), window->topTwips());
        } else {
            QWidget* control = nullptr;
            if (auto f = driver_.findWidget(arg(1), &control))
                return f;
            const QPoint inClient = control->mapTo(driver_.current()->client(), QPoint(0, 0));
            at = QPoint(twips(inClient.x()), twips(inClient.y()));
        }
        if (std::abs(at.x() - *left) > twipsPerPixel || std::abs(at.y() - *top) > twipsPerPixel)
            return Failure{QStringLiteral("%1 at %2 %3").arg(arg(1)).arg(*left).arg(*top),
                           QStringLiteral("%1 %2").arg(at.x()).arg(at.y())};
        return std::nullopt;
    }

    // The commands below act on a control of the current window.
    if (cmd == QLatin1String("snapshot")) {
        if (auto f = need(1))
            return f;
        if (!driver_.current())
            return Failure{QStringLiteral("a current window"), QStringLiteral("none")};
        const QFileInfo target(arg(1));
        QDir().mkpath(target.absolutePath());
        if (!driver_.current()->grab().save(target.absoluteFilePath()))
            return Failure{QStringLiteral("a picture saved as %1").arg(arg(1)), QStringLiteral("it could not be written")};
        return std::nullopt;
    }
    if (cmd == QLatin1String("copy")) {
        if (!driver_.current())
            return Failure{QStringLiteral("a current window"), QStringLiteral("none")};
        if (auto f = driver_.notBlocked(driver_.current()))
            return f;
        driver_.current()->copyDataAndResults();
        return std::nullopt;
    }
    if (cmd == QLatin1String("expect-clipboard") || cmd == QLatin1String("expect-clipboard-line") ||
        cmd == QLatin1String("expect-clipboard-contains")) {
        if (auto f = need(1))
            return f;
        QString wanted = arg(1);
        wanted.replace(QLatin1String("\\n"), QLatin1String("\n")).replace(QLatin1String("\\t"), QLatin1String("\t"));
        const QString held = QGuiApplication::clipboard()->text();
        bool ok = false;
        if (cmd == QLatin1String("expect-clipboard"))
            ok = held == wanted;
        else if (cmd == QLatin1String("expect-clipboard-line"))
            ok = held.split(QLatin1Char('\n')).contains(wanted);
        else
            ok = held.contains(wanted);
        if (!ok) {
            const QString what = cmd == QLatin1String("expect-clipboard")        ? QStringLiteral("the clipboard to hold %1")
                                 : cmd == QLatin1String("expect-clipboard-line") ? QStringLiteral("a clipboard line %1")
                                                                                 : QStringLiteral("the clipboard to contain %1");
            return Failure{what.arg(shown(wanted)), shown(held)};
        }
        return std::nullopt;
    }
    if (cmd == QLatin1String("valid")) {
        // A row of inputs the window accepts: each control with a text is typed into (a field) or
        // chosen from (a combo or list); a control without a text is clicked.
        if (auto f = need(1))
            return f;
        for (int i = 1; i < w.size(); ++i) {
            const bool withText = i + 1 < w.size() && isQuoted(w.at(i + 1));
            if (auto f = driver_.enter(w.at(i), withText ? std::optional<QString>(unquoted(w.at(i + 1))) : std::nullopt))
                return f;
            i += withText ? 1 : 0;
        }
        return std::nullopt;
    }
    if (cmd == QLatin1String("type")) {
        if (auto f = need(2))
            return f;
        return driver_.type(arg(1), arg(2));
    }
    if (cmd == QLatin1String("set")) {
        if (auto f = need(2))
            return f;
        return driver_.set(arg(1), arg(2));
    }
    if (cmd == QLatin1String("click")) {
        if (auto f = need(1))
            return f;
        return driver_.click(arg(1), w.size() > 2 ? std::optional<QString>(arg(2)) : std::nullopt);
    }
    if (cmd == QLatin1String("choose")) {
        if (auto f = need(2))
            return f;
        if (!isQuoted(w.at(2)) && w.at(2).startsWith(QLatin1Char('#'))) {
            const std::optional<int> index = numberWord(w.at(2));
            if (!index)
                return Failure{QStringLiteral("an item %1").arg(w.at(2)), QStringLiteral("no number")};
            return driver_.choose(arg(1), *index);
        }
        return driver_.choose(arg(1), arg(2));
    }
    if (cmd == QLatin1String("focus")) {
        if (auto f = need(1))
            return f;
        return driver_.focus(arg(1));
    }
    if (cmd == QLatin1String("key")) {
        if (auto f = need(2))
            return f;
        return driver_.key(arg(1), arg(2));
    }
    if (auto f = need(1))
        return f;
    const QString name = arg(1);
    QObject* object = nullptr;
    if (auto f = driver_.findControl(name, &object))
        return f;
    auto* widget = qobject_cast<QWidget*>(object);
    CalcWindow* current_ = driver_.current();

    if (cmd == QLatin1String("tick")) {
        auto* t = dynamic_cast<Timer*>(object);
        if (!t)
            return Failure{QStringLiteral("%1 to be a timer").arg(name), QStringLiteral("another control")};
        const int times = w.size() > 2 ? numberWord(arg(2)).value_or(1) : 1;
        for (int i = 0; i < times; ++i)
            t->fire();
        return std::nullopt;
    }
    if (cmd == QLatin1String("expect")) {
        if (auto f = need(2))
            return f;
        const QString caption = captionOf(object);
        if (caption != arg(2))
            return Failure{QStringLiteral("%1 to read %2").arg(name, shown(arg(2))), shown(caption)};
        return std::nullopt;
    }
    if (cmd == QLatin1String("expect-visible") || cmd == QLatin1String("expect-hidden")) {
        const bool wanted = cmd == QLatin1String("expect-visible");
        if (isShown(object, current_) != wanted)
            return Failure{QStringLiteral("%1 %2").arg(name, wanted ? QStringLiteral("visible") : QStringLiteral("hidden")),
                           wanted ? QStringLiteral("hidden") : QStringLiteral("visible")};
        return std::nullopt;
    }
    if (cmd == QLatin1String("expect-enabled") || cmd == QLatin1String("expect-disabled")) {
        const bool wanted = cmd == QLatin1String("expect-enabled");
        if (isEnabledControl(object) != wanted)
            return Failure{QStringLiteral("%1 %2").arg(name, wanted ? QStringLiteral("enabled") : QStringLiteral("disabled")),
                           wanted ? QStringLiteral("disabled") : QStringLiteral("enabled")};
        return std::nullopt;
    }
    if (cmd == QLatin1String("expect-focus")) {
        QWidget* focus = current_->focusWidget();
        const bool holds = focus && widget && (focus == widget || widget->isAncestorOf(focus) || focus->focusProxy() == widget);
        if (!holds)
            return Failure{QStringLiteral("the focus in %1").arg(name),
                           focus ? QStringLiteral("in %1").arg(focus->objectName()) : QStringLiteral("nowhere")};
        return std::nullopt;
    }
    if (cmd == QLatin1String("expect-checked") || cmd == QLatin1String("expect-unchecked")) {
        auto* button = qobject_cast<QAbstractButton*>(object);
        if (!button)
            return Failure{QStringLiteral("%1 to be an option button").arg(name), QStringLiteral("another control")};
        const bool wanted = cmd == QLatin1String("expect-checked");
        if (button->isChecked() != wanted)
            return Failure{QStringLiteral("%1 %2").arg(name, wanted ? QStringLiteral("checked") : QStringLiteral("unchecked")),
                           wanted ? QStringLiteral("unchecked") : QStringLiteral("checked")};
        return std::nullopt;
    }
    if (cmd == QLatin1String("expect-color")) {
        if (auto f = need(2))
            return f;
        if (!widget)
            return Failure{QStringLiteral("%1 to be a control").arg(name), QStringLiteral("something else")};
        const QString colour = foreColor(widget).name(QColor::HexRgb);
        if (colour.compare(arg(2), Qt::CaseInsensitive) != 0)
            return Failure{QStringLiteral("%1 in %2").arg(name, arg(2)), colour.toUpper()};
        return std::nullopt;
    }
    if (cmd == QLatin1String("expect-items") || cmd == QLatin1String("expect-item")) {
        QStringList items;
        if (auto* combo = qobject_cast<QComboBox*>(object))
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
        else if (auto* list = qobject_cast<QListWidget*>(object))
            for (int i = 0; i < list->count(); ++i)
                items << list->item(i)->text();
        else
            return Failure{QStringLiteral("%1 to be a combo or a list").arg(name), QStringLiteral("another control")};
        if (auto f = need(2))
            return f;
        const std::optional<int> n = numberWord(arg(2));
        if (!n)
            return Failure{QStringLiteral("a number"), shown(arg(2))};
        if (cmd == QLatin1String("expect-items")) {
            if (items.size() != *n)
                return Failure{QStringLiteral("%1 items in %2").arg(*n).arg(name), QString::number(items.size())};
            return std::nullopt;
        }
        if (auto f = need(3))
            return f;
        if (*n < 0 || *n >= items.size())
            return Failure{QStringLiteral("an item %1 in %2").arg(*n).arg(name), QStringLiteral("%1 items").arg(items.size())};
        if (items.at(*n) != arg(3))
            return Failure{QStringLiteral("item %1 to read %2").arg(*n).arg(shown(arg(3))), shown(items.at(*n))};
        return std::nullopt;
    }
    if (cmd == QLatin1String("expect-tooltip")) {
        if (auto f = need(2))
            return f;
        if (tooltipOf(object) != arg(2))
            return Failure{QStringLiteral("the tooltip %1").arg(shown(arg(2))), shown(tooltipOf(object))};
        return std::nullopt;
    }
    return Failure{QStringLiteral("a command"), shown(cmd)};
}

QList<QStringList> firstValidRow(const QString& folder, const QString& form)
{
    QFile f(QDir(folder).filePath(form + QStringLiteral(".txt")));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const std::optional<QStringList> words = splitScenarioLine(in.readLine().trimmed());
        if (!words || words->isEmpty() || words->at(0) != QLatin1String("valid"))
            continue;
        QList<QStringList> row;
        for (int i = 1; i < words->size(); ++i) {
            QStringList input{words->at(i)};
            if (i + 1 < words->size() && isQuoted(words->at(i + 1)))
                input << unquoted(words->at(++i));
            row << input;
        }
        return row;
    }
    return {};
}

void fillValidRow(const QPointer<CalcWindow>& window, const QList<QStringList>& row)
{
    const auto usable = [&window](QWidget* w) { return window && w && w->isVisibleTo(window) && w->isEnabled(); };
    for (const QStringList& input : row) {
        if (!window)
            return;
        QWidget* w = window->findChild<QWidget*>(input.at(0));
        if (!usable(w))
            continue;
        HandlerContext::run([&] { window->focusTo(w); });
        if (input.size() == 1) {
            if (auto* option = qobject_cast<OptionButton*>(w); option && option->isChecked())
                continue;
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                b->click();
            else if (auto* l = qobject_cast<Label*>(w))
                l->click();
        } else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->findText(input.at(1)) >= 0) {
            combo->setCurrentIndex(combo->findText(input.at(1)));
            emit combo->activated(combo->currentIndex());
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            const QList<QListWidgetItem*> items = list->findItems(input.at(1), Qt::MatchExactly);
            if (!items.isEmpty())
                list->setCurrentItem(items.front());
        } else if (auto* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(w)) {
            typeText(edit, input.at(1));
        }
        settle();
    }
    if (!window)
        return;
    if (auto* calcola = window->findChild<QPushButton*>(QStringLiteral("cmdcalcola")); usable(calcola))
        calcola->click();
    settle();
}

CalcWindow* openAsMenuDoes(const QString& form)
{
    WindowManager& manager = WindowManager::instance();
    CalcWindow* window = form == QLatin1String("FRMVELSARINO")
        ? manager.mainWindow()
        : manager.open(form, menuShowing(form).value_or(ShowAs::Modeless), manager.mainWindow());
    settle();
    return window;
}
