// The E series of preferred values against the IEC 60063 tables, and the standard value nearest to
// a value worked out on paper, in any decade.

#include "common/eseries.h"

#include <QTest>

#include <cmath>

using eseries::Series;

Q_DECLARE_METATYPE(eseries::Series)

class TestESeries : public QObject {
    Q_OBJECT

private slots:
    // One decade of each series as the IEC 60063 tables print it, counting digits only.
    void tables_data()
    {
        QTest::addColumn<Series>("series");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("values");
        QTest::newRow("E6") << Series::E6 << "E6" << "10 15 22 33 47 68";
        QTest::newRow("E12") << Series::E12 << "E12" << "10 12 15 18 22 27 33 39 47 56 68 82";
        QTest::newRow("E24") << Series::E24 << "E24"
                             << "10 11 12 13 15 16 18 20 22 24 27 30 33 36 39 43 47 51 56 62 68 75 82 91";
        QTest::newRow("E48") << Series::E48 << "E48"
                             << "100 105 110 115 121 127 133 140 147 154 162 169 178 187 196 205 215 226 237 249 "
                                "261 274 287 301 316 332 348 365 383 402 422 442 464 487 511 536 562 590 619 649 "
                                "681 715 750 787 825 866 909 953";
        QTest::newRow("E96") << Series::E96 << "E96"
                             << "100 102 105 107 110 113 115 118 121 124 127 130 133 137 140 143 147 150 154 158 "
                                "162 165 169 174 178 182 187 191 196 200 205 210 215 221 226 232 237 243 249 255 "
                                "261 267 274 280 287 294 301 309 316 324 332 340 348 357 365 374 383 392 402 412 "
                                "422 432 442 453 464 475 487 499 511 523 536 549 562 576 590 604 619 634 649 665 "
                                "681 698 715 732 750 768 787 806 825 845 866 887 909 931 953 976";
    }
    void tables()
    {
        QFETCH(Series, series);
        QFETCH(QString, name);
        QFETCH(QString, values);
        QCOMPARE(QString(eseries::name(series)), name);
        const QStringList expected = values.split(' ');
        const auto got = eseries::digits(series);
        QCOMPARE(int(got.size()), name.mid(1).toInt()); // E12 has 12 values, and so on
        QCOMPARE(int(got.size()), int(expected.size()));
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(int(got[std::size_t(i)]), expected[i].toInt());
        QCOMPARE(eseries::countingDigits(series), int(expected.front().size()));
    }

    // The tables checked against how they were made, so that a digit mistyped in both places still
    // shows: the three-digit series are the geometric series rounded; E24 is too, but for the eight
    // values kept from before it (2,7 to 4,7 and 8,2); the coarser series take every other value.
    void tablesFollowTheGeometricSeries()
    {
        const auto e24 = eseries::digits(Series::E24);
        QList<int> offSeries;
        for (std::size_t i = 0; i < e24.size(); ++i)
            if (e24[i] != std::lround(10 * std::pow(10.0, double(i) / 24)))
                offSeries << e24[i];
        QCOMPARE(offSeries, (QList<int>{27, 30, 33, 36, 39, 43, 47, 82}));
        for (Series s : {Series::E48, Series::E96}) {
            const auto d = eseries::digits(s);
            for (std::size_t i = 0; i < d.size(); ++i)
                QCOMPARE(int(d[i]), int(std::lround(100 * std::pow(10.0, double(i) / double(d.size())))));
        }
        const auto everyOther = [](Series coarse, Series fine) {
            const auto c = eseries::digits(coarse);
            const auto f = eseries::digits(fine);
            const std::size_t step = f.size() / c.size();
            for (std::size_t i = 0; i < c.size(); ++i)
                if (c[i] != f[i * step])
                    return false;
            return true;
        };
        QVERIFY(everyOther(Series::E6, Series::E12));
        QVERIFY(everyOther(Series::E12, Series::E24));
        QVERIFY(everyOther(Series::E48, Series::E96));
    }

    void nearest_data()
    {
        QTest::addColumn<Series>("series");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("standard");
        // The T low-pass for 1,8 MHz in 50 ohm: 4,42 uH and 3533,3 pF from the drawer.
        QTest::newRow("4,42 uH in E12") << Series::E12 << 4.42 << 4.7;
        QTest::newRow("3533,3 pF in E12") << Series::E12 << 3533.3 << 3300.0;
        QTest::newRow("the same in henry") << Series::E12 << 4.42e-6 << 4.7e-6;
        QTest::newRow("the same in farad") << Series::E12 << 3533.3e-12 << 3.3e-9;
        QTest::newRow("3533,3 pF in E24") << Series::E24 << 3533.3 << 3600.0;
        QTest::newRow("3533,3 pF in E96") << Series::E96 << 3533.3 << 3570.0;
        QTest::newRow("3533,3 pF in E48") << Series::E48 << 3533.3 << 3480.0;
        QTest::newRow("3533,3 pF in E6") << Series::E6 << 3533.3 << 3300.0;
        // A value of the series stays as it is, E24's irregular ones too.
        QTest::newRow("4,3 in E24") << Series::E24 << 4.3 << 4.3;
        QTest::newRow("2,7 in E24") << Series::E24 << 2.7 << 2.7;
        QTest::newRow("9,76 in E96") << Series::E96 << 9.76 << 9.76;
        // By ratio, not by difference: the boundary is the geometric mean of the neighbours (2,546
        // between 2,4 and 2,7; 4,496 between 4,3 and 4,7; 3,587 between 3,3 and 3,9), so 3,59 goes
        // to 3,9 although it is nearer 3,3 by difference.
        QTest::newRow("2,65 in E24") << Series::E24 << 2.65 << 2.7;
        QTest::newRow("4,5 in E24") << Series::E24 << 4.5 << 4.7;
        QTest::newRow("3,58 in E12, short of the mean") << Series::E12 << 3.58 << 3.3;
        QTest::newRow("3,59 in E12, past the mean") << Series::E12 << 3.59 << 3.9;
        // Ties go to the larger: the geometric mean of two neighbours, as a double holds it, and as
        // formatGeneral writes it with 15 figures; a hair below it, to the smaller.
        QTest::newRow("mean of 3,3 and 3,9") << Series::E12 << std::sqrt(3.3 * 3.9) << 3.9;
        QTest::newRow("mean of 3,3 and 3,9, 15 figures") << Series::E12 << 3.58747822293042 << 3.9;
        QTest::newRow("mean of 3300 and 3900 pF in farad") << Series::E12 << std::sqrt(3300e-12 * 3900e-12) << 3.9e-9;
        QTest::newRow("a millionth below the mean") << Series::E12 << std::sqrt(3.3 * 3.9) * (1 - 1e-6) << 3.3;
        QTest::newRow("mean of 1,00 and 1,02") << Series::E96 << std::sqrt(1.00 * 1.02) << 1.02;
        QTest::newRow("mean of 6,8 and 10") << Series::E6 << std::sqrt(6.8 * 10) << 10.0;
        QTest::newRow("mean of 9,1 and 10 in kilohm") << Series::E24 << std::sqrt(9.1e3 * 10e3) << 10e3;
        // The edges of a decade: up into the next one, or down from it.
        QTest::newRow("9,9 in E12") << Series::E12 << 9.9 << 10.0;
        QTest::newRow("0,95 in E12") << Series::E12 << 0.95 << 1.0;
        QTest::newRow("0,9 in E12") << Series::E12 << 0.9 << 0.82;
        QTest::newRow("9,8 in E96") << Series::E96 << 9.8 << 9.76;
        QTest::newRow("9,9 in E96") << Series::E96 << 9.9 << 10.0;
        QTest::newRow("a power of ten, 1000") << Series::E12 << 1000.0 << 1000.0;
        QTest::newRow("a power of ten, 1 pF") << Series::E12 << 1e-12 << 1e-12;
        QTest::newRow("a hair below 100") << Series::E24 << 99.999999 << 100.0;
        // Decades from 0,1 ohm to megohm, picofarad to microfarad.
        QTest::newRow("0,1 ohm") << Series::E12 << 0.1 << 0.1;
        QTest::newRow("0,13 ohm") << Series::E12 << 0.13 << 0.12;
        QTest::newRow("1,3 megohm") << Series::E12 << 1.3e6 << 1.2e6;
        QTest::newRow("1,23 megohm in E96") << Series::E96 << 1.23e6 << 1.24e6;
        QTest::newRow("2,2 pF") << Series::E6 << 2.3e-12 << 2.2e-12;
        QTest::newRow("0,7 uF") << Series::E12 << 0.7e-6 << 0.68e-6;
        QTest::newRow("15,4 nF in E48") << Series::E48 << 15.6e-9 << 15.4e-9;
    }
    void nearest()
    {
        QFETCH(Series, series);
        QFETCH(double, value);
        QFETCH(double, standard);
        const double got = eseries::nearest(series, value).value();
        // The standard value is the double nearest to its decimal figure, as a literal is.
        QVERIFY2(got == standard, qPrintable(QString::number(got, 'g', 17)));
    }

    void noStandardValueForNothing_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative") << -4.7;
    }
    void noStandardValueForNothing()
    {
        QFETCH(double, value);
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, eseries::nearest(Series::E12, value));
    }
};

QTEST_GUILESS_MAIN(TestESeries)
#include "tst_eseries.moc"
