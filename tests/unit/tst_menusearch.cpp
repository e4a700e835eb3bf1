// Finding a calculator by typing: the folding of words, and every entry of the menu tree found by a
// word of its own caption and opened from the list as its menu entry opens it.

#include "app/menusearch.h"
#include "app/menutree.h"
#include "app/startup.h"
#include "common/calcwindow.h"
#include "common/registry.h"
#include "common/windowmanager.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

class TestMenuSearch : public QObject {
    Q_OBJECT

private:
    RecordingMessages* messages = nullptr;
    WindowManager& manager = WindowManager::instance();

    static QString longestWord(const QString& caption)
    {
        QString best;
        for (const QString& w : caption.split(QRegularExpression(QStringLiteral("[^\\w]+")), Qt::SkipEmptyParts))
            if (w.size() > best.size())
                best = w;
        return best;
    }

private slots:
    void initTestCase() { messages = new RecordingMessages; }
    void cleanupTestCase() { delete messages; }
    void init() { freshMainWindow(); }
    void cleanup()
    {
        manager.closeAll();
        settle();
    }

    void folding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("accent") << "Capacità" << "capacita";
        QTest::newRow("capitals and apostrophe") << "CAPACITA'" << "capacita'";
        QTest::newRow("acute") << "Perché" << "perche";
        QTest::newRow("micro stays") << "µH" << "μh";
        QTest::newRow("plain") << "R.O.S. - Return Loss" << "r.o.s. - return loss";
    }
    void folding()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(foldForSearch(text), folded);
    }

    void stem_data()
    {
        QTest::addColumn<QString>("folded");
        QTest::addColumn<QString>("stem");
        QTest::newRow("masculine for feminine") << "magnetico" << "magnetic";
        QTest::newRow("singular for plural") << "dipolo" << "dipol";
        QTest::newRow("five letters") << "radio" << "radi";
        QTest::newRow("four letters stay whole") << "rete" << "rete";
        QTest::newRow("no vowel at the end") << "notch" << "notch";
        QTest::newRow("dots are no letters") << "r.o.s." << "r.o.s.";
        QTest::newRow("digits are no letters") << "12a" << "12a";
    }
    void stem()
    {
        QFETCH(QString, folded);
        QFETCH(QString, stem);
        QCOMPARE(searchStem(folded), stem);
    }

    // Italian words change their ending with number and gender: what is typed finds the captions in
    // the other form, every word still needed, in any order, in menu order.
    void italianEndings_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("magnetico for magnetica") << "loop magnetico" << QStringList{"Antenne > LoopAntenna magnetica"};
        QTest::newRow("the other order") << "Magnetico LOOP" << QStringList{"Antenne > LoopAntenna magnetica"};
        QTest::newRow("dipolo for the Dipoli submenu")
            << "dipolo"
            << QStringList{"Antenne > Dipoli > Dipoli 1/2 lambda",
                           "Antenne > Dipoli > Dipolo multigamma",
                           "Antenne > Dipoli > Multigamma ottimizzato",
                           "Antenne > Dipoli > Multigamma trapp.coax",
                           "Antenne > Dipoli > Carico elementi lineari",
                           "Antenne > Dipoli > Trapp.elementi lineari",
                           "Antenne > Dipoli > Dipolo accorciato",
                           "Antenne > Dipoli > Windom - Presa calcolata",
                           "Antenne > Resistenza Radiazione > Dipolo",
                           "Antenne > Segnali d'antenna > da dipolo"};
        QTest::newRow("filtri for Filtro")
            << "filtri notch"
            << QStringList{"Circuiti L C R > Filtri > Filtri per R F > Filtro notch",
                           "Circuiti L C R > Filtri > Filtri per B F > Filtri notch RC",
                           "Circuiti L C R > Filtri > Filtri per B F > Filtro notch"};
        QTest::newRow("accents and capitals") << "CAPACITÀ bobina" << QStringList{"Capacità > Capacità di una bobina"};
        // "rete" is not cut to "ret": the attenuator stands under "Reti" but is no "Rete".
        QTest::newRow("four letters keep their vowel")
            << "rete"
            << QStringList{"Antenne > Rete LC adattamento ant.",
                           "Resistenze > Reti adattam./attenuatori > Rete a L",
                           "Resistenze > Reti adattam./attenuatori > Rete a L bilanciata",
                           "Resistenze > Reti adattam./attenuatori > Rete a T e P greco",
                           "Resistenze > Reti adattam./attenuatori > Rete a T e Pgreco bilanc.",
                           "Resistenze > Reti adattam./attenuatori > Rete a T ponte"};
        QTest::newRow("every word still needed") << "dipolo magnetico" << QStringList{};
    }
    void italianEndings()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        QStringList paths;
        for (const SearchHit& hit : searchMenu(typed))
            paths << hit.path;
        QCOMPARE(paths, found);
    }

    void wordsInAnyOrderAndNothingForNothing()
    {
        QCOMPARE(searchMenu(QString()).size(), std::size_t(0));
        QCOMPARE(searchMenu(QStringLiteral("   ")).size(), std::size_t(0));
        const auto a = searchMenu(QStringLiteral("serie parallelo"));
        const auto b = searchMenu(QStringLiteral("PARALLELO  serie"));
        QVERIFY(!a.empty());
        QCOMPARE(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i)
            QCOMPARE(a[i].path, b[i].path);
    }

    // Typed before the idle step after the first paint has filled the menus, the search fills them
    // itself: the entries it lists are there, enabled as their menu shows them.
    void typingBeforeTheMenusAreFilled()
    {
        manager.closeAll();
        settle();
        CalcWindow* main = createMainWindow();
        QVERIFY(!main->findChild<QAction*>(QStringLiteral("mnuohm")));
        typeText(main->findChild<QLineEdit*>(QStringLiteral("txtcerca")), QStringLiteral("ohm"));
        auto* list = main->findChild<QListWidget*>(QStringLiteral("lstcerca"));
        QVERIFY(list);
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QString("Volt > Volt-Amp-Ohm-Watt"));
        QVERIFY(list->item(0)->flags() & Qt::ItemIsEnabled);
        QVERIFY(main->findChild<QAction*>(QStringLiteral("mnuohm")));
    }

    void ctrlFFocusesTheField()
    {
        CalcWindow* main = manager.mainWindow();
        auto* field = main->findChild<QLineEdit*>(QStringLiteral("txtcerca"));
        QVERIFY(field);
        QCOMPARE(field->placeholderText(), QString("Cerca un calcolo…"));
        main->activateWindow();
        QTest::keyClick(main, Qt::Key_F, Qt::ControlModifier);
        settle();
        QVERIFY(field->hasFocus());
    }

    // Each of the entries, by the longest word of its caption: listed under its menu path, greyed
    // with the tooltip while its window does not exist, and opened by Return as its menu opens it.
    void everyEntryIsFoundAndOpens()
    {
        std::vector<const MenuEntry*> all;
        for (const MenuEntry& e : menuEntries())
            all.push_back(&e);
        all.push_back(&readmeEntry());
        QCOMPARE(int(all.size()), 162);
        for (const MenuEntry* e : all) {
            CalcWindow* main = freshMainWindow();
            auto* field = main->findChild<QLineEdit*>(QStringLiteral("txtcerca"));
            const QString path = menuPath(*e).join(QStringLiteral(" > "));
            const QString word = longestWord(QString::fromUtf8(e->caption));
            field->setFocus();
            typeText(field, word);
            auto* list = main->findChild<QListWidget*>(QStringLiteral("lstcerca"));
            QVERIFY(list);
            const QList<QListWidgetItem*> rows = list->findItems(path, Qt::MatchExactly);
            QVERIFY2(rows.size() >= 1, qPrintable(path + " not found by " + word));
            const QString form = QString::fromUtf8(e->form);
            const bool registered = WindowRegistry::contains(form);
            QListWidgetItem* row = rows.first();
            QCOMPARE(bool(row->flags() & Qt::ItemIsEnabled), registered);
            if (!registered)
                QCOMPARE(row->toolTip(), notYetAvailable);
            list->setCurrentItem(row);
            sendKey(field, Qt::Key_Return, QString());
            settle();
            CalcWindow* opened = manager.find(form);
            if (!registered) {
                QVERIFY2(!opened, qPrintable(path));
                continue;
            }
            QVERIFY2(opened && opened->isVisible(), qPrintable(path));
            QCOMPARE(opened->isModal(), e->shown == ShowAs::Modal);
            QVERIFY(list->isHidden());
            QCOMPARE(field->text(), QString());
            messages->clear();
        }
    }
};

int main(int argc, char* argv[])
{
    useHeadlessPlatform();
    QApplication app(argc, argv);
    prepareTestApplication(app);
    TestMenuSearch test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_menusearch.moc"
