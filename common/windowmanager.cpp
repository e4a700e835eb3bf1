#include "windowmanager.h"

#include "accessibility.h"
#include "handlers.h"
#include "registry.h"

#include <QApplication>
#include <QWindow>

namespace {
void bringForward(QWidget* window)
{
    // The headless platform of the tests has no stacking order to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        window->raise();
    window->activateWindow();
}
} // namespace

WindowManager& WindowManager::instance()
{
    static WindowManager manager;
    return manager;
}

// Every window opens others and is forgotten through the one manager, from the start.
namespace {
const bool keeperInstalled = [] {
    CalcWindow::setKeeper(&WindowManager::instance());
    return true;
}();
} // namespace

WindowManager::WindowManager() : quit_([] { QApplication::quit(); }) {}

CalcWindow* WindowManager::prepare(const QString& form)
{
    if (CalcWindow* open = find(form))
        return open;
    CalcWindow* window = WindowRegistry::create(form);
    if (!window)
        return nullptr;
    open_[form] = window;
    // Named for the screen reader and ordered for the keyboard as soon as it is built.
    accessibility::prepareWindow(window);
    HandlerContext::run([window] { window->load(); }, HandlerKind::Opening);
    return window;
}

void WindowManager::show(CalcWindow* window, ShowAs how, QWidget* caller)
{
    if (!window)
        return;
    lastShown_ = window;
    if (window->isVisible()) {
        bringForward(window);
        return;
    }
    if (how == ShowAs::Modal) {
        window->setWindowModality(Qt::ApplicationModal);
        // Keep a modal window above the one that opened it.
        QWidget* over = caller ? caller->window() : main_.data();
        if (over && over != window) {
            window->winId();
            over->winId();
            window->windowHandle()->setTransientParent(over->windowHandle());
        }
    }
    if (!window->hasFixedSize())
        window->fitToContents();
    if (!window->hasBeenPlaced() && main_ && window != main_) {
        // No place of its own: over the main window, not wherever the window manager drops it.
        // The window has no frame yet: count the main window's frame around it.
        const QRect mainFrame = main_->frameGeometry(), mainClient = main_->geometry();
        QRect area = window->geometry().adjusted(mainFrame.left() - mainClient.left(), mainFrame.top() - mainClient.top(),
                                                 mainFrame.right() - mainClient.right(),
                                                 mainFrame.bottom() - mainClient.bottom());
        area.moveCenter(mainFrame.center());
        window->move(std::max(area.left(), 0), std::max(area.top(), 0));
    }
    window->show();
    bringForward(window);
    HandlerContext::run([window] { window->focusFirstControl(); }, HandlerKind::Opening);
}

CalcWindow* WindowManager::open(const QString& form, ShowAs how, QWidget* caller)
{
    CalcWindow* window = prepare(form);
    show(window, how, caller ? caller : main_.data());
    return window;
}

CalcWindow* WindowManager::find(const QString& form) const
{
    if (main_ && main_->formName() == form)
        return main_;
    const auto it = open_.find(form);
    return it == open_.end() ? nullptr : it->second.data();
}

QList<CalcWindow*> WindowManager::openWindows() const
{
    QList<CalcWindow*> all;
    for (const auto& [form, window] : open_)
        if (window)
            all << window.data();
    if (main_)
        all << main_.data();
    return all;
}

void WindowManager::setMainWindow(CalcWindow* window)
{
    main_ = window;
    lastShown_ = window;
}

void WindowManager::forget(CalcWindow* window)
{
    for (auto it = open_.begin(); it != open_.end();) {
        if (it->second == window || !it->second)
            it = open_.erase(it);
        else
            ++it;
    }
    if (main_ == window)
        main_ = nullptr;
    if (lastShown_ == window)
        lastShown_ = nullptr;
}

void WindowManager::closeAll()
{
    QList<QPointer<CalcWindow>> windows;
    for (const auto& [form, window] : open_)
        windows << window;
    // A modal window closes before the windows it stands over.
    for (const bool modal : {true, false})
        for (const QPointer<CalcWindow>& w : windows)
            if (w && w->isModal() == modal)
                w->close();
    if (main_)
        main_->close();
    open_.clear();
}

void WindowManager::endProgram()
{
    closeAll();
    if (quit_)
        quit_();
}
