// The matching bench's maths: reflection coefficient and SWR, the L networks that match a load, and
// how the match holds across a band. The expected values were worked out by hand from the textbook
// formulas (Γ = (Z - Z0)/(Z + Z0), X'^2 = R (Z0 - R), B'^2 = G (1/Z0 - G), ω = 2πf) in a separate
// calculation, not with this code.

#include "common/matching.h"
#include "common/touchstone.h"

#include <QTest>

#include <cmath>
#include <memory>

using namespace matching;

namespace {
// "L serie 0.48532 uH", "C parallelo 776.52 pF": five significant digits, enough to tell every value
// of the tables apart and well inside the last digit the window shows.
QString elementText(const Element& e)
{
    const bool inductor = e.part == Part::Inductor;
    return QStringLiteral("%1 %2 %3 %4")
        .arg(inductor ? "L" : "C", e.connection == Connection::Series ? "serie" : "parallelo",
             QString::asprintf("%.5g", e.value.value() * (inductor ? 1e6 : 1e12)), inductor ? "uH" : "pF");
}

QString networkText(const Network& n)
{
    QStringList parts;
    for (const Element& e : n.elements)
        parts << elementText(e);
    return parts.join(QStringLiteral(", "));
}

double swrOf(const Network& n, const Load& load, double hertz)
{
    const auto r = responseAt(n, load, 50, hertz);
    return r && r->swr ? r->swr->value() : -1;
}

// A measured load of one reflection coefficient at every point, from `from` to `to`.
Load constantFile(touchstone::Complex gamma, double from, double to, int points = 11)
{
    auto file = std::make_shared<touchstone::OnePort>();
    for (int i = 0; i < points; ++i)
        file->points.push_back({from + (to - from) * i / (points - 1), gamma});
    return Load::measured(file);
}

Network firstNetwork(double R, double X, double hertz)
{
    return design(Load::fixed({R, X}), 50, hertz).networks.front();
}
} // namespace

Q_DECLARE_METATYPE(matching::Outcome)

class TestMatching : public QObject {
    Q_OBJECT

private slots:
    void conversions_data()
    {
        QTest::addColumn<double>("R");
        QTest::addColumn<double>("X");
        QTest::addColumn<double>("gammaRe");
        QTest::addColumn<double>("gammaIm");
        QTest::addColumn<double>("swr");         // -1: no bound
        QTest::addColumn<double>("returnLoss");  // -1: a perfect match
        QTest::newRow("12.5 ohm") << 12.5 << 0.0 << -0.6 << 0.0 << 4.0 << 4.4370;
        QTest::newRow("100 ohm") << 100.0 << 0.0 << 1.0 / 3 << 0.0 << 2.0 << 9.5424;
        QTest::newRow("matched") << 50.0 << 0.0 << 0.0 << 0.0 << 1.0 << -1.0;
        QTest::newRow("50 + j50") << 50.0 << 50.0 << 0.2 << 0.4 << 2.6180 << 6.9897;
        QTest::newRow("a short") << 0.0 << 0.0 << -1.0 << 0.0 << -1.0 << 0.0;
        QTest::newRow("a pure reactance") << 0.0 << 50.0 << 0.0 << 1.0 << -1.0 << 0.0;
        QTest::newRow("negative resistance") << -25.0 << 0.0 << -3.0 << 0.0 << -1.0 << -9.5424;
    }
    void conversions()
    {
        QFETCH(double, R);
        QFETCH(double, X);
        QFETCH(double, gammaRe);
        QFETCH(double, gammaIm);
        QFETCH(double, swr);
        QFETCH(double, returnLoss);
        const Complex g = reflection({R, X}, 50);
        QVERIFY(std::abs(g.re.value() - gammaRe) < 1e-12 && std::abs(g.im.value() - gammaIm) < 1e-12);
        const auto s = matching::swr(g);
        QCOMPARE(s.has_value(), swr > 0);
        if (s)
            QVERIFY2(std::abs(s->value() - swr) < 1e-4, qPrintable(QString::number(s->value())));
        const auto rl = returnLossDb(g);
        QCOMPARE(rl.has_value(), returnLoss != -1);
        if (rl)
            QVERIFY2(std::abs(rl->value() - returnLoss) < 1e-4, qPrintable(QString::number(rl->value())));
        // And back: Γ gives the impedance again, but for the open circuit.
        const auto z = impedance(g, 50);
        QVERIFY(z && std::abs(z->re.value() - R) < 1e-9 && std::abs(z->im.value() - X) < 1e-9);
    }

    void anOpenCircuitHasNoImpedance()
    {
        QVERIFY(!impedance({1, 0}, 50));
        QVERIFY(!matching::swr({1, 0}));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, reflection({-50, 0}, 50));
        QVERIFY(!withoutFault([] { return reflection({-50, 0}, 50); }));
    }

    void design_data()
    {
        QTest::addColumn<double>("R");
        QTest::addColumn<double>("X");
        QTest::addColumn<double>("z0");
        QTest::addColumn<double>("hertz");
        QTest::addColumn<QStringList>("networks");
        QTest::newRow("12.5 ohm at 7.1 MHz")
            << 12.5 << 0.0 << 50.0 << 7.1e6
            << QStringList{"L serie 0.48532 uH, C parallelo 776.52 pF", "C serie 1035.4 pF, L parallelo 0.6471 uH"};
        QTest::newRow("200 ohm at 7 MHz")
            << 200.0 << 0.0 << 50.0 << 7e6
            << QStringList{"C parallelo 196.9 pF, L serie 1.969 uH", "L parallelo 2.6254 uH, C serie 262.54 pF"};
        QTest::newRow("20 - j100 at 7.05 MHz, four networks")
            << 20.0 << -100.0 << 50.0 << 7.05e6
            << QStringList{"L serie 2.8105 uH, C parallelo 552.98 pF", "L serie 1.7045 uH, L parallelo 0.92163 uH",
                           "L parallelo 6.0697 uH, L serie 3.4607 uH", "L parallelo 1.4554 uH, C serie 147.26 pF"};
        // R = Z0: the series kind has a double root and no shunt element; the shunt kind's + root
        // needs no shunt element either and is the same network, listed once.
        QTest::newRow("50 - j30, R = Z0")
            << 50.0 << -30.0 << 50.0 << 7e6 << QStringList{"L serie 0.68209 uH", "L parallelo 1.2884 uH, C serie 757.88 pF"};
        // The same with the reactance the other way: now the - root of the shunt kind repeats it.
        QTest::newRow("50 + j30, R = Z0")
            << 50.0 << 30.0 << 50.0 << 14.2e6 << QStringList{"C serie 373.6 pF", "C parallelo 197.79 pF, L serie 0.33624 uH"};
        // G = 1/Z0: a lone shunt capacitor, found by both kinds.
        QTest::newRow("25 + j25, G = 1/Z0")
            << 25.0 << 25.0 << 50.0 << 7e6 << QStringList{"C parallelo 454.73 pF", "C serie 454.73 pF, L parallelo 1.1368 uH"};
        QTest::newRow("10 + j20 into 75 ohm at 3.6 MHz")
            << 10.0 << 20.0 << 75.0 << 3.6e6
            << QStringList{"L serie 0.24294 uH, C parallelo 1502.8 pF", "C serie 971.75 pF, L parallelo 1.3005 uH"};
    }
    void design()
    {
        QFETCH(double, R);
        QFETCH(double, X);
        QFETCH(double, z0);
        QFETCH(double, hertz);
        QFETCH(QStringList, networks);
        const Load load = Load::fixed({R, X});
        const Design d = matching::design(load, z0, hertz);
        QCOMPARE(d.outcome, Outcome::Solutions);
        QStringList got;
        for (const Network& n : d.networks)
            got << networkText(n);
        QCOMPARE(got, networks);
        // Each of them matches: the transmitter sees Z0 at the design frequency.
        for (const Network& n : d.networks) {
            const auto r = responseAt(n, load, z0, hertz);
            QVERIFY(r);
            QVERIFY2(twoport::magnitude(r->gamma).value() < 1e-9, qPrintable(networkText(n)));
        }
    }

    void noNetwork_data()
    {
        QTest::addColumn<double>("R");
        QTest::addColumn<double>("X");
        QTest::addColumn<double>("z0");
        QTest::addColumn<double>("hertz");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("no resistance") << 0.0 << 10.0 << 50.0 << 7e6 << Outcome::ResistanceNotPositive;
        QTest::newRow("negative resistance") << -5.0 << 0.0 << 50.0 << 7e6 << Outcome::ResistanceNotPositive;
        QTest::newRow("the resistance is told first") << -5.0 << 0.0 << 50.0 << 0.0 << Outcome::ResistanceNotPositive;
        QTest::newRow("no frequency") << 12.5 << 0.0 << 50.0 << 0.0 << Outcome::FrequencyOrImpedanceNotPositive;
        QTest::newRow("negative frequency") << 12.5 << 0.0 << 50.0 << -7e6 << Outcome::FrequencyOrImpedanceNotPositive;
        QTest::newRow("no Z0") << 12.5 << 0.0 << 0.0 << 7e6 << Outcome::FrequencyOrImpedanceNotPositive;
        QTest::newRow("already matched") << 50.0 << 0.0 << 50.0 << 7e6 << Outcome::AlreadyMatched;
        QTest::newRow("matched but for rounding") << 50.0 << 1e-9 << 50.0 << 7e6 << Outcome::AlreadyMatched;
        QTest::newRow("matched at 75 ohm") << 75.0 << 0.0 << 75.0 << 7e6 << Outcome::AlreadyMatched;
        // 21.65 ohm over ω = 6e-310 rad/s is beyond the double range.
        QTest::newRow("a frequency of 1e-310 Hz") << 12.5 << 0.0 << 50.0 << 1e-310 << Outcome::OutOfRange;
        QTest::newRow("a frequency of 1e308 Hz") << 12.5 << 0.0 << 50.0 << 1e308 << Outcome::OutOfRange;
    }
    void noNetwork()
    {
        QFETCH(double, R);
        QFETCH(double, X);
        QFETCH(double, z0);
        QFETCH(double, hertz);
        QFETCH(Outcome, outcome);
        const Design d = matching::design(Load::fixed({R, X}), z0, hertz);
        QCOMPARE(d.outcome, outcome);
        QVERIFY(d.networks.empty());
    }

    // The designed network of 12.5 ohm at 7.1 MHz across the 40 m band.
    void swrAcrossTheBand()
    {
        const Load load = Load::fixed({12.5, 0});
        const Network n = firstNetwork(12.5, 0, 7.1e6);
        QVERIFY(std::abs(swrOf(n, load, 7.0e6) - 1.0428453) < 1e-6);
        QVERIFY(std::abs(swrOf(n, load, 7.2e6) - 1.0434660) < 1e-6);
        const auto band = sweep(n, load, 50, 7.0e6, 7.2e6);
        QVERIFY(band);
        QCOMPARE(int(band->size()), 401);
        QCOMPARE(band->front().hertz.value(), 7.0e6);
        QCOMPARE(band->back().hertz.value(), 7.2e6);
        QVERIFY(std::abs(band->at(200).hertz.value() - 7.1e6) < 1e-6);
        QVERIFY(std::abs(band->front().swr->value() - 1.0428453) < 1e-6);
        QVERIFY(band->at(200).swr->value() < 1 + 1e-9);
        QVERIFY(!band->at(200).returnLossDb || band->at(200).returnLossDb->value() > 150);
        // The input impedance at the band's ends, worked out by hand: 48.888 + j1.751 and 50.993 - j1.906.
        const auto z0 = band->front().impedance;
        const auto z1 = band->back().impedance;
        QVERIFY(z0 && std::abs(z0->re.value() - 48.88836) < 1e-5 && std::abs(z0->im.value() - 1.75134) < 1e-5);
        QVERIFY(z1 && std::abs(z1->re.value() - 50.99257) < 1e-5 && std::abs(z1->im.value() + 1.90556) < 1e-5);
    }

    // From the load (-0.6) along the circle of 12.5 ohm to 12.5 + j21.65 ohm, then to the centre.
    void thePathOnTheChart()
    {
        const Network n = firstNetwork(12.5, 0, 7.1e6);
        const auto p = path(n, Load::fixed({12.5, 0}), 50, 7.1e6);
        QVERIFY(p);
        QCOMPARE(int(p->size()), 3);
        QVERIFY(std::abs(p->at(0).re.value() + 0.6) < 1e-12 && std::abs(p->at(0).im.value()) < 1e-12);
        QVERIFY(std::abs(p->at(1).re.value() + 0.4285714) < 1e-7 && std::abs(p->at(1).im.value() - 0.4948717) < 1e-7);
        QVERIFY(twoport::magnitude(p->at(2)).value() < 1e-9);
    }

    void aTrimmerAtZeroIsRefused()
    {
        Network n = firstNetwork(12.5, 0, 7.1e6);
        n.elements[1].value = 0;
        QVERIFY(!responseAt(n, Load::fixed({12.5, 0}), 50, 7.1e6));
        QVERIFY(!sweep(n, Load::fixed({12.5, 0}), 50, 7e6, 7.2e6));
        QVERIFY(!matching::swrSpan(n, Load::fixed({12.5, 0}), 50, 7.1e6, 2));
    }

    void swrSpan_data()
    {
        QTest::addColumn<double>("R");
        QTest::addColumn<int>("root"); // which network of the design
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("lower"); // 0: not reached
        QTest::addColumn<double>("upper");
        QTest::newRow("12.5 ohm, SWR 1.5") << 12.5 << 0 << 1.5 << 6057238.297 << 8008112.400;
        QTest::newRow("12.5 ohm, SWR 2") << 12.5 << 0 << 2.0 << 5162024.613 << 8612403.956;
        QTest::newRow("12.5 ohm, SWR 1.04") << 12.5 << 0 << 1.04 << 7006556.792 << 7192229.273;
        // 40 ohm alone has an SWR of 1.25: the low-pass never reaches 1.5 going down, the high-pass
        // never going up.
        QTest::newRow("40 ohm low-pass, SWR 1.5") << 40.0 << 0 << 1.5 << 0.0 << 11935059.576;
        QTest::newRow("40 ohm high-pass, SWR 1.5") << 40.0 << 1 << 1.5 << 4223690.689 << 0.0;
        QTest::newRow("40 ohm low-pass, SWR 2") << 40.0 << 0 << 2.0 << 0.0 << 14485179.214;
        QTest::newRow("40 ohm high-pass, SWR 2") << 40.0 << 1 << 2.0 << 3480108.824 << 0.0;
    }
    void swrSpan()
    {
        QFETCH(double, R);
        QFETCH(int, root);
        QFETCH(double, level);
        QFETCH(double, lower);
        QFETCH(double, upper);
        const Load load = Load::fixed({R, 0});
        const Network n = matching::design(load, 50, 7.1e6).networks.at(root);
        const auto span = matching::swrSpan(n, load, 50, 7.1e6, level);
        QVERIFY(span);
        QVERIFY(!span->neverBelow);
        QCOMPARE(span->lower.has_value(), lower != 0);
        QCOMPARE(span->upper.has_value(), upper != 0);
        // To 1 Hz: within half a hertz of the crossing, and a little for the reference's own rounding.
        if (span->lower)
            QVERIFY2(std::abs(span->lower->value() - lower) < 0.51, qPrintable(QString::number(span->lower->value(), 'f', 3)));
        if (span->upper)
            QVERIFY2(std::abs(span->upper->value() - upper) < 0.51, qPrintable(QString::number(span->upper->value(), 'f', 3)));
    }

    void swrNeverBelow()
    {
        // The series inductor turned to twice its value: SWR 4.79 at the design frequency.
        Network n = firstNetwork(12.5, 0, 7.1e6);
        n.elements[0].value = n.elements[0].value * 2;
        const Load load = Load::fixed({12.5, 0});
        QVERIFY(std::abs(swrOf(n, load, 7.1e6) - 4.7912878) < 1e-6);
        const auto span = matching::swrSpan(n, load, 50, 7.1e6, 2);
        QVERIFY(span && span->neverBelow && !span->lower && !span->upper);
    }

    // A measured load of the same 12.5 ohm at every point behaves as the typed one inside its file,
    // and the searches stop at the file's ends.
    void aMeasuredLoad()
    {
        const Load file = constantFile({-0.6, 0}, 6.9e6, 7.3e6);
        QVERIFY(file.isMeasured());
        QCOMPARE(file.lowest().value(), 6.9e6);
        const Design d = matching::design(file, 50, 7.1e6);
        QCOMPARE(d.outcome, Outcome::Solutions);
        QCOMPARE(networkText(d.networks.at(0)), QStringLiteral("L serie 0.48532 uH, C parallelo 776.52 pF"));
        QCOMPARE(matching::design(file, 50, 8e6).outcome, Outcome::OutsideFile);
        QCOMPARE(matching::design(file, 50, 6.8e6).outcome, Outcome::OutsideFile);

        const Network n = d.networks.at(0);
        const auto near = matching::swrSpan(n, file, 50, 7.1e6, 1.04);
        QVERIFY(near && near->lower && near->upper);
        QVERIFY(std::abs(near->lower->value() - 7006556.792) < 0.51);
        QVERIFY(std::abs(near->upper->value() - 7192229.273) < 0.51);
        // SWR 1.5 is reached only at 6.06 and 8.01 MHz, outside the file: "over the whole range".
        const auto wide = matching::swrSpan(n, file, 50, 7.1e6, 1.5);
        QVERIFY(wide && !wide->neverBelow && !wide->lower && !wide->upper);
        // The band trace is cut to the file.
        const auto band = sweep(n, file, 50, 6.5e6, 7.5e6);
        QVERIFY(band);
        QCOMPARE(band->front().hertz.value(), 6.9e6);
        QCOMPARE(band->back().hertz.value(), 7.3e6);
        QCOMPARE(int(sweep(n, file, 50, 8e6, 9e6)->size()), 0);
    }

    // A resonance of the antenna seen at one measured point only (Γ of 0.9 at 7.150 MHz among points
    // of -0.6 every kHz) lies between two steps of the search's grid: the measured points are
    // searched too, so the SWR of 2 is found just below it, not at 8.6 MHz.
    void aNarrowFeatureOfTheFileIsNotSteppedOver()
    {
        auto f = std::make_shared<touchstone::OnePort>();
        for (int k = 0; k <= 400; ++k) {
            const double hertz = 6.9e6 + k * 1e3;
            f->points.push_back({hertz, {hertz == 7.15e6 ? 0.9 : -0.6, 0}});
        }
        const Load file = Load::measured(f);
        const Network n = firstNetwork(12.5, 0, 7.1e6);
        const auto span = matching::swrSpan(n, file, 50, 7.1e6, 2);
        QVERIFY(span && span->upper && !span->lower);
        QVERIFY2(std::abs(span->upper->value() - 7149174.678) < 0.51, qPrintable(QString::number(span->upper->value(), 'f', 3)));
    }

    // A measured point at or beyond the edge of the chart (|Γ| >= 1): no positive resistance, told
    // as such, and the network's response is still computed.
    void noisyPointsNearTheEdge_data()
    {
        QTest::addColumn<double>("gammaRe");
        QTest::addColumn<double>("gammaIm");
        QTest::newRow("an exact open") << 1.0 << 0.0;
        QTest::newRow("an exact short") << -1.0 << 0.0;
        QTest::newRow("beyond an open") << 1.02 << 0.0;
        QTest::newRow("beyond, reactive") << 0.0 << -1.01;
    }
    void noisyPointsNearTheEdge()
    {
        QFETCH(double, gammaRe);
        QFETCH(double, gammaIm);
        const Load file = constantFile({gammaRe, gammaIm}, 7e6, 7.2e6);
        QVERIFY(!file.hasPositiveResistance(7.1e6));
        QCOMPARE(matching::design(file, 50, 7.1e6).outcome, Outcome::ResistanceNotPositive);
        const Network n = firstNetwork(12.5, 0, 7.1e6);
        const auto r = responseAt(n, file, 50, 7.1e6);
        QVERIFY(r);
        QVERIFY(!r->swr); // no bound: "OLTRE 99"
        QVERIFY(sweep(n, file, 50, 7e6, 7.2e6));
        const auto span = matching::swrSpan(n, file, 50, 7.1e6, 2);
        QVERIFY(span && span->neverBelow);
    }

    // Both kinds of network over a measured load that changes with frequency: the design at a
    // frequency between two points uses the interpolated Γ, here half way between 12.5 and 200 ohm
    // in Γ (-0.6 and 0.6): Γ = 0, a matched load.
    void aLoadBetweenTwoPoints()
    {
        auto f = std::make_shared<touchstone::OnePort>();
        f->points = {{7e6, {-0.6, 0}}, {7.2e6, {0.6, 0}}};
        const Load file = Load::measured(f);
        QCOMPARE(matching::design(file, 50, 7.1e6).outcome, Outcome::AlreadyMatched);
        QCOMPARE(matching::design(file, 50, 7e6).outcome, Outcome::Solutions);
        const auto z = file.impedanceAt(7.2e6);
        QVERIFY(z && std::abs(z->re.value() - 200) < 1e-9);
    }
};

QTEST_APPLESS_MAIN(TestMatching)
#include "tst_matching.moc"
