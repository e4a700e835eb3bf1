// Signal levels at a distance, as the two signal windows compute them: a row a case, with the
// figures worked out by hand from the same constants (12.56 for 4 pi, 120 x 3.14 for free space).

#include "calc/antenne/signallevels.h"

#include <QTest>

#include <cmath>

class TestSignalLevels : public QObject {
    Q_OBJECT

private slots:
    void levels_data()
    {
        QTest::addColumn<double>("P");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("Gt");
        QTest::addColumn<double>("Gr");
        QTest::addColumn<double>("S");
        QTest::addColumn<double>("Pr");
        QTest::addColumn<double>("E");
        QTest::addColumn<double>("H");
        QTest::addColumn<double>("V");
        QTest::newRow("two dipoles, 100 W, 10 km, 145 MHz")
            << 100.0 << 10.0 << 145.0 << 1.64 << 1.64 << 0.1305732484076433 << 0.07298185911891422
            << 7.014271166700073 << 18.3540096282959 << 2.3395810381174162;
        QTest::newRow("two isotropic antennas")
            << 100.0 << 10.0 << 145.0 << 1.0 << 1.0 << 0.07961783439490445 << 0.027134837566520752
            << 5.477225575051661 << 14.332073211669922 << 1.4265738037301317;
        QTest::newRow("beams of 10 and 20 on 432 MHz")
            << 5.0 << 2.0 << 432.0 << 10.0 << 20.0 << 0.9952229299363057 << 0.7642505249004665
            << 19.364916731037084 << 50.671531677246094 << 7.570917339895806;
        QTest::newRow("1 kW at 100 m on 7 MHz")
            << 1000.0 << 0.1 << 7.0 << 1.64 << 1.64 << 13057.324840764331 << 3131517.526479941
            << 2218.1073012818833 << 5804.04736328125 << 15325.267191341089;
        // At 300 MHz the wavelength is 1 m: the received power is the density over 4 pi.
        QTest::newRow("1 W at 1 km on 300 MHz")
            << 1.0 << 1.0 << 300.0 << 1.0 << 1.0 << 0.07961783439490445 << 0.006338999553734431
            << 5.477225575051661 << 14.332073211669922 << 0.689510671802897;
    }

    void levels()
    {
        QFETCH(double, P);
        QFETCH(double, d);
        QFETCH(double, f);
        QFETCH(double, Gt);
        QFETCH(double, Gr);
        QFETCH(double, S);
        QFETCH(double, Pr);
        QFETCH(double, E);
        QFETCH(double, H);
        QFETCH(double, V);
        const SignalLevels l = signalLevels(P, d, f, Gt, Gr);
        const auto near = [](Real got, double expected) { return std::abs(got.value() - expected) <= 1e-12 * expected; };
        QVERIFY2(near(l.S, S), "power density");
        QVERIFY2(near(l.Pr, Pr), "received power");
        QVERIFY2(near(l.E, E), "electric field");
        // The magnetic field is held in single precision: exactly the float of the double figure.
        QCOMPARE(l.H.raw(), float(H));
        QVERIFY2(near(l.V, V), "voltage");
    }

    // Two negative gains pass the windows' product test; the field of a negative density is a fault,
    // which the window reports, not a number.
    void negativeDensityIsAFault()
    {
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, signalLevels(100, 10, 145, -1, -1));
    }
};

QTEST_APPLESS_MAIN(TestSignalLevels)
#include "tst_signallevels.moc"
