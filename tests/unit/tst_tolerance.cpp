// Circuits built from real parts: standard values in place of the computed ones, and 1000 builds
// with their parts drawn within a tolerance, against figures worked out apart from the simulation.

#include "common/numbers.h"
#include "common/responseplot.h"
#include "common/tolerance.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using namespace twoport;
using tolerance::Axis;
using tolerance::Circuit;
using tolerance::Kind;

namespace {
constexpr double pi = 3.14159265358979323846;

// The T low-pass for 1,8 MHz in 50 ohm as its window shows it: 4,42 uH in line, 3533,3 pF across.
Ladder lowPassT(double uH, double pF)
{
    return {series(0, uH / 1e6, 0), shunt(0, 0, pF / 1e12), series(0, uH / 1e6, 0)};
}
const Circuit lowPass18 = tolerance::filter(lowPassT(4.42, 3533.3), {50, 50});
const Axis axis18{1e6, 0.18, 18, 401};

// The maximally flat pi low-pass (1-2-1 ladder) for 10 MHz in 50 ohm: its -3 dB point is 10 MHz.
const double Chalf = 1 / (2 * pi * 10e6 * 50);
const double Lfull = 50 / (pi * 10e6);
const Circuit lowPassPi10 = tolerance::filter({shunt(0, 0, Chalf), series(0, Lfull, 0), shunt(0, 0, Chalf)}, {50, 50});

// A trap across the line: 1 uH and 1 nF in series with 0,1 ohm, centre 5,0329 MHz.
const Circuit trap = tolerance::filter({shunt(0.1, 1e-6, 1e-9)}, {50, 50}, true);

// The T notch of the notch window for 450 to 460 kHz in 50 ohm: tanks in line, a series LC across.
Circuit notchT()
{
    const double R = 50, f1 = 0.45, f2 = 0.46, B = f2 - f1; // MHz
    const double L1 = R * B / (3.14 * f1 * f2) * 1e-6, L2 = R / (12.56 * B) * 1e-6;
    const double C1 = 1e6 / (12.56 * R * B) * 1e-12, C2 = 1e6 * B / (3.14 * R * f1 * f2) * 1e-12;
    return tolerance::filter({seriesParallel(0, L1 / 2, 2 * C1), shunt(0, L2, C2), seriesParallel(0, L1 / 2, 2 * C1)},
                             {R, R}, true);
}

// The twin-T of the audio notch: 10 kilohm and 10 nF (1591,5 Hz), from no source resistance into
// a high impedance.
const Circuit twinT = tolerance::filter({series(10e3, 0, 0), shunt(0, 0, 20e-9), series(10e3, 0, 0)}, {0, 0}, true,
                                        {series(0, 0, 10e-9), shunt(5e3, 0, 0), series(0, 0, 10e-9)});

// The gain of a circuit as the response window works it out, a dead short or open being -300 dB.
Real gainOf(const Circuit& c, const Axis& a, Real x)
{
    try {
        const Real hertz = x * a.unitHertz;
        if (!c.alongside.empty())
            return gainDb(parallel(chain(c.ladder, hertz), chain(c.alongside, hertz)), c.ends);
        return gainDb(c.ladder, c.ends, hertz);
    } catch (const ArithmeticFault& e) {
        if (e.kind() != FaultKind::DivisionByZero)
            throw;
        return Real(-300);
    }
}

std::vector<Real> asReals(const std::vector<double>& v) { return {v.begin(), v.end()}; }

// The k-th smallest, counting from 1.
double ranked(std::vector<double> v, std::size_t k)
{
    std::sort(v.begin(), v.end());
    return v[k - 1];
}

QString kinds(const Circuit& c)
{
    QString s;
    for (const auto& p : tolerance::parts(c))
        s += p.kind == Kind::R ? 'R' : p.kind == Kind::L ? 'L' : 'C';
    return s;
}
} // namespace

Q_DECLARE_METATYPE(tolerance::Circuit)

class TestTolerance : public QObject {
    Q_OBJECT

private slots:
    void init() { RegionalSettings::use(RegionalSettings::italian()); }

    // From the source end, element by element, R then L then C; the twin-T's second ladder after
    // the first; the terminations never.
    void partsInDrawingOrder_data()
    {
        QTest::addColumn<Circuit>("circuit");
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QList<double>>("values");
        QTest::newRow("T low-pass") << lowPass18 << "LCL" << QList<double>{4.42e-6, 3533.3e-12, 4.42e-6};
        QTest::newRow("pi low-pass") << lowPassPi10 << "CLC" << QList<double>{Chalf, Lfull, Chalf};
        QTest::newRow("trap") << trap << "RLC" << QList<double>{0.1, 1e-6, 1e-9};
        QTest::newRow("T notch") << notchT() << "LCLCLC" << QList<double>{};
        QTest::newRow("twin-T") << twinT << "RCRCRC" << QList<double>{10e3, 20e-9, 10e3, 10e-9, 5e3, 10e-9};
        QTest::newRow("RLC in parallel") << tolerance::resonant({1000, 1e-6, 1e-9, true}) << "RLC"
                                         << QList<double>{1000, 1e-6, 1e-9};
        QTest::newRow("an RC cell with no capacitor yet") << tolerance::filter({series(1000, 0, 0)}, {0, 0}) << "R"
                                                          << QList<double>{1000};
    }
    void partsInDrawingOrder()
    {
        QFETCH(Circuit, circuit);
        QFETCH(QString, kinds);
        QFETCH(QList<double>, values);
        QCOMPARE(::kinds(circuit), kinds);
        const auto got = tolerance::parts(circuit);
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(got[std::size_t(i)].value.value(), values[i]);
    }

    void standardValuesReplaceEveryPart()
    {
        const Circuit e12 = tolerance::standardValues(lowPass18, eseries::Series::E12);
        const auto p = tolerance::parts(e12);
        QCOMPARE(p.size(), std::size_t(3));
        QVERIFY(p[0].value == 4.7e-6 && p[1].value == 3.3e-9 && p[2].value == 4.7e-6);
        QCOMPARE(e12.ends.source.value(), 50.0);
        const Circuit back = tolerance::withValues(e12, {4.42e-6, 3533.3e-12, 4.42e-6});
        QVERIFY(tolerance::parts(back)[1].value == 3533.3e-12);
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, tolerance::withValues(e12, {1e-6}));
    }

    // The T low-pass for 1,8 MHz: "-3 dB a 1,801 MHz" with the values as computed, "-3 dB a 1,844
    // MHz" with E12 parts (4,7 uH, 3300 pF). The expected points solve |Vs/V2|^2 = 8 for the T
    // cell, Vs/V2 = 2 (1 - w^2 LC) + j (wL (2 - w^2 LC) / R + wCR), by halving, apart from here.
    void halfPowerPointOfTheT_data()
    {
        QTest::addColumn<Circuit>("circuit");
        QTest::addColumn<double>("hertz");
        QTest::addColumn<QString>("shown");
        QTest::newRow("as computed") << lowPass18 << 1801312.2414735775 << "1,801";
        QTest::newRow("E12") << tolerance::standardValues(lowPass18, eseries::Series::E12) << 1843691.2082696657
                             << "1,844";
    }
    void halfPowerPointOfTheT()
    {
        QFETCH(Circuit, circuit);
        QFETCH(double, hertz);
        QFETCH(QString, shown);
        // As the response window finds it on the curve...
        const auto window = crossings([&](Real f) { return gainOf(circuit, axis18, f); }, halfPowerDb(), 0.18, 18, 401);
        QCOMPARE(int(window.size()), 1);
        QVERIFY2(std::abs(window[0].value() * 1e6 - hertz) < 0.01,
                 qPrintable(QString::number(window[0].value(), 'g', 12)));
        QCOMPARE(ResponsePlot::fourFigures(window[0]), shown);
        // ...and as every build of a simulation without tolerance finds it, to 1 Hz.
        const auto out = tolerance::simulate(circuit, axis18, 0);
        QCOMPARE(int(out.edges.size()), 1);
        const auto& e = out.edges[0];
        QCOMPARE(e.shownBy, 1000);
        for (Real p : {e.p5, e.p50, e.p95})
            QVERIFY2(std::abs(p.value() * 1e6 - hertz) <= 0.5, qPrintable(QString::number(p.value(), 'g', 12)));
    }

    // No tolerance: every build is the circuit as given, so the band collapses onto the curve the
    // response window draws, and the findings onto its own.
    void noToleranceIsTheNominalCurve_data()
    {
        QTest::addColumn<Circuit>("circuit");
        QTest::addColumn<double>("unitHertz");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("edge");  // the first -3 dB point, in the unit
        QTest::addColumn<double>("centre"); // 0: no notch
        QTest::addColumn<double>("depth");
        QTest::newRow("pi low-pass, 10 MHz") << lowPassPi10 << 1e6 << 1.0 << 100.0 << 10.0 << 0.0 << 0.0;
        QTest::newRow("T low-pass, 1,8 MHz") << lowPass18 << 1e6 << 0.18 << 18.0 << 1.8013122414735775 << 0.0 << 0.0;
        // The trap: its lower -3 dB point where |2 + 50/Z|^2 = 8, its depth where Vs/V2 = 1 + 50/0,1 + 1.
        QTest::newRow("trap, 5,03 MHz") << trap << 1e6 << 1.0 << 30.0 << 3.4174090189166106 << 5.032921210448704
                                        << -47.99347442962076;
    }
    void noToleranceIsTheNominalCurve()
    {
        QFETCH(Circuit, circuit);
        QFETCH(double, unitHertz);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, edge);
        QFETCH(double, centre);
        QFETCH(double, depth);
        const Axis a{unitHertz, from, to, 401};
        const auto out = tolerance::simulate(circuit, a, 0);
        QCOMPARE(int(out.band.size()), 401);
        const auto curve = sampleLog([&](Real f) { return gainOf(circuit, a, f); }, from, to, 401);
        for (std::size_t i = 0; i < curve.size(); ++i) {
            const auto& b = out.band[i];
            QCOMPARE(b.x.value(), curve[i].x.value());
            QVERIFY(b.p5 == b.p50 && b.p50 == b.p95);
            QVERIFY2(std::abs(b.p50.value() - curve[i].y.value()) < 1e-9,
                     qPrintable(QString::number(b.x.value()) + ": " + QString::number(b.p50.value(), 'g', 17)));
        }
        QVERIFY(!out.edges.empty());
        const double hertz = 1 / unitHertz; // the findings are to 1 Hz
        QVERIFY2(std::abs(out.edges[0].p50.value() - edge) <= hertz / 2,
                 qPrintable(QString::number(out.edges[0].p50.value(), 'g', 12)));
        QCOMPARE(out.centre.has_value(), centre != 0);
        if (centre != 0) {
            QVERIFY(out.centre->p5 == out.centre->p95 && out.depth->p5 == out.depth->p95);
            QVERIFY2(std::abs(out.centre->p50.value() - centre) <= hertz,
                     qPrintable(QString::number(out.centre->p50.value(), 'g', 12)));
            QVERIFY2(std::abs(out.depth->p50.value() - depth) < 1e-6,
                     qPrintable(QString::number(out.depth->p50.value(), 'g', 12)));
        }
    }

    // Each build's -3 dB point found apart, on the checked curve of the response window with the
    // drawn values, then ranked: the 5th, 50th and 95th of 100 builds.
    void percentilesOfTheBuilds()
    {
        const int n = 100;
        const Circuit c = tolerance::standardValues(lowPass18, eseries::Series::E12);
        const auto drawn = tolerance::drawValues(tolerance::parts(c), 0.05, n);
        std::vector<double> edges;
        for (const auto& values : drawn) {
            const Circuit build = tolerance::withValues(c, asReals(values));
            const auto e = crossings([&](Real f) { return gainOf(build, axis18, f); }, halfPowerDb(), 0.18, 18, 401);
            QCOMPARE(int(e.size()), 1);
            edges.push_back(e[0].value());
        }
        const auto out = tolerance::simulate(c, axis18, 0.05, n);
        QCOMPARE(int(out.edges.size()), 1);
        const auto& got = out.edges[0];
        QCOMPARE(got.shownBy, n);
        const double within = 1e-6; // 1 Hz in MHz
        QVERIFY(std::abs(got.p5.value() - ranked(edges, 5)) < within);
        QVERIFY(std::abs(got.p50.value() - ranked(edges, 50)) < within);
        QVERIFY(std::abs(got.p95.value() - ranked(edges, 95)) < within);
        QVERIFY(got.p5 < got.p50 && got.p50 < got.p95);
        // 5 % parts move a cut-off of 1,844 MHz by a few per cent either way.
        QVERIFY(got.p5.value() > 1.75 && got.p95.value() < 1.95);
    }

    // The band over 1000 builds at a few frequencies: the 50th, 500th and 950th of the sorted gains.
    void bandOfTheBuilds_data()
    {
        QTest::addColumn<int>("point");
        QTest::newRow("pass band") << 100;
        QTest::newRow("near the cut-off") << 200;
        QTest::newRow("an octave above") << 260;
        QTest::newRow("top of the axis") << 400;
    }
    void bandOfTheBuilds()
    {
        QFETCH(int, point);
        static const auto out = tolerance::simulate(lowPass18, axis18, 0.1);
        const auto& b = out.band[std::size_t(point)];
        const auto drawn = tolerance::drawValues(tolerance::parts(lowPass18), 0.1, 1000);
        std::vector<double> gains;
        for (const auto& values : drawn)
            gains.push_back(gainOf(tolerance::withValues(lowPass18, asReals(values)), axis18, b.x).value());
        QVERIFY(std::abs(b.p5.value() - ranked(gains, 50)) < 1e-9);
        QVERIFY(std::abs(b.p50.value() - ranked(gains, 500)) < 1e-9);
        QVERIFY(std::abs(b.p95.value() - ranked(gains, 950)) < 1e-9);
        QVERIFY(b.p5 <= b.p50 && b.p50 <= b.p95);
    }

    // The same case, the same figures.
    void sameCaseSameFigures()
    {
        const Circuit c = notchT();
        const Axis a{1e3, 200, 2000, 401};
        const auto one = tolerance::simulate(c, a, 0.05);
        const auto two = tolerance::simulate(c, a, 0.05);
        QVERIFY(one.centre && two.centre);
        QVERIFY(one.centre->p5 == two.centre->p5 && one.centre->p50 == two.centre->p50);
        QVERIFY(one.depth->p95 == two.depth->p95);
        for (std::size_t i = 0; i < one.band.size(); ++i)
            QVERIFY(one.band[i].p5 == two.band[i].p5 && one.band[i].p95 == two.band[i].p95);
    }

    // Notches and resonances move with their parts, every build showing its own.
    void notchesAndResonances_data()
    {
        QTest::addColumn<Circuit>("circuit");
        QTest::addColumn<double>("unitHertz");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("centre"); // nominal, in the unit
        QTest::newRow("T notch, 450 to 460 kHz") << notchT() << 1e3 << 200.0 << 2000.0 << std::sqrt(450.0 * 460.0);
        QTest::newRow("twin-T, 1591,5 Hz") << twinT << 1.0 << 159.15 << 15915.0 << 1 / (2 * pi * 10e3 * 10e-9);
        QTest::newRow("series RLC, 5,03 MHz") << tolerance::resonant({10, 1e-6, 1e-9, false}) << 1e6 << 0.5 << 50.0
                                              << 5.032921210448704;
        QTest::newRow("parallel RLC, 5,03 MHz") << tolerance::resonant({1000, 1e-6, 1e-9, true}) << 1e6 << 0.5
                                                << 50.0 << 5.032921210448704;
    }
    void notchesAndResonances()
    {
        QFETCH(Circuit, circuit);
        QFETCH(double, unitHertz);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, centre);
        const auto out = tolerance::simulate(circuit, {unitHertz, from, to, 401}, 0.05);
        const auto found = circuit.resonant ? out.resonance : out.centre;
        QVERIFY(found);
        QCOMPARE(found->shownBy, 1000);
        QVERIFY(found->p5 < found->p50 && found->p50 < found->p95);
        // Two parts of 5 % move a resonance by 5 % at most, and the middle build stays near it.
        QVERIFY(found->p5 > 0.95 * centre && found->p95 < 1.05 * centre);
        QVERIFY(std::abs(found->p50.value() / centre - 1) < 0.01);
        if (circuit.resonant) {
            QVERIFY(!out.depth);
            // |Z| at resonance: 10 ohm in series, 1000 in parallel, whatever L and C.
            const auto& at = out.band[200];
            QVERIFY(at.p5 > 0);
        } else {
            // A twin-T out of balance is no longer infinitely deep.
            QVERIFY(out.depth->p5 < out.depth->p95 && out.depth->p95 < -10);
        }
    }

    // What cannot be worked out: an ideal short across the line is the response window's 300 dB,
    // not a fault; a value beyond the double range is the usual fault, as a checked curve would give;
    // a tolerance outside 0 to 1 is refused.
    void faults()
    {
        const Circuit shorted = tolerance::filter({series(0, 1e-6, 0), shunt(0, 0, 0)}, {50, 50});
        const auto out = tolerance::simulate(shorted, axis18, 0.05, 10);
        QVERIFY(out.edges.empty());
        QCOMPARE(out.band[0].p50.value(), -300.0);

        // 1e306 henry: its reactance overflows in the first build.
        const Circuit huge = tolerance::filter({series(0, 1e306, 0)}, {50, 50});
        bool faulted = false;
        try {
            tolerance::simulate(huge, axis18, 0.05);
        } catch (const ArithmeticFault& e) {
            faulted = e.kind() == FaultKind::Overflow || e.kind() == FaultKind::InvalidOperation;
        }
        QVERIFY(faulted);
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, gainOf(huge, axis18, 1)); // as the checked curve
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, tolerance::simulate(lowPass18, axis18, -0.01));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, tolerance::simulate(lowPass18, axis18, 1));
    }
};

QTEST_GUILESS_MAIN(TestTolerance)
#include "tst_tolerance.moc"
