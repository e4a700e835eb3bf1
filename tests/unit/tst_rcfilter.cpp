// The capacitor bands of the audio RC filters and the resistor that goes with each.

#include "calc/lcr/rcfilter.h"
#include "common/numbers.h"

#include <QTest>

class TestRcFilter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegionalSettings::use(RegionalSettings::italian()); }

    void bands_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("used");
        QTest::addColumn<QString>("rewritten");
        QTest::addColumn<QString>("nanofarad");
        QTest::addColumn<QString>("kilohm");
        QTest::newRow("above the top is clamped") << 150000.0 << 100000.0 << "100000" << "0,66" << "2,4";
        QTest::newRow("the top stands") << 100000.0 << 100000.0 << "" << "0,66" << "2,4";
        QTest::newRow("50 kHz") << 50000.0 << 50000.0 << "" << "0,66" << "4,8";
        QTest::newRow("just below 50 kHz") << 49999.0 << 49999.0 << "" << "0,8" << "4";
        QTest::newRow("10 kHz") << 10000.0 << 10000.0 << "" << "0,8" << "19,9";
        QTest::newRow("5 kHz") << 5000.0 << 5000.0 << "" << "1,5" << "21,2";
        QTest::newRow("1 kHz") << 1000.0 << 1000.0 << "" << "4,7" << "33,9";
        QTest::newRow("500 Hz") << 500.0 << 500.0 << "" << "15" << "21,2";
        QTest::newRow("100 Hz") << 100.0 << 100.0 << "" << "56" << "28,4";
        QTest::newRow("99.99 Hz is in the band below") << 99.99 << 99.99 << "" << "220" << "7,2";
        QTest::newRow("10 Hz") << 10.0 << 10.0 << "" << "220" << "72,4";
        QTest::newRow("below 10 Hz is clamped") << 5.0 << 10.0 << "10" << "220" << "72,4";
        QTest::newRow("zero is clamped") << 0.0 << 10.0 << "10" << "220" << "72,4";
        QTest::newRow("negative is clamped") << -300.0 << 10.0 << "10" << "220" << "72,4";
    }

    void bands()
    {
        QFETCH(double, typed);
        QFETCH(double, used);
        QFETCH(QString, rewritten);
        QFETCH(QString, nanofarad);
        QFETCH(QString, kilohm);
        const RcDesign d = rcDesign(typed);
        QCOMPARE(d.frequency.value(), used);
        QCOMPARE(d.rewritten, rewritten);
        QCOMPARE(formatGeneral(d.nanofarad), nanofarad);
        QCOMPARE(formatPattern(d.kilohm, "#,##0.#"), kilohm + (kilohm.contains(',') ? "" : ","));
    }
};

QTEST_MAIN(TestRcFilter)
#include "tst_rcfilter.moc"
