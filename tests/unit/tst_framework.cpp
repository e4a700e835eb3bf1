// The window framework: handlers, faults, focus, opening windows, the menu tree.

#include "app/firstpaint.h"
#include "app/menutree.h"
#include "app/startup.h"
#include "common/calcwindow.h"
#include "common/choices.h"
#include "common/handlers.h"
#include "common/labellayout.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/windowmanager.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolTip>

#include <memory>
#include <set>

namespace {
QStringList journal; // what the handlers of the test windows did, in order

// A modeless window with a cascade: setting txtb from txta's Change runs txtb's Change at that point.
class frmprovauno : public CalcWindow {
public:
    frmprovauno() : CalcWindow("PROVA UNO")
    {
        setSizeTwips(6000, 4000);
        Option1.onClick([](int i) { journal << QStringLiteral("Option1(%1)").arg(i); });
        txta->onChange([this] {
            journal << "txta " + txta->text();
            txtb->setText(txta->text() + "!");
            journal << "after txtb";
        });
        txtb->onChange([this] {
            journal << "txtb " + txtb->text();
            if (txtb->text() == "0!")
                lblb->setText(formatFixed(Real(1) / readNumber(txta->text()), 2)); // divides by zero
        });
        cmdcalcola->onClick([this] {
            lbla->setText("prima");
            const Real x = readNumber(txta->text());
            lblb->setText(formatFixed(Real(10) / x, 2));
            lblc->setText("dopo");
        });
        cmdcascata->onClick([this] {
            txta->setText("0");
            lblc->setText("dopo la cascata");
        });
        cmdnascosto->onClick([this] { warn("MANCA DATO", lblhidden); });
        cmdapri->onClick([this] { openWindow("frmprovadue", {Placement{180, 180}, Placement{4100, 2800}, ShowAs::Modeless}); });
    }

    Frame* Frame1 = frame("Frame1", "scelta", {120, 120, 2400, 1200});
    OptionGroup& Option1 = options("Option1", {{0, "uno", {120, 240, 2000, 300}}, {1, "due", {120, 600, 2000, 300}}}, Frame1);
    TextBox* txta = textBox("txta", {2700, 240, 1200, 300});
    TextBox* txtb = textBox("txtb", {2700, 660, 1200, 300});
    Label* lbla = label("lbla", "", {120, 1500, 2000, 255});
    Label* lblb = label("lblb", "", {120, 1800, 2000, 255});
    Label* lblc = label("lblc", "", {120, 2100, 2000, 255});
    Label* lblhidden = label("lblhidden", "", {120, 2400, 2000, 255});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {2700, 1500, 1200, 400});
    Button* cmdcascata = button("cmdcascata", "CASCATA", {2700, 2000, 1200, 400});
    Button* cmdnascosto = button("cmdnascosto", "NASCOSTO", {2700, 2500, 1200, 400});
    Button* cmdapri = button("cmdapri", "APRI", {4000, 1500, 1200, 400});
    Button* cmdesci = closeButton("cmdesci", "ESCI", {4000, 2000, 1200, 400});
};
REGISTER_WINDOW("frmprovauno", frmprovauno)

// A window whose first control is an option whose Click divides by zero.
class frmprovadue : public CalcWindow {
public:
    frmprovadue() : CalcWindow("PROVA DUE")
    {
        Option1.onClick([this](int) {
            lbl->setText("scritta");
            lbl->setText(formatGeneral(Real(1) / Real(0)));
        });
    }
    OptionGroup& Option1 = options("Option1", {{0, "uno", {120, 240, 2000, 300}}, {1, "due", {120, 600, 2000, 300}}});
    Label* lbl = label("lbl", "", {120, 1000, 2000, 255});
};
REGISTER_WINDOW("frmprovadue", frmprovadue)

// A window whose options say which two values the user knows; no size and no place of its own.
const ChoiceTable known = {
    {"VOLT e OHM", {{"VOLT :", " V"}, {"OHM :", " Ohm"}, {"AMPERE :", " A"}}},
    {"AMPERE e OHM", {{"AMPERE :", " A"}, {"OHM :", " Ohm"}, {"VOLT :", " V"}}, "V = I x R"},
};

class frmprovatre : public CalcWindow {
public:
    frmprovatre() : CalcWindow("PROVA TRE")
    {
        Option1.onClick([this](int i) {
            known.showRows(i, lbldato, lblunita);
            markChosen(Option1, i, Qt::red);
        });
    }
    OptionGroup& Option1 = options("Option1", {{0, known[0].option, {120, 120, 2400, 300}},
                                               {1, known[1].option, {120, 480, 2400, 300}}});
    ControlArray<Label>& lbldato = labels("lbldato", {{0, "", {120, 960, 1500, 255}},
                                                      {1, "", {120, 1320, 1500, 255}},
                                                      {2, "", {120, 1680, 1500, 255}}});
    ControlArray<Label>& lblunita = labels("lblunita", {{0, "", {3000, 960, 900, 255}},
                                                        {1, "", {3000, 1320, 900, 255}},
                                                        {2, "", {3000, 1680, 900, 255}}});
    Label* lblrisultato = resultLabel("lblrisultato", {120, 2100, 1800, 300});
};
REGISTER_WINDOW("frmprovatre", frmprovatre)

// A window that computes at every keystroke. Its options write the caption of the value on its
// drawing, the first one as the window opens; a button sets the field as a handler does.
class frmprovaquattro : public CalcWindow {
public:
    frmprovaquattro() : CalcWindow("PROVA QUATTRO")
    {
        lblnota->hide();
        Option1.onClick([this](int i) { lblvalore->setText(i == 0 ? "valore" : "reciproco"); });
        txtdato->onChange([this] {
            lblultimo->setText("ultimo dato " + txtdato->text());
            const Real x = readNumber(txtdato->text());
            lblvalore->setText(formatGeneral(1 / x)); // 0 divides by zero
            lblrisultato->setText(formatGeneral(100 / x));
            lblnota->show();
            lblnota->setText("calcolato");
        });
        cmdzero->onClick([this] { txtdato->setText("0"); });
    }
    OptionGroup& Option1 =
        options("Option1", {{0, "diretto", {120, 120, 2400, 300}}, {1, "inverso", {120, 480, 2400, 300}}});
    TextBox* txtdato = textBox("txtdato", {2700, 120, 1200, 300});
    Label* lblultimo = label("lblultimo", "", {2700, 480, 2400, 255});
    Label* lblrisultato = resultLabel("lblrisultato", {120, 960, 1800, 300});
    Label* lblnota = resultLabel("lblnota", {120, 1320, 1800, 300});
    Drawing* Picture1 = drawing("Picture1", {2700, 900, 1800, 400}, [](QPainter&) {});
    Label* lblvalore = valueLabel("lblvalore", {60, 60, 1680, 255}, Picture1);
    Button* cmdzero = button("cmdzero", "ZERO", {2700, 1320, 1200, 400});
};
REGISTER_WINDOW("frmprovaquattro", frmprovaquattro)

// A drawing with a value and a caption written on it.
class frmprovacinque : public CalcWindow {
public:
    frmprovacinque() : CalcWindow("PROVA CINQUE")
    {
        lblvalore->setToolTip("il valore");
        lblvalore->onClick([] { journal << "lblvalore"; });
    }
    Drawing* Picture1 = drawing("Picture1", {120, 120, 3000, 1500}, [](QPainter&) {});
    Label* lblvalore = valueLabel("lblvalore", {600, 300, 1200, 255}, Picture1, "12,5");
    Label* lblnome = label("lblnome", "nome", {600, 900, 1200, 255}, Picture1);
};
REGISTER_WINDOW("frmprovacinque", frmprovacinque)

// Counts the context menu events that reach a widget and stops them there, so no menu opens.
class ContextMenuCatcher : public QObject {
public:
    int caught = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::ContextMenu)
            return false;
        ++caught;
        return true;
    }
};
} // namespace

class TestFramework : public QObject {
    Q_OBJECT

private:
    RecordingMessages* messages = nullptr;
    WindowManager& manager = WindowManager::instance();
    int quits = 0;

    frmprovaquattro* openFour()
    {
        return dynamic_cast<frmprovaquattro*>(manager.open("frmprovaquattro", ShowAs::Modeless, manager.mainWindow()));
    }

    frmprovauno* openOne()
    {
        auto* w = dynamic_cast<frmprovauno*>(manager.open("frmprovauno", ShowAs::Modeless, manager.mainWindow()));
        settle();
        return w;
    }

private slots:
    void initTestCase()
    {
        messages = new RecordingMessages;
        manager.setQuitHandler([this] { ++quits; });
    }
    void cleanupTestCase() { delete messages; }

    void init()
    {
        RegionalSettings::use(RegionalSettings::italian());
        freshMainWindow();
        messages->clear();
        journal.clear();
        quits = 0;
    }

    void cleanup()
    {
        manager.closeAll();
        settle();
    }

    void openingSelectsTheFirstOptionThroughTheFocus()
    {
        frmprovauno* w = openOne();
        QVERIFY(w->Option1(0)->isChecked());
        QCOMPARE(w->focusWidget(), w->Option1(0));
        QCOMPARE(journal, QStringList{"Option1(0)"});
    }

    void changeRunsOnlyWhenTheTextChanges()
    {
        frmprovauno* w = openOne();
        journal.clear();
        HandlerContext::run([w] { w->txtb->setText("x"); });
        HandlerContext::run([w] { w->txtb->setText("x"); });
        QCOMPARE(journal, QStringList{"txtb x"});
        QTest::keyClicks(w->txtb, "y");
        QCOMPARE(journal, (QStringList{"txtb x", "txtb xy"}));
    }

    void aCascadeRunsInTheMiddleOfTheHandler()
    {
        frmprovauno* w = openOne();
        journal.clear();
        QTest::keyClicks(w->txta, "5");
        QCOMPARE(journal, (QStringList{"txta 5", "txtb 5!", "after txtb"}));
    }

    void aFaultStopsTheHandlerAtTheFaultingStep()
    {
        frmprovauno* w = openOne();
        w->lblc->setText("prima ancora");
        w->cmdcalcola->click(); // txta is empty: 10 / 0
        QCOMPARE(w->lbla->text(), QStringLiteral("prima"));
        QCOMPARE(w->lblb->text(), QString());
        QCOMPARE(w->lblc->text(), QStringLiteral("prima ancora"));
        QCOMPARE(messages->messages.size(), std::size_t(1));
        QCOMPARE(messages->messages.front().text, HandlerContext::faultMessage(FaultKind::DivisionByZero));
        QCOMPARE(messages->messages.front().icon, MessageIcon::Warning);
        QVERIFY(w->isVisible());
        QCOMPARE(HandlerContext::internalErrors(), 0);
    }

    void aFaultInACascadeStopsTheOuterHandlerToo()
    {
        frmprovauno* w = openOne();
        w->cmdcascata->click();
        QCOMPARE(w->txtb->text(), QStringLiteral("0!"));
        QCOMPARE(w->lblc->text(), QString()); // the step after the cascade never ran
        QCOMPARE(messages->messages.size(), std::size_t(1));
    }

    void aFaultInAClickStartedByTheFocusReachesTheOpener()
    {
        frmprovauno* one = openOne();
        one->cmdapri->click();
        settle();
        auto* two = dynamic_cast<frmprovadue*>(manager.find("frmprovadue"));
        QVERIFY(two);
        QCOMPARE(two->lbl->text(), QStringLiteral("scritta"));
        QCOMPARE(messages->messages.size(), std::size_t(1));
        QCOMPARE(messages->messages.front().text, HandlerContext::faultMessage(FaultKind::DivisionByZero));
    }

    void theFocusCannotGoToAHiddenControl()
    {
        frmprovauno* w = openOne();
        w->lblhidden->hide();
        w->cmdnascosto->click();
        QCOMPARE(messages->messages.size(), std::size_t(2));
        QCOMPARE(messages->messages.at(0).text, QStringLiteral("MANCA DATO"));
        QCOMPARE(messages->messages.at(1).text, HandlerContext::faultMessage(FaultKind::Focus));
    }

    void oneInstanceBroughtForwardWithItsContents()
    {
        frmprovauno* w = openOne();
        QTest::keyClicks(w->txta, "7");
        QCOMPARE(openOne(), w);
        QCOMPARE(w->txta->text(), QStringLiteral("7"));
        // A modal entry for a window open modeless brings it forward, still modeless.
        QCOMPARE(manager.open("frmprovauno", ShowAs::Modal, manager.mainWindow()), w);
        QVERIFY(!w->isModal());
    }

    void aClosedWindowStartsAfresh()
    {
        frmprovauno* w = openOne();
        QTest::keyClicks(w->txta, "7");
        w->Option1(1)->click();
        w->cmdesci->click();
        settle();
        QVERIFY(!manager.find("frmprovauno"));
        frmprovauno* again = openOne();
        QVERIFY(again);
        QCOMPARE(again->txta->text(), QString());
        QVERIFY(again->Option1(0)->isChecked());
    }

    void aModalWindowBlocksTheMainWindow()
    {
        CalcWindow* w = manager.open("frmprovauno", ShowAs::Modal, manager.mainWindow());
        settle();
        QVERIFY(w->isModal());
        QCOMPARE(QApplication::activeModalWidget(), w);
        QVERIFY(QApplication::activeModalWidget() != manager.mainWindow());
    }

    void openingAnotherWindowPlacesBoth()
    {
        frmprovauno* one = openOne();
        one->cmdapri->click();
        settle();
        CalcWindow* two = manager.find("frmprovadue");
        QCOMPARE(QPoint(one->leftTwips(), one->topTwips()), QPoint(180, 180));
        QCOMPARE(QPoint(two->leftTwips(), two->topTwips()), QPoint(4095, 2805)); // whole pixels
        QVERIFY(!two->isModal());
    }

    void aModalWindowOpensOthersModal()
    {
        CalcWindow* one = manager.open("frmprovauno", ShowAs::Modal, manager.mainWindow());
        settle();
        static_cast<frmprovauno*>(one)->cmdapri->click();
        settle();
        QVERIFY(manager.find("frmprovadue")->isModal());
    }

    void endingTheProgramClosesEveryWindow()
    {
        frmprovauno* one = openOne();
        one->cmdapri->click();
        settle();
        manager.endProgram();
        settle();
        QCOMPARE(quits, 1);
        QVERIFY(manager.openWindows().isEmpty());
    }

    void aStoppedTimerDoesNotTick()
    {
        auto* timer = new Timer(manager.mainWindow());
        int ticks = 0;
        timer->onTick([&] { ++ticks; });
        timer->fire();
        QCOMPARE(ticks, 0); // no interval yet
        timer->setInterval(1000);
        timer->fire();
        timer->setEnabled(false);
        timer->fire();
        QCOMPARE(ticks, 1);
    }

    void theMenuTreeHasEveryEntry()
    {
        QCOMPARE(int(menuEntries().size()) + 1, 162);
        std::set<QString> controls;
        for (const MenuEntry& e : menuEntries())
            controls.insert(QString::fromUtf8(e.control));
        QCOMPARE(int(controls.size()), int(menuEntries().size()));
        CalcWindow* main = manager.mainWindow();
        fillMenus(main->menuBar());
        fillMenus(main->menuBar()); // a second call adds nothing
        QCOMPARE(main->menuBar()->actions().size(), 10);
        int leaves = 0;
        std::function<void(QMenu*)> walk = [&](QMenu* menu) {
            for (QAction* a : menu->actions()) {
                if (a->menu()) {
                    walk(a->menu());
                    continue;
                }
                ++leaves;
            }
        };
        for (QAction* a : main->menuBar()->actions())
            if (a->menu())
                walk(a->menu());
        QCOMPARE(leaves + 1, 162);
    }

    // The first paint shows the menus' titles only; their entries arrive in the idle step after it,
    // or as soon as a menu is about to open.
    void theEntriesFollowTheFirstPaint()
    {
        manager.closeAll();
        settle();
        CalcWindow* main = createMainWindow();
        QMenuBar* bar = main->menuBar();
        QStringList titles;
        for (QAction* a : bar->actions()) {
            titles << a->text();
            if (a->menu())
                QVERIFY2(a->menu()->isEmpty(), qPrintable(a->text()));
        }
        QCOMPARE(titles.size(), 10);
        QCOMPARE(titles.first(), QString("Volt"));
        QCOMPARE(titles.last(), QString("Leggimi"));
        QVERIFY(main->findChild<QAction*>("mnuinfo"));
        QVERIFY(!main->findChild<QAction*>("mnuohm"));
        manager.show(main, ShowAs::Modeless, nullptr);
        QTRY_VERIFY(main->findChild<QAction*>("mnuohm"));

        manager.closeAll();
        settle();
        main = createMainWindow();
        auto* volt = main->findChild<QMenu*>("mnuvolt");
        QVERIFY(volt && volt->isEmpty());
        emit volt->aboutToShow();
        QVERIFY(main->findChild<QAction*>("mnuohm"));
        QCOMPARE(volt->actions().first()->text(), QString("Volt-Amp-Ohm-Watt"));
        freshMainWindow();
    }

    // What the idle step after the first paint adds (the entries, the search's clear button and
    // list) changes nothing the window shows: the window at its first paint is the finished one.
    void theIdleStepChangesNothingShown()
    {
        manager.closeAll();
        settle();
        CalcWindow* main = createMainWindow();
        struct AtFirstPaint {
            QImage picture;
            bool filled = true;
        };
        auto seen = std::make_shared<AtFirstPaint>();
        // Registered last, so it runs first among the steps that wait for the first paint.
        afterFirstPaint(main, [main, seen] {
            seen->picture = main->grab().toImage();
            seen->filled = main->findChild<QAction*>("mnuohm") != nullptr;
        });
        manager.show(main, ShowAs::Modeless, nullptr);
        QTRY_VERIFY(!seen->picture.isNull());
        QVERIFY(!seen->filled);
        QTRY_VERIFY(main->findChild<QAction*>("mnuohm"));
        QVERIFY(main->findChild<QWidget*>("lstcerca"));
        settle();
        QCOMPARE(main->grab().toImage(), seen->picture);
        freshMainWindow();
    }

    void anEntryIsEnabledExactlyWhenItsWindowIsRegistered()
    {
        CalcWindow* main = manager.mainWindow();
        fillMenus(main->menuBar());
        std::vector<MenuEntry> all = menuEntries();
        all.push_back(readmeEntry());
        for (const MenuEntry& e : all) {
            auto* action = main->findChild<QAction*>(QString::fromUtf8(e.control));
            QVERIFY2(action, e.control);
            QCOMPARE(action->text(), QString::fromUtf8(e.caption));
            const bool registered = WindowRegistry::contains(QString::fromUtf8(e.form));
            QCOMPARE(action->isEnabled(), registered);
            if (!registered)
                QCOMPARE(action->toolTip(), notYetAvailable);
        }
    }

    void aChoiceRelabelsTheFieldsAndMarksItsOption()
    {
        auto* w = dynamic_cast<frmprovatre*>(manager.open("frmprovatre", ShowAs::Modeless, manager.mainWindow()));
        settle();
        QVERIFY(w);
        // The first option is chosen on opening.
        QCOMPARE(w->lbldato(0)->text(), QString("VOLT :"));
        QCOMPARE(w->lblunita(2)->text(), QString(" A"));
        QCOMPARE(known.shownIn(w->lbldato, 2), 0);
        QCOMPARE(foreColor(w->Option1(0)), QColor(Qt::red));
        w->Option1(1)->select();
        settle();
        const QStringList captions = {w->lbldato(0)->text(), w->lbldato(1)->text(), w->lbldato(2)->text()};
        QCOMPARE(captions, QStringList({"AMPERE :", "OHM :", "VOLT :"}));
        QCOMPARE(w->lblunita(0)->text(), QString(" A"));
        QCOMPARE(known.shownIn(w->lbldato, 2), 1);
        QCOMPARE(known[1].note, QString("V = I x R"));
        QCOMPARE(foreColor(w->Option1(1)), QColor(Qt::red));
        QCOMPARE(foreColor(w->Option1(0)), systemButtonTextColor());
        // Captions that are no row of the table.
        w->lbldato(0)->setText("OHM :");
        QCOMPARE(known.shownIn(w->lbldato, 2), -1);
    }

    // A keystroke that meets a fault takes its results with it; a button's fault leaves them.
    void aFaultAtAKeystrokePutsTheResultsBack_data()
    {
        QTest::addColumn<QString>("zeroBy");
        QTest::addColumn<QString>("risultato");
        QTest::addColumn<QString>("valore");
        QTest::addColumn<bool>("nota");
        QTest::newRow("typed") << "typing" << "" << "valore" << false;
        QTest::newRow("set by a handler") << "a handler" << "" << "valore" << false;
        QTest::newRow("set by a button") << "a button" << "25" << "0,25" << true;
    }
    void aFaultAtAKeystrokePutsTheResultsBack()
    {
        QFETCH(QString, zeroBy);
        QFETCH(QString, risultato);
        QFETCH(QString, valore);
        QFETCH(bool, nota);
        auto* w = openFour();
        settle();
        QTest::keyClicks(w->txtdato, "4");
        QCOMPARE(w->lblrisultato->text(), QString("25"));
        QVERIFY(w->lblnota->isVisibleTo(w));
        if (zeroBy == "typing") {
            w->txtdato->selectAll();
            QTest::keyClicks(w->txtdato, "0");
        } else if (zeroBy == "a handler") {
            HandlerContext::run([w] { w->txtdato->setText("0"); });
        } else {
            w->cmdzero->click();
        }
        QCOMPARE(messages->messages.size(), std::size_t(1));
        QCOMPARE(messages->messages.front().text, HandlerContext::faultMessage(FaultKind::DivisionByZero));
        QCOMPARE(w->lblrisultato->text(), risultato);
        QCOMPARE(w->lblvalore->text(), valore);
        QCOMPARE(w->lblnota->isVisibleTo(w), nota);
        QCOMPARE(w->lblnota->text(), nota ? QString("calcolato") : QString());
        // A plain label keeps what the handler wrote before the fault.
        QCOMPARE(w->lblultimo->text(), QString("ultimo dato 0"));
    }

    // What the window shows at opening follows the choices: a caption an option wrote is no result.
    void aFaultKeepsTheCaptionsOfTheChoices_data()
    {
        QTest::addColumn<bool>("openedByAButton");
        QTest::newRow("opened from the menu") << false;
        QTest::newRow("opened by a button") << true;
    }
    void aFaultKeepsTheCaptionsOfTheChoices()
    {
        QFETCH(bool, openedByAButton);
        frmprovaquattro* w = nullptr;
        auto open = [&] { w = openFour(); };
        if (openedByAButton)
            HandlerContext::run(open, HandlerKind::Button);
        else
            open();
        settle();
        QCOMPARE(w->lblvalore->text(), QString("valore")); // the first option, chosen on opening
        QTest::keyClicks(w->txtdato, "4");
        w->txtdato->selectAll();
        QTest::keyClicks(w->txtdato, "0");
        QCOMPARE(w->lblvalore->text(), QString("valore"));
        w->Option1(1)->click();
        QCOMPARE(w->lblvalore->text(), QString("reciproco"));
        w->txtdato->selectAll();
        QTest::keyClicks(w->txtdato, "8");
        QCOMPARE(w->lblvalore->text(), QString("0,125"));
        QTest::keyClicks(w->txtdato, "e999");
        QCOMPARE(w->lblvalore->text(), QString("reciproco"));
        QCOMPARE(w->lblrisultato->text(), QString());
        QCOMPARE(messages->messages.size(), std::size_t(2));
    }

    // The result's box is 120 px wide, with 138 px of free room beside it up to the window's margin.
    void aResultReadsWholeOrSaysItIsCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fit");
        QTest::addColumn<bool>("widened");
        QTest::newRow("short") << "12,5 Ohm" << int(Label::Fit::Whole) << false;
        QTest::newRow("a little long: the box widens") << "B = 79.537.186,039 KHz" << int(Label::Fit::Whole) << true;
        QTest::newRow("longer than the room") << "B = 79.537.186,039 KHz = 79.537.186,039 KHz = 79.537" << int(Label::Fit::Shrunk)
                                              << true;
        QTest::newRow("399 characters") << QString("8") + QString(398, '3') << int(Label::Fit::Elided) << true;
    }
    void aResultReadsWholeOrSaysItIsCut()
    {
        QFETCH(QString, text);
        QFETCH(int, fit);
        QFETCH(bool, widened);
        auto* w = dynamic_cast<frmprovatre*>(manager.open("frmprovatre", ShowAs::Modeless, manager.mainWindow()));
        settle();
        Label* result = w->lblrisultato;
        QVERIFY(result->hasResultLook());
        result->setText(text);
        const Label::Painted painted = result->painted();
        QCOMPARE(int(painted.fit), fit);
        QCOMPARE(result->text(), text); // what a scenario reads stays whole
        // The box widens before the text shrinks, and only as far as the window's margin.
        QCOMPARE(result->placedGeometry().width(), 120);
        QCOMPARE(result->width() > 120, widened);
        if (fit != int(Label::Fit::Whole))
            QCOMPARE(result->geometry().right() + 1, w->client()->width() - labellayout::edgeMargin);
        if (painted.fit == Label::Fit::Whole)
            QCOMPARE(painted.font, result->font());
        else
            QVERIFY(painted.font.pointSizeF() < result->font().pointSizeF());
        if (painted.fit == Label::Fit::Elided) {
            QVERIFY(painted.text.contains(QChar(0x2026)));
            QVERIFY(painted.text.startsWith("8"));
            QCOMPARE(painted.font.pointSizeF(), Label::floorPointSize);
            // Hovering shows the whole text.
            QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), result->mapToGlobal(QPoint(5, 5)));
            QVERIFY(QApplication::sendEvent(result, &hover));
            QCOMPARE(QToolTip::text(), text);
            QToolTip::hideText();
        } else {
            QCOMPARE(painted.text, text);
            QVERIFY(result->fitsAt(painted.font));
        }
        // Emptied, it stands in its own box again.
        result->setText(QString());
        QCOMPARE(result->width(), 120);
    }

    void aWindowWithoutSizeOrPlaceFitsItsControlsOverTheMainWindow()
    {
        CalcWindow* main = manager.mainWindow();
        CalcWindow* w = manager.open("frmprovatre", ShowAs::Modeless, main);
        settle();
        QRect used;
        for (QWidget* c : w->client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (c->isVisibleTo(w))
                used |= c->geometry();
        QCOMPARE(w->client()->width() - 1 - used.right(), 12);
        QCOMPARE(w->client()->height() - 1 - used.bottom(), 12);
        const QPoint centre = main->frameGeometry().center();
        const QRect frame = w->frameGeometry();
        QVERIFY2(qAbs(frame.center().x() - centre.x()) <= 2 || frame.left() == 0, "not centred across");
        QVERIFY2(qAbs(frame.center().y() - centre.y()) <= 2 || frame.top() == 0, "not centred down");
    }

    void aSubmenuIsEnabledExactlyWhenOneOfItsEntriesIs()
    {
        int disabledSubmenus = 0;
        std::function<bool(QMenu*)> walk = [&](QMenu* menu) {
            bool any = false;
            for (QAction* a : menu->actions()) {
                if (a->menu()) {
                    const bool sub = walk(a->menu());
                    if (a->isEnabled() != sub)
                        qWarning() << "submenu" << a->text();
                    [&] { QCOMPARE(a->isEnabled(), sub); }();
                    if (!sub) {
                        ++disabledSubmenus;
                        [&] { QCOMPARE(a->toolTip(), notYetAvailable); }();
                    }
                    any = any || sub;
                } else if (!a->isSeparator() && a->isEnabled()) {
                    any = true;
                }
            }
            return any;
        };
        fillMenus(manager.mainWindow()->menuBar());
        for (QAction* a : manager.mainWindow()->menuBar()->actions())
            if (a->menu())
                walk(a->menu());
        // Most packages are still to come: some submenus hold no window yet.
        QVERIFY(!QTest::currentTestFailed());
        Q_UNUSED(disabledSubmenus);
    }

    // What is written on a drawing stands in its twips, takes the mouse (its tooltip, its click)
    // and has the drawing's look; the drawing itself lets the mouse through to the window.
    void aDrawingCarriesWhatIsWrittenOnIt()
    {
        auto* w = dynamic_cast<frmprovacinque*>(
            manager.open("frmprovacinque", ShowAs::Modeless, manager.mainWindow()));
        settle();
        QVERIFY(w);
        QCOMPARE(w->lblvalore->parentWidget(), w->Picture1);
        QCOMPARE(w->lblvalore->mapTo(w->client(), QPoint(0, 0)), QPoint(pixels(720), pixels(420)));
        const QPoint onValue = w->lblvalore->mapTo(w->client(), w->lblvalore->rect().center());
        QCOMPARE(w->client()->childAt(onValue), w->lblvalore);
        QTest::mouseClick(w->lblvalore, Qt::LeftButton);
        QCOMPARE(journal, QStringList{"lblvalore"});
        ContextMenuCatcher window;
        w->client()->installEventFilter(&window);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2));
        QApplication::sendEvent(w->Picture1, &menu);
        QCOMPARE(window.caught, 1);
        w->client()->removeEventFilter(&window);

        QVERIFY(w->lblvalore->font().bold() && w->lblnome->font().bold());
        QCOMPARE(foreColor(w->lblvalore), drawingValueColor);
        QCOMPARE(foreColor(w->lblnome), drawingInkColor);
        QVERIFY(w->lblvalore->isFitting() && w->lblnome->isFitting());
        QVERIFY(!w->lblvalore->hasResultLook());
    }

    void theFoundationWindowsAreRegistered()
    {
        QVERIFY(WindowRegistry::contains("frmleggediohm"));
        QVERIFY(WindowRegistry::contains("frmabaut"));
        QCOMPARE(menuShowing("frmleggediohm"), std::optional<ShowAs>(ShowAs::Modal));
        QCOMPARE(menuShowing("frmrisonanza"), std::optional<ShowAs>(ShowAs::Modeless));
        QCOMPARE(menuShowing("frmprovauno"), std::optional<ShowAs>());
    }
};

int main(int argc, char* argv[])
{
    useHeadlessPlatform();
    QApplication app(argc, argv);
    prepareTestApplication(app);
    TestFramework test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_framework.moc"
