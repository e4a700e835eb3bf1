// Resistive pads: the L network of least loss, the least loss of any pad, and the T and pi
// attenuators, checked against hand-worked values.

#include "calc/resistenze/pads.h"

#include <QTest>

class TestPads : public QObject {
    Q_OBJECT

private slots:
    void lNetworkValues_data()
    {
        QTest::addColumn<double>("RH");
        QTest::addColumn<double>("RL");
        QTest::addColumn<double>("R1");
        QTest::addColumn<double>("R2");
        QTest::addColumn<float>("loss");
        QTest::newRow("75 to 50") << 75.0 << 50.0 << 43.30127 << 86.60254 << 5.72f;
        QTest::newRow("300 to 75") << 300.0 << 75.0 << 259.80762 << 86.60254 << 11.44f;
        QTest::newRow("600 to 50") << 600.0 << 50.0 << 574.45626 << 52.22330 << 16.63f;
        QTest::newRow("50 to 49") << 50.0 << 49.0 << 7.07107 << 346.48232 << 1.24f;
    }
    void lNetworkValues()
    {
        QFETCH(double, RH);
        QFETCH(double, RL);
        QFETCH(double, R1);
        QFETCH(double, R2);
        QFETCH(float, loss);
        const LNetwork n = lNetwork(RH, RL);
        QVERIFY(qAbs(n.R1.value() - R1) < 1e-4);
        QVERIFY(qAbs(n.R2.value() - R2) < 1e-4);
        QCOMPARE(n.loss.raw(), loss);
    }

    // The T and pi pads at the least loss reduce to the L network: the least loss is the L's.
    void minimumLossIsTheLNetworks_data()
    {
        QTest::addColumn<double>("ZI");
        QTest::addColumn<double>("ZO");
        QTest::addColumn<double>("dB");
        QTest::newRow("equal") << 50.0 << 50.0 << 0.0;
        QTest::newRow("75 to 50") << 75.0 << 50.0 << 5.7194755;
        QTest::newRow("300 to 75") << 300.0 << 75.0 << 11.4389510;
        QTest::newRow("600 to 50") << 600.0 << 50.0 << 16.6255244;
    }
    void minimumLossIsTheLNetworks()
    {
        QFETCH(double, ZI);
        QFETCH(double, ZO);
        QFETCH(double, dB);
        QVERIFY(qAbs(minimumLoss(ZI, ZO).value() - dB) < 1e-6);
        if (ZI > ZO)
            QCOMPARE(float(roundHundredths(minimumLoss(ZI, ZO)).value()), lNetwork(ZI, ZO).loss.raw());
    }

    void pads_data()
    {
        QTest::addColumn<double>("ZI");
        QTest::addColumn<double>("ZO");
        QTest::addColumn<double>("A");
        QTest::addColumn<double>("t1");
        QTest::addColumn<double>("t2");
        QTest::addColumn<double>("t3");
        QTest::addColumn<double>("p1");
        QTest::addColumn<double>("p2");
        QTest::addColumn<double>("p3");
        QTest::newRow("50 ohm, 6 dB") << 50.0 << 50.0 << 6.0 << 16.61 << 16.61 << 66.93 << 150.48 << 150.48 << 37.35;
        QTest::newRow("50 ohm, 20 dB") << 50.0 << 50.0 << 20.0 << 40.91 << 40.91 << 10.1 << 61.11 << 61.11 << 247.5;
        QTest::newRow("75 to 50, 6 dB") << 75.0 << 50.0 << 6.0 << 43.34 << 1.57 << 81.97 << 2386.21 << 86.52 << 45.75;
        QTest::newRow("600 to 50, 20 dB") << 600.0 << 50.0 << 20.0 << 577.13 << 16.02 << 34.99 << 1872.76 << 51.98
                                          << 857.37;
    }
    void pads()
    {
        QFETCH(double, ZI);
        QFETCH(double, ZO);
        QFETCH(double, A);
        QFETCH(double, t1);
        QFETCH(double, t2);
        QFETCH(double, t3);
        QFETCH(double, p1);
        QFETCH(double, p2);
        QFETCH(double, p3);
        const Pad t = tPad(ZI, ZO, A);
        const Pad p = piPad(ZI, ZO, A);
        QCOMPARE(t.R1.value(), t1);
        QCOMPARE(t.R2.value(), t2);
        QCOMPARE(t.R3.value(), t3);
        QCOMPARE(p.R1.value(), p1);
        QCOMPARE(p.R2.value(), p2);
        // R3 of the pi is held in single precision.
        QCOMPARE(float(p.R3.value()), float(p3));
    }

    void hundredthsRoundHalvesUp_data()
    {
        QTest::addColumn<double>("R");
        QTest::addColumn<double>("rounded");
        QTest::newRow("down") << 16.6149 << 16.61;
        QTest::newRow("up") << 16.6151 << 16.62;
        QTest::newRow("negative half") << -0.005 << 0.0;
        QTest::newRow("negative") << -1.236 << -1.24;
    }
    void hundredthsRoundHalvesUp()
    {
        QFETCH(double, R);
        QFETCH(double, rounded);
        QCOMPARE(roundHundredths(R).value(), rounded);
    }
};

QTEST_GUILESS_MAIN(TestPads)
#include "tst_pads.moc"
