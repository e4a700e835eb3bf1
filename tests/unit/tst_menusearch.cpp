// Finding a calculator by typing: the folding of words, and every entry of the menu tree found by a
// word of its own caption and opened from the list as its menu entry opens it.

#include "app/menusearch.h"
#include "app/menutree.h"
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
            auto* list = main->findChild<QListWidget*>(QStringLiteral("lstcerca"));
            const QString path = menuPath(*e).join(QStringLiteral(" > "));
            const QString word = longestWord(QString::fromUtf8(e->caption));
            field->setFocus();
            typeText(field, word);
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
