// The alphabetical order of the lists that sort themselves, and adding to them.

#include "common/sortedlist.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

class TestSortedList : public QObject {
    Q_OBJECT

private slots:
    void order_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("letters") << "ACCIAIO = 7.70" << "ALCOOL = 0.80";
        QTest::newRow("case ignored") << "pb = piombo" << "PEAK = picco";
        QTest::newRow("a word before its longer neighbour") << "AC  =  corrente alternata" << "ACORN TUBE = valvola";
        QTest::newRow("slash left out") << "ACORN TUBE = valvola" << "A/D = convertitore";
        QTest::newRow("A/D among the AD words") << "A/D = convertitore" << "ADJUST = regolare";
        QTest::newRow("points left out") << "NBFM = modulazione" << "n.c. = non collegato";
        QTest::newRow("n.c. before NC") << "n.c. = non collegato" << "NC = normalmente chiuso";
        QTest::newRow("R.M.S after RF") << "RF = radiofrequenza" << "R.M.S = valore efficace";
        QTest::newRow("blank before a letter") << "IN = inch" << "INSULATOR = isolatore";
        QTest::newRow("same letters, punctuation decides") << "A/D" << "AD";
        QTest::newRow("same letters and case, capitals first") << "NC" << "nc";
    }

    void order()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QVERIFY(listsBefore(first, second));
        QVERIFY(!listsBefore(second, first));
    }

    void nothingBeforeItself() { QVERIFY(!listsBefore("FE = IRON  ferro", "FE = IRON  ferro")); }

    void addingKeepsTheOrderWhateverTheOrderOfAdding()
    {
        const QStringList items = {"XTAL  = cristallo", "AC  =  corrente", "NC = normalmente chiuso", "n.c. = non collegato",
                                   "A/D = convertitore", "BALUN  = simmetrizzatore", "ACORN TUBE = valvola"};
        const QStringList sorted = {"AC  =  corrente", "ACORN TUBE = valvola", "A/D = convertitore",
                                    "BALUN  = simmetrizzatore", "n.c. = non collegato", "NC = normalmente chiuso",
                                    "XTAL  = cristallo"};
        QComboBox forward;
        for (const QString& item : items)
            addSorted(&forward, item);
        QComboBox backward;
        for (auto it = items.crbegin(); it != items.crend(); ++it)
            addSorted(&backward, *it);
        for (int i = 0; i < sorted.size(); ++i) {
            QCOMPARE(forward.itemText(i), sorted[i]);
            QCOMPARE(backward.itemText(i), sorted[i]);
        }
        QCOMPARE(forward.count(), sorted.size());
    }

    void aReadingListKeepsWhatIsTyped()
    {
        QComboBox list;
        list.setEditable(true);
        addSorted(&list, "RAME = 8.90");
        readingList(&list);
        QCOMPARE(list.toolTip(), QStringLiteral("clicca sulla freccia"));
        QVERIFY(!list.completer());
        list.setCurrentIndex(-1);
        QTest::keyClicks(list.lineEdit(), "ra");
        QCOMPARE(list.currentText(), QStringLiteral("ra"));
    }
};

QTEST_MAIN(TestSortedList)
#include "tst_sortedlist.moc"
