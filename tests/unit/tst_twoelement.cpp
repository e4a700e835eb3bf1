// The impedance of two elements in series and in parallel, as the R C, R L, L C and lossy L C windows
// work it out. The expected figures come from the circuit itself (|R + jX|, the parallel of two
// complex impedances, their angle), with each window's own figure for π where it shows in the
// digits: 3.1415 turns atan(1) into 45.0013 degrees, not 45.

#include "calc/lcr/twoelement.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <optional>

using namespace twoelement;

using Computation = std::function<void()>;
Q_DECLARE_METATYPE(Computation)
Q_DECLARE_METATYPE(FaultKind)

namespace {
bool near(Real got, double want)
{
    return std::abs(got.value() - want) <= 1e-6 * std::max(1.0, std::abs(want));
}

QByteArray shown(const Impedance& z)
{
    return QByteArray::number(z.Z.value(), 'f', 6) + " ohm, " + QByteArray::number(z.phi.value(), 'f', 6) + " degrees";
}

// The kind of fault a computation raises, or nothing.
std::optional<FaultKind> faultOf(const Computation& compute)
{
    try {
        compute();
    } catch (const ArithmeticFault& fault) {
        return fault.kind();
    }
    return std::nullopt;
}
} // namespace

class TestTwoElement : public QObject {
    Q_OBJECT

private slots:
    // R with X: |Z| = sqrt(R^2 + X^2) in series, R X / sqrt(R^2 + X^2) in parallel; the series angle
    // atan(X / R), the parallel one atan(R / X).
    void resistanceAndReactance_data()
    {
        QTest::addColumn<double>("R");
        QTest::addColumn<double>("X");
        QTest::addColumn<double>("Zs");
        QTest::addColumn<double>("phis");
        QTest::addColumn<double>("Zp");
        QTest::addColumn<double>("phip");
        QTest::newRow("equal parts: 45 degrees with 3.1415 for pi") << 1000.0 << 1000.0 << 1414.213562 << 45.001327
                                                                    << 707.106781 << 45.001327;
        QTest::newRow("50 ohm with 100 pF at 10 MHz (159 ohm)") << 50.0 << 159.0 << 166.676333 << 72.545581
                                                                 << 47.697234 << 17.457073;
        QTest::newRow("50 ohm with 10 uH at 1 MHz (62.83 ohm)") << 50.0 << 62.83 << 80.297004 << 51.488808
                                                                 << 39.123502 << 38.513846;
        QTest::newRow("1000 ohm with 6283 ohm") << 1000.0 << 6283.0 << 6362.082128 << 80.959064 << 987.569773
                                                << 9.043590;
        QTest::newRow("almost a pure reactance") << 0.001 << 1e6 << 1e6 << 90.002654 << 0.001 << 0.0;
        QTest::newRow("almost a pure resistance") << 1e6 << 0.001 << 1e6 << 0.0 << 0.001 << 90.002654;
        // Two negative inputs may pass a window's product test: the signs carry through.
        QTest::newRow("a negative resistance") << -50.0 << 159.0 << 166.676333 << -72.545581 << -47.697234
                                               << -17.457073;
    }
    void resistanceAndReactance()
    {
        QFETCH(double, R);
        QFETCH(double, X);
        QFETCH(double, Zs);
        QFETCH(double, phis);
        QFETCH(double, Zp);
        QFETCH(double, phip);
        const SeriesParallel z = twoelement::resistanceAndReactance(R, X);
        QVERIFY2(near(z.series.Z, Zs) && near(z.series.phi, phis), shown(z.series));
        QVERIFY2(near(z.parallel.Z, Zp) && near(z.parallel.phi, phip), shown(z.parallel));
    }

    // An ideal L with an ideal C: |XL - XC| in series, XL XC / |XL - XC| in parallel, and a quarter
    // period of phase (the reactances are those of 10 uH with 100 pF, 6.2831852 and 159154.976 as in
    // the L C window).
    void reactances_data()
    {
        QTest::addColumn<double>("XL");
        QTest::addColumn<double>("XC");
        QTest::addColumn<double>("Zs");
        QTest::addColumn<double>("phis");
        QTest::addColumn<double>("Zp");
        QTest::addColumn<double>("phip");
        QTest::newRow("below resonance, 3 MHz") << 188.495556 << 530.516587 << 342.021031 << -90.0 << 292.379737
                                                << 90.0;
        QTest::newRow("above resonance, 10 MHz") << 628.31852 << 159.154976 << 469.163544 << 90.0 << 213.145331
                                                 << -90.0;
        QTest::newRow("far below: the parallel pair is nearly the coil") << 0.628319 << 15915.4976 << 15914.869281
                                                                         << -90.0 << 0.628343 << 90.0;
    }
    void reactances()
    {
        QFETCH(double, XL);
        QFETCH(double, XC);
        QFETCH(double, Zs);
        QFETCH(double, phis);
        QFETCH(double, Zp);
        QFETCH(double, phip);
        const Impedance s = seriesReactances(XL, XC);
        const Impedance p = parallelReactances(XL, XC);
        QVERIFY2(near(s.Z, Zs) && near(s.phi, phis), shown(s));
        QVERIFY2(near(p.Z, Zp) && near(p.phi, phip), shown(p));
    }

    void equalReactancesInSeriesCancel()
    {
        const Impedance s = seriesReactances(300, 300);
        QCOMPARE(s.Z.value(), 0.0);
        QCOMPARE(s.phi.value(), 0.0);
    }

    // The lossy pair: 10 uH with its 0.2 ohm and 100 pF, around their resonance at 5.0329 MHz. The
    // parallel figures are those of (0.2 + jXL) in parallel with -jXC; the series angle has 3.1415
    // for pi, the parallel one pi itself.
    void lossyPair_data()
    {
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("twoPi");
        QTest::addColumn<double>("XL");
        QTest::addColumn<double>("XC");
        QTest::addColumn<double>("Zs");
        QTest::addColumn<double>("phis");
        QTest::addColumn<double>("Zp");
        QTest::addColumn<double>("phip");
        QTest::newRow("5 MHz, series window's 6.2832852") << 5.0 << 6.2832852 << 314.164260 << 318.309952 << 4.150514
                                                          << -87.240603 << 24093.795043 << 87.201555;
        QTest::newRow("6 MHz, series window's 6.2832852") << 6.0 << 6.2832852 << 376.997112 << 265.258294
                                                          << 111.738997 << 89.900098 << 894.957241 << -89.927843;
        QTest::newRow("5 MHz, parallel window's 6.2831852") << 5.0 << 6.2831852 << 314.159260 << 318.309952
                                                            << 4.155508 << -87.243925 << 24064.455490 << 87.204876;
        QTest::newRow("6 MHz, parallel window's 6.2831852") << 6.0 << 6.2831852 << 376.991112 << 265.258294
                                                            << 111.732997 << 89.900093 << 894.991055 << -89.927838;
    }
    void lossyPair()
    {
        QFETCH(double, f);
        QFETCH(double, twoPi);
        QFETCH(double, XL);
        QFETCH(double, XC);
        QFETCH(double, Zs);
        QFETCH(double, phis);
        QFETCH(double, Zp);
        QFETCH(double, phip);
        const Reactances x = lossyReactances(f, 10, 100, twoPi);
        QVERIFY2(near(x.XL, XL), QByteArray::number(x.XL.value(), 'f', 6));
        QVERIFY2(near(x.XC, XC), QByteArray::number(x.XC.value(), 'f', 6));
        const Impedance s = lossySeries(x.XL, x.XC, 0.2);
        const Impedance p = lossyParallel(x.XL, x.XC, 0.2);
        QVERIFY2(near(s.Z, Zs) && near(s.phi, phis), shown(s));
        QVERIFY2(near(p.Z, Zp) && near(p.phi, phip), shown(p));
    }

    void resonance_data()
    {
        QTest::addColumn<double>("L");
        QTest::addColumn<double>("C");
        QTest::addColumn<double>("MHz");
        QTest::newRow("10 uH with 100 pF") << 10.0 << 100.0 << 5.032922;
        QTest::newRow("1 uH with 1 pF") << 1.0 << 1.0 << 159.154976;
        QTest::newRow("two negative values") << -10.0 << -100.0 << 5.032922;
    }
    void resonance()
    {
        QFETCH(double, L);
        QFETCH(double, C);
        QFETCH(double, MHz);
        QVERIFY(near(twoelement::resonance(L, C), MHz));
    }

    // P watt into Z ohm: V = sqrt(P Z), I = V / Z.
    void drive_data()
    {
        QTest::addColumn<double>("P");
        QTest::addColumn<double>("Z");
        QTest::addColumn<double>("V");
        QTest::addColumn<double>("I");
        QTest::newRow("10 W into 4.15 ohm") << 10.0 << 4.15 << 6.442049 << 1.552301;
        QTest::newRow("10 W into 24064.45549 ohm") << 10.0 << 24064.45549 << 490.555354 << 0.02038506;
        QTest::newRow("no power") << 0.0 << 50.0 << 0.0 << 0.0;
    }
    void drive()
    {
        QFETCH(double, P);
        QFETCH(double, Z);
        QFETCH(double, V);
        QFETCH(double, I);
        const Drive d = twoelement::drive(P, Z);
        QVERIFY2(near(d.V, V), QByteArray::number(d.V.value(), 'f', 6));
        QVERIFY2(near(d.I, I), QByteArray::number(d.I.value(), 'f', 8));
    }

    // The inputs the windows let through and the arithmetic refuses: each is a fault the window base
    // turns into a message.
    void faults_data()
    {
        QTest::addColumn<Computation>("compute");
        QTest::addColumn<FaultKind>("kind");
        QTest::newRow("no resistance: the series angle divides by it")
            << Computation([] { twoelement::resistanceAndReactance(0, 159); }) << FaultKind::DivisionByZero;
        QTest::newRow("no reactance: the parallel angle divides by it")
            << Computation([] { twoelement::resistanceAndReactance(50, 0); }) << FaultKind::DivisionByZero;
        QTest::newRow("an ideal pair at resonance in parallel")
            << Computation([] { parallelReactances(300, 300); }) << FaultKind::DivisionByZero;
        QTest::newRow("no capacitance")
            << Computation([] { lossyReactances(5, 10, 0, 6.2831852); }) << FaultKind::DivisionByZero;
        QTest::newRow("lossless series pair: the angle divides by R")
            << Computation([] { lossySeries(314, 318, 0); }) << FaultKind::DivisionByZero;
        QTest::newRow("lossless parallel pair: the angle divides by R")
            << Computation([] { lossyParallel(314, 318, 0); }) << FaultKind::DivisionByZero;
        QTest::newRow("resonance of a negative product")
            << Computation([] { twoelement::resonance(-10, 100); }) << FaultKind::InvalidOperation;
        QTest::newRow("resonance without a capacitance")
            << Computation([] { twoelement::resonance(10, 0); }) << FaultKind::DivisionByZero;
        QTest::newRow("a negative power")
            << Computation([] { twoelement::drive(-10, 4.15); }) << FaultKind::InvalidOperation;
        QTest::newRow("power into no impedance")
            << Computation([] { twoelement::drive(10, 0); }) << FaultKind::DivisionByZero;
        QTest::newRow("a reactance beyond the double range")
            << Computation([] { lossyReactances(1e200, 1e200, 100, 6.2831852); }) << FaultKind::Overflow;
    }
    void faults()
    {
        QFETCH(Computation, compute);
        QFETCH(FaultKind, kind);
        QCOMPARE(faultOf(compute), std::optional<FaultKind>(kind));
    }
};

QTEST_GUILESS_MAIN(TestTwoElement)
#include "tst_twoelement.moc"
