// The draws of the tolerance simulation, bit for bit: SplitMix64 from the seed 20021, the fraction
// from its top 53 bits, and a part's value spread over its tolerance. The expected figures were
// worked out apart from this program, from the formulas with explicit 64-bit masking:
//
//   s = (s + 0x9E3779B97F4A7C15) & M;  z = s
//   z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & M
//   z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & M
//   x = z ^ (z >> 31);  u = (x >> 11) * 2**-53;  v * (1 + t * (2*u - 1))      (M = 2**64 - 1)

#include "common/partdraws.h"

#include <QTest>

using namespace partdraws;

class TestPartDraws : public QObject {
    Q_OBJECT

private slots:
    void generator_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("index"); // 0 for the first number after the seed
        QTest::addColumn<quint64>("number");
        QTest::addColumn<double>("fraction");
        QTest::newRow("20021, first") << quint64(20021) << 0 << quint64(0xaa185211f193f540) << 0.6644336026962063;
        QTest::newRow("20021, second") << quint64(20021) << 1 << quint64(0xc7173110f819095f) << 0.7776976267269654;
        QTest::newRow("20021, third") << quint64(20021) << 2 << quint64(0x100e16667cf288c4) << 0.0627149582114247;
        QTest::newRow("20021, fourth") << quint64(20021) << 3 << quint64(0x2d54d1e9c1125c76) << 0.17707550007714568;
        QTest::newRow("20021, fifth") << quint64(20021) << 4 << quint64(0x3b1ac8f232f2a4a6) << 0.23087745583593255;
        QTest::newRow("20021, sixth") << quint64(20021) << 5 << quint64(0x5b01495210e0d676) << 0.3554883790355945;
        // The generator's published first output from a seed of 0.
        QTest::newRow("0, first") << quint64(0) << 0 << quint64(0xe220a8397b1dcdaf) << 0.8833108082136426;
    }
    void generator()
    {
        QFETCH(quint64, seed);
        QFETCH(int, index);
        QFETCH(quint64, number);
        QFETCH(double, fraction);
        SplitMix64 g(seed);
        std::uint64_t x = 0;
        for (int i = 0; i <= index; ++i)
            x = g.next();
        QCOMPARE(quint64(x), number);
        QVERIFY2(unitFraction(x) == fraction, qPrintable(QString::number(unitFraction(x), 'g', 17)));
    }

    // The fraction takes the values of [0, 1) at 2^-53 spacing, 0 included, 1 never; the part goes
    // from its value less the tolerance to (as near as a double tells) its value plus it.
    void fractionEnds()
    {
        QCOMPARE(unitFraction(0), 0.0);
        QCOMPARE(unitFraction(0x7FF), 0.0);
        QCOMPARE(unitFraction(0x800), 0x1.0p-53);
        QVERIFY(unitFraction(~std::uint64_t(0)) == 1 - 0x1.0p-53);
        QCOMPARE(spread(100, 0.05, 0), 95.0);
        QCOMPARE(spread(100, 0.05, 0.5), 100.0);
        QCOMPARE(spread(100, 0.05, 0.75), 102.5);
        QCOMPARE(spread(100, 0, 0.9), 100.0); // no tolerance: the value itself, to the bit
    }

    // The draws one after the other: the first three parts of a T low-pass (4,42 uH, 3533,3 pF,
    // 4,42 uH) at 5 %, then the next build's, then 100 ohm at 50 %.
    void drawsInOrder_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<QList<double>>("drawn");
        const QList<double> cell{4.42e-6, 3533.3e-12, 4.42e-6, 4.42e-6, 3533.3e-12, 4.42e-6};
        QTest::newRow("two builds of a T cell, 5 %")
            << cell << 0.05
            << QList<double>{4.492679652391723e-06, 3.6314189024514386e-09, 4.226720011529449e-06,
                             4.277267371034098e-06, 3.43821093147051e-09, 4.356125863533732e-06};
        QTest::newRow("100 ohm at 50 %") << QList<double>{100, 100, 100} << 0.5
                                         << QList<double>{116.44336026962063, 127.76976267269653, 56.27149582114247};
    }
    void drawsInOrder()
    {
        QFETCH(QList<double>, values);
        QFETCH(double, tolerance);
        QFETCH(QList<double>, drawn);
        PartDraws d;
        for (int i = 0; i < values.size(); ++i) {
            const double got = d.next(values[i], tolerance);
            QVERIFY2(got == drawn[i], qPrintable(QString("draw %1: %2").arg(i).arg(got, 0, 'g', 17)));
        }
    }
};

QTEST_GUILESS_MAIN(TestPartDraws)
#include "tst_partdraws.moc"
