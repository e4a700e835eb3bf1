#include "testsupport.h"

#include "app/startup.h"
#include "common/controls.h"
#include "common/printing.h"
#include "common/savefile.h"
#include "common/windowmanager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

QString iconName(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning: return QStringLiteral("warning");
    case MessageIcon::Question: return QStringLiteral("question");
    case MessageIcon::Error: return QStringLiteral("error");
    }
    return QString();
}

RecordingMessages::RecordingMessages() { setMessageSink(this); }
RecordingMessages::~RecordingMessages() { setMessageSink(nullptr); }

MessageAnswer RecordingMessages::show(QWidget*, const QString& text, const QString& title, MessageIcon icon,
                                      MessageButtons buttons)
{
    messages.push_back({text, title, icon});
    if (buttons != MessageButtons::YesNo)
        return MessageAnswer::Ok;
    if (answers.empty()) {
        ++unansweredQuestions;
        return MessageAnswer::No;
    }
    const bool yes = answers.front();
    answers.pop_front();
    return yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void RecordingMessages::clear()
{
    messages.clear();
    answers.clear();
    unansweredQuestions = 0;
}

namespace {
QtMessageHandler standardHandler = nullptr;

// The offscreen platform says so when a window is raised or fixed in size; that is not news in a test.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("This plugin does not support")) || message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    if (standardHandler)
        standardHandler(type, context, message);
}
} // namespace

void useHeadlessPlatform()
{
    standardHandler = qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void prepareTestApplication(QApplication& app)
{
    prepareApplication(app);
    loadQtTexts(app);
    Timer::useRealTime(false);
    QApplication::setQuitOnLastWindowClosed(false);
    // A file dialog would wait for a user: in the tests the user cancels, unless a test says otherwise.
    setSaveFileChooser([](QWidget*, const QString&, const QString&) { return QString(); });
    setOpenFileChooser([](QWidget*, const QString&) { return QString(); });
    printing::setDestination({{}, [](QWidget*, const QString&) { return QString(); }, {}});
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

void sendKey(QWidget* target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

void typeText(QLineEdit* field, const QString& text, const std::function<void()>& afterEachKey)
{
    QPointer<QLineEdit> alive(field);
    field->selectAll();
    if (text.isEmpty() && !field->text().isEmpty()) {
        sendKey(field, Qt::Key_Backspace, QString());
        if (afterEachKey) {
            settle();
            afterEachKey();
        }
    }
    for (const QChar c : text) {
        if (!alive)
            return; // the window closed while typing
        sendKey(field, c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown), QString(c));
        settle();
        if (afterEachKey && alive)
            afterEachKey();
    }
}

CalcWindow* freshMainWindow()
{
    WindowManager& manager = WindowManager::instance();
    manager.closeAll();
    settle();
    CalcWindow* main = createMainWindow();
    manager.show(main, ShowAs::Modeless, nullptr);
    settle();
    return main;
}

QStringList windowState(const QWidget* window)
{
    QStringList s;
    s << QStringLiteral("%1,%2 %3x%4").arg(window->x()).arg(window->y()).arg(window->width()).arg(window->height());
    s << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    s << (window->focusWidget() ? window->focusWidget()->objectName() : QString());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w))
            text = l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            // The text, then where the cursor stands and what is selected.
            text = QStringLiteral("%1 [%2 %3+%4]").arg(e->text()).arg(e->cursorPosition()).arg(e->selectionStart()).arg(e->selectionLength());
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->isChecked() ? QStringLiteral("checked") : QString();
        s << QStringLiteral("%1 %2 %3 %4").arg(w->objectName(), text).arg(w->isVisible()).arg(w->isEnabled());
    }
    return s;
}
