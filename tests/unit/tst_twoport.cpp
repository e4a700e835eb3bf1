// Ladder networks as chains of two-port matrices: filter responses and circuit impedances worked out
// by hand.

#include "common/twoport.h"

#include <QTest>

#include <cmath>

using namespace twoport;

namespace {
constexpr double pi = 3.14159265358979323846;

// Third-order constant-k cells (the 1-2-1 ladder) for 50 ohm and 10 MHz.
constexpr double Z0 = 50;
constexpr double fc = 10e6;
const double Lhalf = Z0 / (2 * pi * fc);  // 0.796 uH
const double Cfull = 1 / (pi * fc * Z0);  // 636.6 pF
const double Lfull = Z0 / (pi * fc);      // 1.592 uH
const double Chalf = 1 / (2 * pi * fc * Z0); // 318.3 pF

Ladder lowPassPi() { return {shunt(0, 0, Chalf), series(0, Lfull, 0), shunt(0, 0, Chalf)}; }
Ladder lowPassT() { return {series(0, Lhalf, 0), shunt(0, 0, Cfull), series(0, Lhalf, 0)}; }
// High-pass: the inductors go across, the capacitors in line.
Ladder highPassPi() { return {shunt(0, Lhalf, 0), series(0, 0, Chalf / 2), shunt(0, Lhalf, 0)}; }
Ladder highPassT() { return {series(0, 0, Chalf), shunt(0, Lhalf / 2, 0), series(0, 0, Chalf)}; }
// A series LC trap across the line, 1 uH and 1 nF (5.033 MHz), 0.1 ohm of loss.
Ladder trap() { return {shunt(0.1, 1e-6, 1e-9)}; }
// An RC low-pass: 1 kilohm, 159.155 nF, 1 kHz.
Ladder rcLowPass() { return {series(1000, 0, 0), shunt(0, 0, 1 / (2 * pi * 1000 * 1000))}; }
} // namespace

Q_DECLARE_METATYPE(twoport::Ladder)

class TestTwoPort : public QObject {
    Q_OBJECT

private slots:
    void gain_data()
    {
        QTest::addColumn<Ladder>("ladder");
        QTest::addColumn<double>("source");
        QTest::addColumn<double>("load");
        QTest::addColumn<double>("hertz");
        QTest::addColumn<double>("dB");
        // The 1-2-1 ladder is maximally flat: 10 log10(1 + (f/fc)^6) of loss.
        QTest::newRow("low-pass pi at its cut-off") << lowPassPi() << 50.0 << 50.0 << fc << -3.0103;
        QTest::newRow("low-pass pi an octave above") << lowPassPi() << 50.0 << 50.0 << 2 * fc << -18.1291;
        QTest::newRow("low-pass pi an octave below") << lowPassPi() << 50.0 << 50.0 << fc / 2 << -0.0673;
        QTest::newRow("low-pass pi a decade above") << lowPassPi() << 50.0 << 50.0 << 10 * fc << -60.0000;
        QTest::newRow("low-pass T at its cut-off") << lowPassT() << 50.0 << 50.0 << fc << -3.0103;
        QTest::newRow("low-pass T an octave above") << lowPassT() << 50.0 << 50.0 << 2 * fc << -18.1291;
        QTest::newRow("high-pass pi at its cut-off") << highPassPi() << 50.0 << 50.0 << fc << -3.0103;
        QTest::newRow("high-pass pi an octave below") << highPassPi() << 50.0 << 50.0 << fc / 2 << -18.1291;
        QTest::newRow("high-pass T at its cut-off") << highPassT() << 50.0 << 50.0 << fc << -3.0103;
        QTest::newRow("high-pass T an octave above") << highPassT() << 50.0 << 50.0 << 2 * fc << -0.0673;
        // At resonance the trap is 0.1 ohm across the line: Vs/V2 = 1 + 50/0.1 + 1 = 502.
        QTest::newRow("trap at its centre") << trap() << 50.0 << 50.0 << 1 / (2 * pi * std::sqrt(1e-15)) << -47.9934;
        // A bare line, and one between unequal ends: only the mismatch, 10 log10(4*50*200/250^2).
        QTest::newRow("nothing between equal ends") << Ladder{} << 50.0 << 50.0 << 1e6 << 0.0;
        QTest::newRow("nothing between 50 and 200 ohm") << Ladder{} << 50.0 << 200.0 << 1e6 << -1.9382;
        // From an ideal voltage source into a high impedance: the plain RC divider.
        QTest::newRow("RC low-pass at its corner") << rcLowPass() << 0.0 << 0.0 << 1000.0 << -3.0103;
        QTest::newRow("RC low-pass a decade above") << rcLowPass() << 0.0 << 0.0 << 10000.0 << -20.0432;
        QTest::newRow("RC low-pass well below") << rcLowPass() << 0.0 << 0.0 << 10.0 << -0.0004;
        // The same RC into a 1 kilohm load: a 6 dB divider at DC, 1/|2 + jf/1kHz| at f.
        QTest::newRow("RC low-pass loaded, at 1 kHz") << rcLowPass() << 0.0 << 1000.0 << 1000.0 << -6.9897;
    }
    void gain()
    {
        QFETCH(Ladder, ladder);
        QFETCH(double, source);
        QFETCH(double, load);
        QFETCH(double, hertz);
        QFETCH(double, dB);
        const double got = gainDb(ladder, {source, load}, hertz).value();
        QVERIFY2(std::abs(got - dB) < 5e-4, qPrintable(QString::number(got, 'f', 5)));
    }

    void branchImpedance_data()
    {
        QTest::addColumn<double>("R");
        QTest::addColumn<double>("L");
        QTest::addColumn<double>("C");
        QTest::addColumn<bool>("parallel");
        QTest::addColumn<double>("hertz");
        QTest::addColumn<double>("magnitude");
        QTest::addColumn<double>("degrees");
        const double f0 = 1 / (2 * pi * std::sqrt(1e-6 * 1e-9)); // 5.0329 MHz
        // Series: |Z| = R at resonance; at 2 f0, X = 63.246 - 15.811 = 47.434 ohm.
        QTest::newRow("series RLC at resonance") << 10.0 << 1e-6 << 1e-9 << false << f0 << 10.0 << 0.0;
        QTest::newRow("series RLC an octave above") << 10.0 << 1e-6 << 1e-9 << false << 2 * f0 << 48.4768 << 78.0953;
        QTest::newRow("series RLC an octave below") << 10.0 << 1e-6 << 1e-9 << false << f0 / 2 << 48.4768 << -78.0953;
        // Parallel: |Z| = R at resonance; an octave above, Y = 0.001 + j(0.063246 - 0.015811).
        QTest::newRow("parallel RLC at resonance") << 1000.0 << 1e-6 << 1e-9 << true << f0 << 1000.0 << 0.0;
        QTest::newRow("parallel RLC an octave above") << 1000.0 << 1e-6 << 1e-9 << true << 2 * f0 << 21.0770 << -88.7923;
        QTest::newRow("a lone inductor, 1 uH at 1 MHz") << 0.0 << 1e-6 << 0.0 << false << 1e6 << 6.2832 << 90.0;
        QTest::newRow("a lone capacitor, 1 nF at 1 MHz") << 0.0 << 0.0 << 1e-9 << false << 1e6 << 159.1549 << -90.0;
    }
    void branchImpedance()
    {
        QFETCH(double, R);
        QFETCH(double, L);
        QFETCH(double, C);
        QFETCH(bool, parallel);
        QFETCH(double, hertz);
        QFETCH(double, magnitude);
        QFETCH(double, degrees);
        const Complex z = impedance(Branch{R, L, C, parallel}, 2 * pi * hertz);
        const double m = twoport::magnitude(z).value();
        const double p = phaseDegrees(z).value();
        QVERIFY2(std::abs(m - magnitude) < 1e-4 * std::max(1.0, magnitude), qPrintable(QString::number(m, 'f', 5)));
        QVERIFY2(std::abs(p - degrees) < 1e-3, qPrintable(QString::number(p, 'f', 5)));
    }

    void phaseQuadrants_data()
    {
        QTest::addColumn<double>("re");
        QTest::addColumn<double>("im");
        QTest::addColumn<double>("degrees");
        QTest::newRow("first") << 1.0 << 1.0 << 45.0;
        QTest::newRow("second") << -1.0 << 1.0 << 135.0;
        QTest::newRow("third") << -1.0 << -1.0 << -135.0;
        QTest::newRow("fourth") << 1.0 << -1.0 << -45.0;
        QTest::newRow("straight up") << 0.0 << 2.0 << 90.0;
        QTest::newRow("negative real") << -3.0 << 0.0 << 180.0;
    }
    void phaseQuadrants()
    {
        QFETCH(double, re);
        QFETCH(double, im);
        QFETCH(double, degrees);
        QCOMPARE(phaseDegrees({re, im}).value(), degrees);
    }

    // The -3 dB points come from the curve itself, to well within the rounding of any shown value.
    void halfPowerPoints_data()
    {
        QTest::addColumn<Ladder>("ladder");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<QList<double>>("points");
        QTest::newRow("low-pass pi") << lowPassPi() << fc / 10 << fc * 10 << QList<double>{fc};
        QTest::newRow("high-pass T") << highPassT() << fc / 10 << fc * 10 << QList<double>{fc};
        QTest::newRow("above the cut-off only") << lowPassPi() << fc * 2 << fc * 20 << QList<double>{};
        // The trap: where its reactance is near 25 ohm (half of 50), either side of 5.033 MHz.
        QTest::newRow("the two edges of a trap") << trap() << 1e6 << 30e6
                                                 << QList<double>{3.41741e6, 7.41213e6};
    }
    void halfPowerPoints()
    {
        QFETCH(Ladder, ladder);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(QList<double>, points);
        const auto got = crossings([&](Real f) { return gainDb(ladder, {50, 50}, f); }, halfPowerDb(), from, to);
        QCOMPARE(int(got.size()), int(points.size()));
        for (int i = 0; i < points.size(); ++i)
            QVERIFY2(std::abs(got[i].value() / points[i] - 1) < 1e-4, qPrintable(QString::number(got[i].value())));
    }

    // The twin-T (R, 2C, R over C, R/2, C) from an ideal source into no load:
    // H = (s^2 + w0^2) / (s^2 + 4 w0 s + w0^2), its -3 dB points at (sqrt 5 -+ 2) f0.
    void twinT_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("dB");
        QTest::newRow("far below") << 0.001 << -0.0001;
        QTest::newRow("lower -3 dB point") << std::sqrt(5.0) - 2 << -3.0103;
        QTest::newRow("an octave below") << 0.5 << -10.0 * std::log10(1 + 64.0 / 9.0);
        QTest::newRow("upper -3 dB point") << std::sqrt(5.0) + 2 << -3.0103;
        QTest::newRow("just beside the centre") << 1.01 << -46.0638;
    }
    void twinT()
    {
        QFETCH(double, ratio);
        QFETCH(double, dB);
        const double R = 10000, C = 10e-9;
        const double f0 = 1 / (2 * pi * R * C);
        const Ladder resistors{series(R, 0, 0), shunt(0, 0, 2 * C), series(R, 0, 0)};
        const Ladder capacitors{series(0, 0, C), shunt(R / 2, 0, 0), series(0, 0, C)};
        const Real f = ratio * f0;
        const double got = gainDb(parallel(chain(resistors, f), chain(capacitors, f)), {0, 0}).value();
        QVERIFY2(std::abs(got - dB) < 5e-4, qPrintable(QString::number(got, 'f', 5)));
    }

    void notchIsDeepestAtItsCentre()
    {
        const double f0 = 1 / (2 * pi * std::sqrt(1e-15));
        const Point p = minimum([](Real f) { return gainDb(trap(), {50, 50}, f); }, 1e6, 30e6);
        QVERIFY2(std::abs(p.x.value() / f0 - 1) < 1e-6, qPrintable(QString::number(p.x.value())));
        QVERIFY(std::abs(p.y.value() + 47.9934) < 1e-3);
    }

    void samplesSpanTheAxisLogarithmically()
    {
        const auto s = sampleLog([](Real f) { return f; }, 1, 100, 5);
        QCOMPARE(int(s.size()), 5);
        const double expected[] = {1, 3.16228, 10, 31.6228, 100};
        for (int i = 0; i < 5; ++i)
            QVERIFY(std::abs(s[i].x.value() - expected[i]) < 1e-4);
    }

    // An ideal trap is a short at its centre: dividing by that zero is the fault the window base
    // turns into a message, never a crash or an infinite curve; just beside it the loss is deep but
    // finite.
    void anIdealShortIsAFault()
    {
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, (void)(Complex{1, 0} / Complex{0, 0}));
        const Ladder ideal{shunt(0, 1e-6, 1e-9)};
        const double f0 = 1 / (2 * pi * std::sqrt(1e-15));
        QVERIFY(gainDb(ideal, {50, 50}, f0 * 1.001).value() < -40);
    }
};

QTEST_GUILESS_MAIN(TestTwoPort)
#include "tst_twoport.moc"
