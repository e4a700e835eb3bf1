// The power bands of the transistor output stages: borders, gaps and the two ways of using them.

#include "common/powerbands.h"

#include <QTest>

class TestPowerBands : public QObject {
    Q_OBJECT

private slots:
    void tableHas21BandsFallingWithoutOverlap()
    {
        const auto bands = powerBands();
        QCOMPARE(bands.size(), std::size_t(21));
        QCOMPARE(bands.front().hi, 100.0);
        QCOMPARE(bands.back().lo, 3.0);
        for (std::size_t i = 0; i < bands.size(); ++i) {
            QVERIFY(bands[i].lo < bands[i].hi);
            if (i > 0)
                QVERIFY(bands[i].hi <= bands[i - 1].lo);
        }
    }

    void find_data()
    {
        QTest::addColumn<double>("power");
        QTest::addColumn<bool>("driver");
        QTest::addColumn<bool>("found");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("c");
        QTest::newRow("top band, upper end") << 100.0 << false << true << 0.8 << 1400.0 << 900.0;
        QTest::newRow("top band, lower end") << 91.0 << false << true << 0.8 << 1400.0 << 900.0;
        QTest::newRow("above every band") << 100.5 << false << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("gap 90-91") << 90.5 << false << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("border 37.5 goes to the upper band") << 37.5 << false << true << 1.6 << 850.0 << 450.0;
        QTest::newRow("10 W") << 10.0 << false << true << 4.0 << 550.0 << 250.0;
        QTest::newRow("gap 3.5-3.6") << 3.55 << false << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("output stage from 3 W") << 3.0 << false << true << 20.0 << 200.0 << 80.0;
        QTest::newRow("output stage not below 3 W") << 2.9 << false << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("driver from 2.5 W") << 2.5 << true << true << 20.0 << 200.0 << 80.0;
        QTest::newRow("driver not below 2.5 W") << 2.49 << true << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("driver up to 65 W") << 65.0 << true << true << 1.3 << 1000.0 << 600.0;
        QTest::newRow("driver not above 65 W") << 70.0 << true << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("output stage at 70 W") << 70.0 << false << true << 1.2 << 1100.0 << 650.0;
        QTest::newRow("nothing for zero") << 0.0 << false << false << 0.0 << 0.0 << 0.0;
    }

    void find()
    {
        QFETCH(double, power);
        QFETCH(bool, driver);
        QFETCH(bool, found);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
        const auto band = findPowerBand(power, driver ? PowerStage::Driver : PowerStage::Output);
        QCOMPARE(band.has_value(), found);
        if (!band)
            return;
        QCOMPARE(band->a, a);
        QCOMPARE(band->b, b);
        QCOMPARE(band->c, c);
    }
};

QTEST_GUILESS_MAIN(TestPowerBands)
#include "tst_powerbands.moc"
