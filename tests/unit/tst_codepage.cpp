// Characters and their numbers in the Western European code page, both ways.

#include "common/codepage.h"
#include "common/real.h"

#include <QTest>

class TestCodePage : public QObject {
    Q_OBJECT

private slots:
    void valueOfACharacter_data()
    {
        QTest::addColumn<QChar>("character");
        QTest::addColumn<int>("code");
        QTest::newRow("A") << QChar(u'A') << 65;
        QTest::newRow("X") << QChar(u'X') << 88;
        QTest::newRow("0") << QChar(u'0') << 48;
        QTest::newRow("blank") << QChar(u' ') << 32;
        QTest::newRow("small a") << QChar(u'a') << 97;
        QTest::newRow("e grave") << QChar(u'è') << 232;
        QTest::newRow("degree") << QChar(u'°') << 176;
        QTest::newRow("euro") << QChar(u'€') << 128;
        QTest::newRow("left quote") << QChar(u'‘') << 145;
        QTest::newRow("Y diaeresis") << QChar(u'Ÿ') << 159;
        QTest::newRow("Greek alpha, not in the page") << QChar(u'α') << 63;
        QTest::newRow("C1 control held by the euro") << QChar(char16_t(0x80)) << 63;
    }

    void valueOfACharacter()
    {
        QFETCH(QChar, character);
        QFETCH(int, code);
        QCOMPARE(codePageValue(character), code);
    }

    void characterOfACode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QChar>("character");
        QTest::newRow("0") << 0 << QChar(char16_t(0));
        QTest::newRow("J") << 74 << QChar(u'J');
        QTest::newRow("euro") << 128 << QChar(u'€');
        QTest::newRow("unused 129") << 129 << QChar(char16_t(0x81));
        QTest::newRow("no-break space") << 160 << QChar(char16_t(0xA0));
        QTest::newRow("y diaeresis") << 255 << QChar(u'ÿ');
    }

    void characterOfACode()
    {
        QFETCH(int, code);
        QFETCH(QChar, character);
        QCOMPARE(codePageCharacter(code), character);
    }

    void everyCodeComesBack()
    {
        for (int code = 0; code <= 255; ++code)
            QCOMPARE(codePageValue(codePageCharacter(code)), code);
    }

    void codesOutsideThePageAreFaults_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("-1") << -1;
        QTest::newRow("256") << 256;
        QTest::newRow("274") << 274;
    }

    void codesOutsideThePageAreFaults()
    {
        QFETCH(int, code);
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, codePageCharacter(code));
    }
};

QTEST_MAIN(TestCodePage)
#include "tst_codepage.moc"
