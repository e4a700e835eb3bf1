// The band edges of the matching bench against the IARU band plans of the three regions (the plans
// named in common/bandplan.cpp), band by band.

#include "common/bandplan.h"

#include <QTest>

#include <set>
#include <string>

class TestBandPlan : public QObject {
    Q_OBJECT

private slots:
    void edges_data()
    {
        QTest::addColumn<QString>("band");
        QTest::addColumn<int>("region");
        QTest::addColumn<double>("lower"); // 0: the region has no such band
        QTest::addColumn<double>("upper");
        const auto row = [](const char* band, int region, double lower, double upper) {
            QTest::addRow("%s, Region %d", band, region) << QString::fromLatin1(band) << region << lower << upper;
        };
        row("160 m", 1, 1.810, 2.000);
        row("160 m", 2, 1.800, 2.000);
        row("160 m", 3, 1.800, 2.000);
        row("80 m", 1, 3.500, 3.800);
        row("80 m", 2, 3.500, 4.000);
        row("80 m", 3, 3.500, 3.900);
        for (int region = 1; region <= 3; ++region)
            row("60 m", region, 5.3515, 5.3665);
        row("40 m", 1, 7.000, 7.200);
        row("40 m", 2, 7.000, 7.300);
        row("40 m", 3, 7.000, 7.200);
        for (int region = 1; region <= 3; ++region) {
            row("30 m", region, 10.100, 10.150);
            row("20 m", region, 14.000, 14.350);
            row("17 m", region, 18.068, 18.168);
            row("15 m", region, 21.000, 21.450);
            row("12 m", region, 24.890, 24.990);
            row("10 m", region, 28.000, 29.700);
        }
        row("6 m", 1, 50.000, 52.000);
        row("6 m", 2, 50.000, 54.000);
        row("6 m", 3, 50.000, 54.000);
        row("4 m", 1, 70.000, 70.500);
        row("4 m", 2, 0, 0);
        row("4 m", 3, 0, 0);
        row("2 m", 1, 144.000, 146.000);
        row("2 m", 2, 144.000, 148.000);
        row("2 m", 3, 144.000, 148.000);
        for (int region = 1; region <= 3; ++region) {
            row("70 cm", region, 430.000, 440.000);
            row("23 cm", region, 1240.000, 1300.000);
        }
        row("11 m", 1, 0, 0);
        row("40 m", 4, 0, 0);
    }
    void edges()
    {
        QFETCH(QString, band);
        QFETCH(int, region);
        QFETCH(double, lower);
        QFETCH(double, upper);
        const std::string name = band.toStdString();
        const std::optional<BandEdges> b = findBand(name, region);
        QCOMPARE(b.has_value(), lower != 0);
        if (!b)
            return;
        QCOMPARE(b->lowerMHz, lower);
        QCOMPARE(b->upperMHz, upper);
    }

    // The band list of the window: every band from 160 m down to 23 cm, each once and in order of
    // frequency, each with a row in Region 1; the rows of the table are those bands and no other.
    void bandList()
    {
        const QStringList expected{"160 m", "80 m", "60 m", "40 m", "30 m", "20 m", "17 m", "15 m",
                                   "12 m",  "10 m", "6 m",  "4 m",  "2 m",  "70 cm", "23 cm"};
        QStringList names;
        double previous = 0;
        for (const char* name : bandNames()) {
            names << QString::fromLatin1(name);
            const auto b = findBand(name, 1);
            QVERIFY2(b && b->lowerMHz > previous && b->lowerMHz < b->upperMHz, name);
            previous = b->upperMHz;
        }
        QCOMPARE(names, expected);
        std::set<std::pair<std::string, int>> seen;
        for (const BandEdges& b : bandPlan()) {
            QVERIFY(expected.contains(QString::fromLatin1(b.band)));
            QVERIFY(b.region >= 1 && b.region <= 3);
            QVERIFY2(seen.insert({b.band, b.region}).second, b.band);
        }
        QCOMPARE(int(seen.size()), 15 * 3 - 2);
    }

    void centre() { QCOMPARE(findBand("40 m", 1)->centreMHz(), 7.1); }
};

QTEST_APPLESS_MAIN(TestBandPlan)
#include "tst_bandplan.moc"
