#include "driver.h"

#include "menutree.h"
#include "startup.h"

#include "common/calcwindow.h"
#include "common/controls.h"
#include "common/handlers.h"
#include "common/registry.h"
#include "common/windowmanager.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include <map>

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
        return answerWhenNone ? MessageAnswer::Yes : MessageAnswer::No;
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

// The offscreen platform says so when a window is raised or fixed in size; nobody sees a window there.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("This plugin does not support")) || message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    if (standardHandler)
        standardHandler(type, context, message);
}

QString shown(const QString& text) { return QStringLiteral("\"%1\"").arg(text); }

int keyOf(const QString& name, QString* text)
{
    static const std::map<QString, int> named = {
        {QStringLiteral("Up"), Qt::Key_Up},         {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Left"), Qt::Key_Left},     {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Tab"), Qt::Key_Tab},       {QStringLiteral("Return"), Qt::Key_Return},
        {QStringLiteral("Escape"), Qt::Key_Escape}, {QStringLiteral("Backspace"), Qt::Key_Backspace},
        {QStringLiteral("Delete"), Qt::Key_Delete}, {QStringLiteral("Home"), Qt::Key_Home},
        {QStringLiteral("End"), Qt::Key_End},       {QStringLiteral("PageUp"), Qt::Key_PageUp},
        {QStringLiteral("PageDown"), Qt::Key_PageDown},
    };
    const auto it = named.find(name);
    if (it != named.end()) {
        if (it->second == Qt::Key_Tab)
            *text = QStringLiteral("\t");
        else if (it->second == Qt::Key_Return)
            *text = QStringLiteral("\r");
        else if (it->second == Qt::Key_Escape)
            *text = QString(QChar(27));
        return it->second;
    }
    if (name.size() == 1) {
        *text = name;
        const QChar c = name.at(0).toUpper();
        return c.unicode() < 128 ? int(c.unicode()) : int(Qt::Key_unknown);
    }
    return 0;
}

// A click of the left button at a point of a widget, as the mouse gives it.
void mouseClick(QWidget* target, const QPoint& at)
{
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}
} // namespace

void useHeadlessPlatform()
{
    standardHandler = qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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

QString captionOf(QObject* o)
{
    if (auto* a = qobject_cast<QAction*>(o))
        return a->text();
    if (auto* c = qobject_cast<QComboBox*>(o))
        return c->currentText();
    if (auto* l = qobject_cast<QLabel*>(o))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(o))
        return e->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(o))
        return g->title();
    if (auto* list = qobject_cast<QListWidget*>(o))
        return list->currentItem() ? list->currentItem()->text() : QString();
    if (auto* w = qobject_cast<QWidget*>(o))
        return w->windowTitle();
    return QString();
}

std::optional<QStringList> itemsOf(QObject* o)
{
    QStringList items;
    if (auto* combo = qobject_cast<QComboBox*>(o))
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
    else if (auto* list = qobject_cast<QListWidget*>(o))
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
    else
        return std::nullopt;
    return items;
}

CalcWindow* WindowDriver::current() const { return current_; }

void WindowDriver::makeCurrent(CalcWindow* window)
{
    current_ = window;
    if (window && window->isVisible()) {
        window->activateWindow();
        settle();
    }
}

DriveResult WindowDriver::findControl(const QString& name, QObject** found)
{
    if (!current_)
        return DriveFailure{QStringLiteral("a current window"), QStringLiteral("none (it was closed)")};
    if (current_->objectName() == name) {
        *found = current_;
        return std::nullopt;
    }
    // The menu entries (mnu...) are controls of the main window, filled in after its first paint.
    if (current_ == WindowManager::instance().mainWindow())
        fillMenus(current_->menuBar());
    QList<QObject*> all = current_->findChildren<QObject*>(name);
    all.erase(std::remove_if(all.begin(), all.end(),
                             [&](QObject* o) {
                                 // A window opened over this one is not one of its controls.
                                 auto* w = qobject_cast<QWidget*>(o);
                                 return w && w->window() != current_;
                             }),
              all.end());
    if (all.isEmpty())
        return DriveFailure{QStringLiteral("a control %1 in %2").arg(name, current_->formName()), QStringLiteral("none")};
    *found = all.first();
    return std::nullopt;
}

DriveResult WindowDriver::findWidget(const QString& name, QWidget** found)
{
    QObject* o = nullptr;
    if (auto f = findControl(name, &o))
        return f;
    *found = qobject_cast<QWidget*>(o);
    if (!*found)
        return DriveFailure{QStringLiteral("%1 to be a control on the window").arg(name), QStringLiteral("something else")};
    return std::nullopt;
}

DriveResult WindowDriver::findUsable(const QString& name, QWidget** found)
{
    if (auto f = findWidget(name, found))
        return f;
    return usable(*found, name);
}

DriveResult WindowDriver::notBlocked(QWidget* window)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window)
        return DriveFailure{QStringLiteral("%1 usable").arg(window->objectName()),
                            QStringLiteral("it waits for the modal window %1").arg(modal->objectName())};
    return std::nullopt;
}

DriveResult WindowDriver::usable(QWidget* control, const QString& name)
{
    if (!control)
        return DriveFailure{QStringLiteral("%1 to be a control").arg(name), QStringLiteral("something else")};
    if (!control->isVisibleTo(current_))
        return DriveFailure{QStringLiteral("%1 visible").arg(name), QStringLiteral("hidden")};
    if (!control->isEnabled())
        return DriveFailure{QStringLiteral("%1 enabled").arg(name), QStringLiteral("disabled")};
    return notBlocked(current_);
}

DriveResult WindowDriver::menu(const QStringList& path)
{
    WindowManager& manager = WindowManager::instance();
    CalcWindow* main = manager.mainWindow();
    if (!main || path.isEmpty())
        return DriveFailure{QStringLiteral("a main window and a menu path"), QStringLiteral("none")};
    if (auto f = notBlocked(main))
        return f;
    fillMenus(main->menuBar());
    QList<QAction*> actions = main->menuBar()->actions();
    QAction* chosen = nullptr;
    for (int level = 0; level < path.size(); ++level) {
        chosen = nullptr;
        for (QAction* a : actions)
            if (a->text() == path.at(level))
                chosen = a;
        if (!chosen)
            return DriveFailure{QStringLiteral("a menu entry %1").arg(shown(path.at(level))), QStringLiteral("none")};
        if (level + 1 < path.size()) {
            if (!chosen->menu())
                return DriveFailure{QStringLiteral("%1 to open a submenu").arg(shown(path.at(level))),
                                    QStringLiteral("an entry")};
            actions = chosen->menu()->actions();
        }
    }
    if (chosen->menu())
        return DriveFailure{QStringLiteral("%1 to be an entry").arg(shown(path.last())), QStringLiteral("a submenu")};
    if (!chosen->isEnabled())
        return DriveFailure{QStringLiteral("%1 enabled").arg(shown(path.last())), QStringLiteral("disabled")};
    chosen->trigger();
    settle();
    makeCurrent(manager.lastShown());
    return std::nullopt;
}

DriveResult WindowDriver::open(const QString& form)
{
    if (!WindowRegistry::contains(form))
        return DriveFailure{QStringLiteral("a window %1").arg(form), QStringLiteral("no such window")};
    WindowManager& manager = WindowManager::instance();
    CalcWindow* window = manager.open(form, menuShowing(form).value_or(ShowAs::Modeless), manager.mainWindow());
    settle();
    makeCurrent(window);
    return std::nullopt;
}

DriveResult WindowDriver::in(const QString& form)
{
    CalcWindow* window = WindowManager::instance().find(form);
    if (!window || !window->isVisible())
        return DriveFailure{QStringLiteral("%1 open").arg(form), QStringLiteral("closed")};
    makeCurrent(window);
    return std::nullopt;
}

DriveResult WindowDriver::type(const QString& name, const QString& text)
{
    QObject* object = nullptr;
    if (auto f = findControl(name, &object))
        return f;
    auto* widget = qobject_cast<QWidget*>(object);
    QLineEdit* edit = qobject_cast<QLineEdit*>(object);
    if (auto* combo = qobject_cast<QComboBox*>(object))
        edit = combo->lineEdit();
    if (!edit)
        return DriveFailure{QStringLiteral("%1 to be a text field").arg(name), QStringLiteral("another control")};
    if (auto f = usable(widget, name))
        return f;
    HandlerContext::run([&] { current_->focusTo(widget); });
    typeText(edit, text);
    return std::nullopt;
}

DriveResult WindowDriver::set(const QString& name, const QString& text)
{
    QObject* object = nullptr;
    if (auto f = findControl(name, &object))
        return f;
    if (auto* box = dynamic_cast<TextBox*>(object)) {
        HandlerContext::run([box, text] { box->setText(text); });
        return std::nullopt;
    }
    if (auto* combo = dynamic_cast<Combo*>(object)) {
        HandlerContext::run([combo, text] { combo->setText(text); });
        return std::nullopt;
    }
    return DriveFailure{QStringLiteral("%1 to be a text field").arg(name), QStringLiteral("another control")};
}

DriveResult WindowDriver::click(const QString& name, const std::optional<QString>& item)
{
    QWidget* widget = nullptr;
    if (auto f = findUsable(name, &widget))
        return f;
    QObject* object = widget;
    if (auto* option = dynamic_cast<OptionButton*>(object)) {
        HandlerContext::run([&] { current_->focusTo(option); });
        if (!option->isChecked())
            option->click();
        return std::nullopt;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        if (button->focusPolicy() & Qt::ClickFocus)
            HandlerContext::run([&] { current_->focusTo(button); });
        QPointer<QAbstractButton> alive(button);
        if (alive)
            alive->click();
        return std::nullopt;
    }
    if (auto* label = dynamic_cast<Label*>(object)) {
        label->click();
        return std::nullopt;
    }
    if (auto* picture = dynamic_cast<Picture*>(object)) {
        picture->click();
        return std::nullopt;
    }
    if (auto* list = qobject_cast<QListWidget*>(object); list && item) {
        // A click on one item of a list, as the mouse gives it.
        const QList<QListWidgetItem*> found = list->findItems(*item, Qt::MatchExactly);
        if (found.isEmpty())
            return DriveFailure{QStringLiteral("an item %1 in %2").arg(shown(*item), name), QStringLiteral("none")};
        list->scrollToItem(found.first());
        mouseClick(list->viewport(), list->visualItemRect(found.first()).center());
        settle();
        return std::nullopt;
    }
    return DriveFailure{QStringLiteral("%1 to be a button, an option, a label, a picture or a list item").arg(name),
                        QStringLiteral("another control")};
}

namespace {
// Selects item index of a combo or list as the user does: a combo runs its Click even when the
// item was already chosen, a list when its selection changes.
void select(CalcWindow* window, QWidget* widget, int index)
{
    HandlerContext::run([&] { window->focusTo(widget); });
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        list->setCurrentRow(index);
    }
}
} // namespace

DriveResult WindowDriver::findItems(const QString& name, QWidget** found, QStringList* items)
{
    QObject* object = nullptr;
    if (auto f = findControl(name, &object))
        return f;
    *found = qobject_cast<QWidget*>(object);
    if (auto f = usable(*found, name))
        return f;
    const std::optional<QStringList> listed = itemsOf(object);
    if (!listed)
        return DriveFailure{QStringLiteral("%1 to be a combo or a list").arg(name), QStringLiteral("another control")};
    *items = *listed;
    return std::nullopt;
}

DriveResult WindowDriver::choose(const QString& name, const QString& item)
{
    QWidget* widget = nullptr;
    QStringList items;
    if (auto f = findItems(name, &widget, &items))
        return f;
    const int index = int(items.indexOf(item));
    if (index < 0)
        return DriveFailure{QStringLiteral("an item %1 in %2").arg(shown(item), name), QStringLiteral("none")};
    select(current_, widget, index);
    return std::nullopt;
}

DriveResult WindowDriver::choose(const QString& name, int index)
{
    QWidget* widget = nullptr;
    QStringList items;
    if (auto f = findItems(name, &widget, &items))
        return f;
    if (index < 0 || index >= items.size())
        return DriveFailure{QStringLiteral("an item #%1").arg(index), QStringLiteral("%1 items").arg(items.size())};
    select(current_, widget, index);
    return std::nullopt;
}

DriveResult WindowDriver::focus(const QString& name)
{
    QWidget* widget = nullptr;
    if (auto f = findUsable(name, &widget))
        return f;
    HandlerContext::run([&] { current_->focusTo(widget); });
    return std::nullopt;
}

DriveResult WindowDriver::key(const QString& name, const QString& keyName)
{
    QWidget* widget = nullptr;
    if (auto f = findUsable(name, &widget))
        return f;
    QString text;
    const int key = keyOf(keyName, &text);
    if (key == 0)
        return DriveFailure{QStringLiteral("a key name"), shown(keyName)};
    HandlerContext::run([&] { current_->focusTo(widget); });
    QWidget* target = widget;
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit() && key > 0 && key < 128)
        target = combo->lineEdit();
    sendKey(target, key, text);
    return std::nullopt;
}

DriveResult WindowDriver::enter(const QString& name, const std::optional<QString>& text)
{
    QObject* object = nullptr;
    if (auto f = findControl(name, &object))
        return f;
    // A combo box, even one the user may type into, has the item chosen when it holds one with
    // that text.
    auto* combo = qobject_cast<QComboBox*>(object);
    const bool isList = combo && (!combo->isEditable() || (text && combo->findText(*text) >= 0));
    DriveResult result;
    if (text)
        result = isList || qobject_cast<QListWidget*>(object) ? choose(name, *text) : type(name, *text);
    else
        result = click(name);
    settle();
    return result;
}
