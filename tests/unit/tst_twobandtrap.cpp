// The two-band trapped antenna: which frequencies the windows accept, the two sections of the arm
// and the reactances of the trap, worked by hand from quarter waves (71.15 or 72 over MHz, in metres)
// and from 6.28 f L and 159000 / (C f).

#include "calc/antenne/twobandtrap.h"

#include <QTest>

#include <cmath>

using namespace twobandtrap;

Q_DECLARE_METATYPE(twobandtrap::Verdict)

namespace {
bool near(Real got, double want)
{
    return std::abs(got.value() - want) <= 1e-6 * std::max(1.0, std::abs(want));
}
} // namespace

class TestTwoBandTrap : public QObject {
    Q_OBJECT

private slots:
    void check_data()
    {
        QTest::addColumn<double>("product");
        QTest::addColumn<double>("F1");
        QTest::addColumn<double>("F2");
        QTest::addColumn<Verdict>("verdict");
        QTest::newRow("20 and 40 m") << 14.15 * 7.05 << 14.15 << 7.05 << Verdict::Accepted;
        QTest::newRow("a field empty") << 0.0 << 14.15 << 0.0 << Verdict::MissingData;
        QTest::newRow("a negative frequency") << -14.15 * 7.05 << -14.15 << 7.05 << Verdict::Negative;
        QTest::newRow("exactly 1.2 times the lower frequency") << 120.0 << 12.0 << 10.0 << Verdict::Accepted;
        // 7.05 + 7.05 / 5 comes to a hair under 8.46: that passes too.
        QTest::newRow("1.2 times 7.05") << 8.46 * 7.05 << 8.46 << 7.05 << Verdict::Accepted;
        QTest::newRow("just under 1.2 times") << 119.9 << 11.99 << 10.0 << Verdict::TooClose;
        QTest::newRow("the same frequency twice") << 49.0 << 7.0 << 7.0 << Verdict::TooClose;
        QTest::newRow("swapped") << 14.15 * 7.05 << 7.05 << 14.15 << Verdict::TooClose;
        // The product is looked at first: nothing is said about the frequencies then.
        QTest::newRow("swapped with a field empty") << 0.0 << 7.05 << 14.15 << Verdict::MissingData;
        QTest::newRow("swapped with a negative value") << -1.0 << 7.05 << 14.15 << Verdict::Negative;
    }
    void check()
    {
        QFETCH(double, product);
        QFETCH(double, F1);
        QFETCH(double, F2);
        QFETCH(Verdict, verdict);
        QCOMPARE(twobandtrap::check(product, F1, F2), verdict);
    }

    // A = 71.15 / F1; B = 0.83 x figure / F2, the lower quarter wave shortened by the trap.
    void arm_data()
    {
        QTest::addColumn<double>("F1");
        QTest::addColumn<double>("F2");
        QTest::addColumn<double>("figure");
        QTest::addColumn<double>("A");
        QTest::addColumn<double>("B");
        QTest::newRow("20 and 40 m, 72 for the lower band") << 14.15 << 7.05 << 72.0 << 5.028269 << 8.476596;
        QTest::newRow("20 and 40 m, 71.15 for the lower band") << 14.15 << 7.05 << 71.15 << 5.028269 << 8.376525;
        QTest::newRow("12 and 10 MHz") << 12.0 << 10.0 << 72.0 << 5.929167 << 5.976;
        QTest::newRow("10 and 80 m") << 28.5 << 3.65 << 71.15 << 2.496491 << 16.179315;
    }
    void arm()
    {
        QFETCH(double, F1);
        QFETCH(double, F2);
        QFETCH(double, figure);
        QFETCH(double, A);
        QFETCH(double, B);
        const Arm a = twobandtrap::arm(F1, F2, figure);
        QVERIFY2(near(a.A, A), QByteArray::number(a.A.value(), 'f', 6));
        QVERIFY2(near(a.B, B), QByteArray::number(a.B.value(), 'f', 6));
    }

    void reactances_data()
    {
        QTest::addColumn<double>("L");
        QTest::addColumn<double>("C");
        QTest::addColumn<double>("F1");
        QTest::addColumn<double>("XL");
        QTest::addColumn<double>("XC");
        // 47 pF known, the coil worked out as 2.69 uH: about 239 ohm each.
        QTest::newRow("2.69 uH with 47 pF at 14.15 MHz") << 2.69 << 47.0 << 14.15 << 239.03878 << 239.079768;
        // Both chosen for 250 ohm and shown with one decimal.
        QTest::newRow("2.8 uH with 44.9 pF at 14.15 MHz") << 2.8 << 44.9 << 14.15 << 248.8136 << 250.261673;
        QTest::newRow("10 uH with 12.65 pF at 7 MHz") << 10.0 << 12.65 << 7.0 << 439.6 << 1795.595709;
    }
    void reactances()
    {
        QFETCH(double, L);
        QFETCH(double, C);
        QFETCH(double, F1);
        QFETCH(double, XL);
        QFETCH(double, XC);
        const Reactances x = twobandtrap::reactances(L, C, F1);
        QVERIFY2(near(x.XL, XL), QByteArray::number(x.XL.value(), 'f', 6));
        QVERIFY2(near(x.XC, XC), QByteArray::number(x.XC.value(), 'f', 6));
    }

    // The checks keep zeros away from the windows' divisions; alone, the arithmetic refuses them.
    void zerosAreFaults()
    {
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, twobandtrap::arm(0, 7.05, 72));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, twobandtrap::arm(14.15, 0, 72));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, twobandtrap::reactances(2.69, 0, 14.15));
    }
};

QTEST_GUILESS_MAIN(TestTwoBandTrap)
#include "tst_twobandtrap.moc"
