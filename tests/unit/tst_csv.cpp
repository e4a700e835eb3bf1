// Tables to and from spreadsheets: what LibreOffice and Excel write, read back cell by cell, and
// cells written so that they read back whole.

#include "common/csv.h"

#include <QTest>

class TestCsv : public QObject {
    Q_OBJECT

private slots:
    void reading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::newRow("plain, LF") << "a,b\n1,2\n" << QList<QStringList>{{"a", "b"}, {"1", "2"}};
        QTest::newRow("CR LF, no break at the end") << "a,b\r\n1,2" << QList<QStringList>{{"a", "b"}, {"1", "2"}};
        QTest::newRow("empty cells") << "a,,c\n,,\n" << QList<QStringList>{{"a", "", "c"}, {"", "", ""}};
        QTest::newRow("a comma inside quotes") << "\"7,1\",100\n" << QList<QStringList>{{"7,1", "100"}};
        QTest::newRow("doubled quotes") << "\"il \"\"dipolo\"\"\",x\n" << QList<QStringList>{{"il \"dipolo\"", "x"}};
        QTest::newRow("a line break inside quotes") << "\"due\nrighe\",x\r\n" << QList<QStringList>{{"due\nrighe", "x"}};
        QTest::newRow("an empty quoted cell is a row") << "\"\"\n" << QList<QStringList>{{""}};
        QTest::newRow("blank lines hold no row") << "a\n\n\r\nb\n" << QList<QStringList>{{"a"}, {"b"}};
        QTest::newRow("micro and accents") << "µH,capacità\n" << QList<QStringList>{{"µH", "capacità"}};
    }
    void reading()
    {
        QFETCH(QString, text);
        QFETCH(QList<QStringList>, rows);
        QCOMPARE(readCsv(text), rows);
    }

    void writing_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << QStringList{"3.65", "19,53 mt."} << "3.65,\"19,53 mt.\"\r\n";
        QTest::newRow("quotes doubled") << QStringList{"LUNGHEZZA \"L\"", ""} << "\"LUNGHEZZA \"\"L\"\"\",\r\n";
        QTest::newRow("a line break") << QStringList{"a\nb"} << "\"a\nb\"\r\n";
        QTest::newRow("blanks kept") << QStringList{"Reattanza XL/XC = 316,23 Ohm ", " EL 84"}
                                     << "\"Reattanza XL/XC = 316,23 Ohm \", EL 84\r\n";
    }
    void writing()
    {
        QFETCH(QStringList, cells);
        QFETCH(QString, line);
        QCOMPARE(csvLine(cells), line);
        QCOMPARE(readCsv(line), QList<QStringList>{cells});
    }
};

QTEST_APPLESS_MAIN(TestCsv)

#include "tst_csv.moc"
