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
