// The Smith chart's geometry: where Γ stands in pixels, the grid's circles, the arcs a series or a
// shunt element moves the point along, and the readout under the mouse.

#include "common/matching.h"
#include "common/numbers.h"
#include "common/smithchart.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QTest>

#include <cmath>

using smithchart::Complex;

namespace {
// Γ of a normalised impedance, in plain numbers.
Complex gammaOf(double r, double x)
{
    return matching::reflection({Real(r), Real(x)}, 1);
}
double normalisedR(Complex g) { return matching::impedance(g, 1)->re.value(); }
double normalisedG(Complex g)
{
    const auto z = *matching::impedance(g, 1);
    const double re = z.re.value(), im = z.im.value();
    return re / (re * re + im * im);
}
} // namespace

class TestSmithChart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegionalSettings::use(RegionalSettings::italian()); }

    // Up is inductive; the rim is the radius away from the centre.
    void pixels_data()
    {
        QTest::addColumn<double>("re");
        QTest::addColumn<double>("im");
        QTest::addColumn<QPointF>("pixel");
        QTest::newRow("the centre, a match") << 0.0 << 0.0 << QPointF(200, 150);
        QTest::newRow("an open circuit, right") << 1.0 << 0.0 << QPointF(300, 150);
        QTest::newRow("a short circuit, left") << -1.0 << 0.0 << QPointF(100, 150);
        QTest::newRow("a pure inductance, top") << 0.0 << 1.0 << QPointF(200, 50);
        QTest::newRow("12,5 ohm on 50: Γ = -0,6") << -0.6 << 0.0 << QPointF(140, 150);
    }
    void pixels()
    {
        QFETCH(double, re);
        QFETCH(double, im);
        QFETCH(QPointF, pixel);
        const QPointF centre(200, 150);
        const QPointF at = smithchart::toPixel({re, im}, centre, 100);
        QCOMPARE(at, pixel);
        const Complex back = smithchart::fromPixel(at, centre, 100);
        QVERIFY(std::abs(back.re.value() - re) < 1e-12 && std::abs(back.im.value() - im) < 1e-12);
    }

    // The grid's circles pass through the Γ of their own values.
    void circles()
    {
        const auto on = [](const smithchart::Circle& c, Complex g) {
            return std::abs(std::hypot(g.re.value() - c.centre.x(), g.im.value() - c.centre.y()) - c.radius) < 1e-12;
        };
        for (double r : {0.2, 1.0, 5.0})
            for (double x : {-3.0, 0.0, 0.5})
                QVERIFY(on(smithchart::resistanceCircle(r), gammaOf(r, x)));
        for (double x : {-2.0, 0.5, 1.0})
            for (double r : {0.0, 0.3, 4.0})
                QVERIFY(on(smithchart::reactanceCircle(x), gammaOf(r, x)));
        QCOMPARE(smithchart::resistanceCircle(1).centre, QPointF(0.5, 0));
        QCOMPARE(smithchart::resistanceCircle(1).radius, 0.5);
        const QPointF top = smithchart::reactanceOnRim(1);
        QVERIFY(std::abs(top.x()) < 1e-12 && std::abs(top.y() - 1) < 1e-12);
    }

    // A series element keeps the resistance, a shunt one the conductance, from end to end.
    void arcs_data()
    {
        QTest::addColumn<bool>("shunt");
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("r2");
        QTest::addColumn<double>("x2");
        QTest::newRow("series inductor from 0,25") << false << 0.25 << 0.0 << 0.25 << 0.433;
        QTest::newRow("series capacitor across the real axis") << false << 2.0 << 1.0 << 2.0 << -1.5;
        // 12,5 ohm on 50, then a shunt element to the centre: g = 1 all the way from 0,25 + j0,433.
        QTest::newRow("shunt capacitor onto the centre") << true << 0.25 << 0.433013 << 1.0 << 0.0;
    }
    void arcs()
    {
        QFETCH(bool, shunt);
        QFETCH(double, r1);
        QFETCH(double, x1);
        QFETCH(double, r2);
        QFETCH(double, x2);
        const Complex from = gammaOf(r1, x1);
        const Complex to = gammaOf(r2, x2);
        const std::vector<Complex> arc = smithchart::elementArc(from, to, shunt, 32);
        QCOMPARE(int(arc.size()), 33);
        QCOMPARE(arc.front().re.value(), from.re.value());
        QCOMPARE(arc.back().im.value(), to.im.value());
        const double kept = shunt ? normalisedG(from) : normalisedR(from);
        for (const Complex& g : arc)
            QVERIFY2(std::abs((shunt ? normalisedG(g) : normalisedR(g)) - kept) < 1e-4,
                     qPrintable(QString::number(shunt ? normalisedG(g) : normalisedR(g))));
    }

    // From an open circuit no arc can be worked out: the two ends alone.
    void noArcFromTheOpenPoint()
    {
        QCOMPARE(int(smithchart::elementArc({1, 0}, {0, 0}, false).size()), 2);
    }

    void readout()
    {
        SmithChart chart;
        chart.resize(400, 400);
        chart.setReference(50);
        const QPointF centre = chart.chartCentre(chart.size());
        const double radius = chart.chartRadius(chart.size());
        QCOMPARE(chart.readoutAt(centre), QString("R + jX: 50,00 + j0,00 Ohm   ROS 1,000"));
        // Γ = -0,6: 12,5 ohm, SWR 4.
        QCOMPARE(chart.readoutAt(centre + QPointF(-0.6 * radius, 0)), QString("R + jX: 12,50 + j0,00 Ohm   ROS 4,000"));
        // Γ = -j0,6 on 50 ohm: 50 (1 - j0,6) / (1 + j0,6) = 23,53 - j44,12 ohm: capacitive, below.
        QCOMPARE(chart.readoutAt(centre + QPointF(0, 0.6 * radius)), QString("R + jX: 23,53 - j44,12 Ohm   ROS 4,000"));
        QCOMPARE(chart.readoutAt(centre + QPointF(radius * 1.01, 0)), QString());
    }
};

int main(int argc, char* argv[])
{
    useHeadlessPlatform();
    QApplication app(argc, argv);
    TestSmithChart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smithchart.moc"
