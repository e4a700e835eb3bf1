// Every registered window through the eyes of a screen reader and the hands of a keyboard user:
// each control the Tab key reaches and each result shown has a name, a field is named by its
// caption, and Tab from the first control visits every enabled control and every shown result once
// before it comes back. Then the keys of a few windows: Return and Space on a button, the cursor
// keys in an option group, Space on a picture that chooses a circuit, F10 in the main window, and
// what the screen reader is told when CALCOLA writes the results of the resonance window.

#include "app/menutree.h"
#include "common/accessibility.h"
#include "common/calcwindow.h"
#include "common/drawingtexts.h"
#include "common/handlers.h"
#include "common/registry.h"
#include "common/windowmanager.h"
#include "tests/runner/scenario.h"
#include "tests/support/testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTextStream>

namespace {

QString nameOf(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

bool isField(const QWidget* w)
{
    if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QListWidget*>(w))
        return true;
    return qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QComboBox*>(w->parentWidget());
}

// The controls Tab must reach: enabled, shown, taking the focus by Tab, and results that hold text.
QList<QWidget*> tabStops(CalcWindow* window)
{
    QList<QWidget*> stops;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isEnabled()
            && w->isVisibleTo(window))
            stops << w;
    return stops;
}

QString described(const QWidget* w) { return w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className()) : w->objectName(); }

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        messages = new RecordingMessages;
        WindowManager::instance().setQuitHandler([] {});
        freshMainWindow();
    }
    void cleanupTestCase()
    {
        WindowManager::instance().closeAll();
        delete messages;
    }

    void everyStopIsNamed_data()
    {
        QTest::addColumn<QString>("form");
        QStringList forms = WindowRegistry::forms();
        forms << QStringLiteral("FRMVELSARINO");
        for (const QString& form : forms)
            QTest::newRow(form.toUtf8().constData()) << form;
    }
    // Every drawing says in its own words what it shows, not only the window's title.
    void everyDrawingIsDescribed()
    {
        QStringList missing;
        WindowManager& manager = WindowManager::instance();
        for (const QString& form : WindowRegistry::forms()) {
            CalcWindow* window = manager.open(form, menuShowing(form).value_or(ShowAs::Modeless), manager.mainWindow());
            settle();
            if (!window)
                continue;
            for (Drawing* d : window->findChildren<Drawing*>())
                if (d->window() == window && drawingText(form, d->objectName()).isEmpty()
                    && d->accessibleName().startsWith(QLatin1String("Schema: ")))
                    missing << form + QLatin1Char('.') + d->objectName();
            manager.closeAll();
            freshMainWindow();
        }
        messages->clear();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("drawings without words: ") + missing.join(QStringLiteral(", "))));
    }

    // As the window opens and after it has computed from its valid row.
    void everyStopIsNamed()
    {
        QFETCH(QString, form);
        QStringList faults;
        for (const bool computed : {false, true}) {
            CalcWindow* window = openAsMenuDoes(form);
            QVERIFY(window);
            QPointer<CalcWindow> alive(window);
            if (computed)
                fillValidRow(window, firstValidRow(QStringLiteral(VELSARINO_SCENARIO_DIR), form));
            if (!alive || !WindowManager::instance().find(form) && form != QLatin1String("FRMVELSARINO"))
                break;
            const QString state = computed ? QStringLiteral("computed: ") : QStringLiteral("opened: ");
            for (QWidget* w : tabStops(window)) {
                const QString name = nameOf(w);
                if (name.isEmpty())
                    faults << state + described(w) + QStringLiteral(" has no name");
                if (!isField(w))
                    continue;
                // What the screen reader says, and what other tools read as the field's caption.
                const QString given = w->accessibleName();
                const QLabel* caption = accessibility::captionOf(w);
                if (!caption && given.isEmpty())
                    faults << state + described(w) + QStringLiteral(" has no caption, and the window gives it no name");
                else if (caption && given != accessibility::nameFromCaption(caption->text()))
                    faults << state + described(w) + QStringLiteral(" is named \"%1\", its caption reads \"%2\"").arg(given, caption->text());
            }
            for (QLabel* result : accessibility::resultsInOrder(window))
                if (result->isVisibleTo(window) && !result->text().isEmpty() && nameOf(result) != result->text().trimmed())
                    faults << state + described(result) + QStringLiteral(" is not read whole");
            if (form != QLatin1String("FRMVELSARINO"))
                WindowManager::instance().closeAll();
            settle();
        }
        freshMainWindow();
        messages->clear();
        faults.removeDuplicates();
        if (!faults.isEmpty())
            QFAIL(qPrintable(faults.join(QStringLiteral("; "))));
    }

    void tabGoesRoundOnce_data() { everyStopIsNamed_data(); }
    // From the first control, after the window has computed: each stop once, results last, and back.
    void tabGoesRoundOnce()
    {
        QFETCH(QString, form);
        CalcWindow* window = openAsMenuDoes(form);
        QVERIFY(window);
        QPointer<CalcWindow> alive(window);
        if (form != QLatin1String("FRMVELSARINO"))
            fillValidRow(window, firstValidRow(QStringLiteral(VELSARINO_SCENARIO_DIR), form));
        if (!alive)
            QSKIP("the window closes itself as it computes");
        HandlerContext::run([&] { window->focusFirstControl(); });
        settle();
        const QList<QWidget*> stops = tabStops(window);
        QWidget* first = window->focusWidget();
        if (stops.isEmpty())
            QSKIP("nothing to reach");
        QVERIFY2(first, "no control takes the focus");
        QList<QWidget*> visited{first};
        for (int i = 0; i <= stops.size() + 1 && alive; ++i) {
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
            settle();
            if (!alive)
                break;
            QWidget* now = window->focusWidget();
            if (now == first)
                break;
            visited << now;
        }
        QStringList faults;
        if (!alive)
            QSKIP("Tab closed the window");
        if (window->focusWidget() != first)
            faults << QStringLiteral("Tab does not come back to %1").arg(described(first));
        for (QWidget* w : stops)
            if (visited.count(w) != 1)
                faults << QStringLiteral("%1 reached %2 times").arg(described(w)).arg(visited.count(w));
        for (QWidget* w : visited)
            if (!stops.contains(w))
                faults << QStringLiteral("Tab stops at %1").arg(w ? described(w) : QStringLiteral("nothing"));
        // The results come after every other stop, top to bottom.
        bool inResults = false;
        for (QWidget* w : visited) {
            auto* l = qobject_cast<Label*>(w);
            if (l && accessibility::isReachable(l))
                inResults = true;
            else if (inResults)
                faults << QStringLiteral("%1 comes after the results").arg(described(w));
        }
        if (form != QLatin1String("FRMVELSARINO"))
            WindowManager::instance().closeAll();
        freshMainWindow();
        messages->clear();
        faults.removeDuplicates();
        if (!faults.isEmpty())
            QFAIL(qPrintable(faults.join(QStringLiteral("; "))));
    }

    // CALCOLA in the resonance window: the focus stays on the button, which is then described by
    // the first result (a change of description that the screen reader hears).
    void calculationIsAnnounced()
    {
        CalcWindow* window = openAsMenuDoes(QStringLiteral("frmrisonanza"));
        QVERIFY(window);
        auto* calcola = window->findChild<Button*>(QStringLiteral("cmdcalcola"));
        window->findChild<TextBox*>(QStringLiteral("txtinduttanza"))->setText(QStringLiteral("10"));
        window->findChild<TextBox*>(QStringLiteral("txtcapacità"))->setText(QStringLiteral("100"));
        HandlerContext::run([&] { window->focusTo(calcola); });
        QTest::keyClick(calcola, Qt::Key_Return);
        settle();
        auto* frequency = window->findChild<Label*>(QStringLiteral("lbloutputfrequenza"));
        QVERIFY(!frequency->text().isEmpty());
        QCOMPARE(window->focusWidget(), calcola);
        QCOMPARE(calcola->accessibleDescription(), frequency->text().simplified());
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(calcola);
        QCOMPARE(told->text(QAccessible::Description), frequency->text().simplified());
        qInfo().noquote() << "told after CALCOLA:" << told->text(QAccessible::Name) << "|" << told->text(QAccessible::Description);
        // The results, in order, with Tab after the buttons.
        QStringList read;
        for (QLabel* l : accessibility::resultsInOrder(window))
            if (!l->text().isEmpty() && l->isVisibleTo(window))
                read << nameOf(l);
        qInfo().noquote() << "results read:" << read;
        // A change of a field empties the results: the description goes with them.
        window->findChild<TextBox*>(QStringLiteral("txtinduttanza"))->setText(QStringLiteral("1"));
        settle();
        QCOMPARE(calcola->accessibleDescription(), QString());
        WindowManager::instance().closeAll();
        freshMainWindow();
        messages->clear();
    }

    // Return and Space both press a button; the cursor keys move in an option group and run its Click.
    void keysPressAndChoose()
    {
        CalcWindow* window = openAsMenuDoes(QStringLiteral("frmrisonanza"));
        QVERIFY(window);
        auto* calcola = window->findChild<Button*>(QStringLiteral("cmdcalcola"));
        QVERIFY(window->findChild<TextBox*>(QStringLiteral("txtinduttanza"))->text().isEmpty());
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            messages->clear();
            HandlerContext::run([&] { window->focusTo(calcola); });
            QTest::keyClick(calcola, key);
            settle();
            QCOMPARE(messages->messages.size(), size_t(1));
            QCOMPARE(messages->messages.front().text, QStringLiteral("MANCANO DATI"));
        }
        WindowManager::instance().closeAll();
        freshMainWindow();
        messages->clear();
    }

    void optionGroupIsOneStop()
    {
        CalcWindow* window = openAsMenuDoes(QStringLiteral("frmleggediohm"));
        QVERIFY(window);
        QList<OptionButton*> options;
        for (OptionButton* o : window->findChildren<OptionButton*>())
            if (o->parentWidget() == window->findChildren<OptionButton*>().front()->parentWidget())
                options << o;
        QVERIFY(options.size() > 2);
        int stops = 0;
        for (OptionButton* o : options)
            stops += (o->focusPolicy() & Qt::TabFocus) ? 1 : 0;
        QCOMPARE(stops, 1);
        OptionButton* checked = nullptr;
        for (OptionButton* o : options)
            if (o->isChecked())
                checked = o;
        QVERIFY(checked);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        HandlerContext::run([&] { checked->setFocus(Qt::TabFocusReason); });
        QTest::keyClick(checked, Qt::Key_Down);
        settle();
        OptionButton* now = qobject_cast<OptionButton*>(window->focusWidget());
        QVERIFY(now && now != checked);
        QVERIFY(now->isChecked());
        QVERIFY(now->focusPolicy() & Qt::TabFocus);
        QVERIFY(!(checked->focusPolicy() & Qt::TabFocus));
        WindowManager::instance().closeAll();
        freshMainWindow();
        messages->clear();
    }

    // The filter windows choose their circuit by a click on its picture: Space and Return do it too.
    void pictureChoosesByKey()
    {
        for (const QString& form : {QStringLiteral("frmpassabasso"), QStringLiteral("frmpassaalto")}) {
            CalcWindow* window = openAsMenuDoes(form);
            QVERIFY(window);
            auto* picture = window->findChild<Picture*>(QStringLiteral("Image1"));
            QVERIFY(picture);
            QVERIFY(picture->focusPolicy() & Qt::TabFocus);
            QVERIFY(!nameOf(picture).isEmpty());
            HandlerContext::run([&] { picture->setFocus(Qt::TabFocusReason); });
            settle();
            const QStringList before = windowState(window);
            QTest::keyClick(picture, Qt::Key_Space);
            settle();
            QVERIFY2(windowState(window) != before, qPrintable(form));
            WindowManager::instance().closeAll();
            freshMainWindow();
            messages->clear();
        }
    }

    // F10 opens the main window's first menu, as in the GNOME programs.
    void f10OpensTheMenus()
    {
        CalcWindow* main = WindowManager::instance().mainWindow();
        QVERIFY(main);
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key_F10);
        settle();
        QVERIFY(main->menuBar()->activeAction());
        QCOMPARE(main->menuBar()->activeAction(), main->menuBar()->actions().first());
        QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : main, Qt::Key_Escape);
        settle();
        freshMainWindow();
    }

private:
    RecordingMessages* messages = nullptr;
};

int main(int argc, char* argv[])
{
    useHeadlessPlatform();
    QApplication app(argc, argv);
    prepareTestApplication(app);
    TestAccessibility test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessibility.moc"
