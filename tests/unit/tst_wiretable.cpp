// The winding-wire table of frmconduttori: its shape, the printed rows, and the rules every row
// follows from its diameter.

#include "calc/varie/wiretable.h"
#include "common/numbers.h"

#include <QTest>

#include <cmath>

namespace {
// A figure of the table: a decimal comma, blanks between the thousands.
double figure(const char* text)
{
    // Only the comma is swapped here, so the blanks between the thousands are left for readNumber
    // to accept.
    return readNumber(QString::fromUtf8(text).replace(QLatin1Char(','), QLatin1Char('.'))).value();
}

// An exact match on the em dash alone marks a cell the table leaves empty; figure is kept away
// from such cells where a dash can appear.
bool isDash(const char* text) { return QString::fromUtf8(text) == QString::fromUtf8("—"); }

int decimals(const char* text)
{
    const QString t = QString::fromUtf8(text);
    const int comma = t.indexOf(QLatin1Char(','));
    // Counts the characters after the comma, 0 when there is none: "0,0019" has size 6 and its
    // comma at 1, giving 4.
    return comma < 0 ? 0 : int(t.size() - comma - 1);
}
} // namespace

class TestWireTable : public QObject {
    Q_OBJECT

private slots:
    // Checks that there are 44 rows, that each diameter is strictly larger than the previous one,
    // and that the first and last are printed "0,05" and "4,00".
    void has44RowsOfGrowingDiameter()
    {
        QCOMPARE(wireTable().size(), std::size_t(44));
        for (std::size_t i = 1; i < wireTable().size(); ++i)
            QVERIFY2(figure(wireTable()[i].diameter) > figure(wireTable()[i - 1].diameter), wireTable()[i].diameter);
        QCOMPARE(QString::fromUtf8(wireTable().front().diameter), QStringLiteral("0,05"));
        QCOMPARE(QString::fromUtf8(wireTable().back().diameter), QStringLiteral("4,00"));
    }

    // Each case pairs a row index with its ten cells, joined by '|' in the column order that
    // printedRows builds.
    void printedRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("figures");
        QTest::newRow("0,05") << 0 << QString::fromUtf8("0,05|0,0019|0,0057|0,0076|150|22 000|13 000|—|0,018|8,75");
        QTest::newRow("0,20") << 15 << QString::fromUtf8("0,20|0,0314|0,0942|0,1256|43|1 900|1 500|1 300|0,280|0,557");
        QTest::newRow("1,00") << 35 << QString::fromUtf8("1,00|0,7853|2,3559|3,1412|9|80|—|65|7,000|0,022");
        QTest::newRow("4,00") << 43 << QString::fromUtf8("4,00|12,566|37,698|50,264|2|6|—|5|96,50|0,001");
    }

    void printedRows()
    {
        QFETCH(int, row);
        QFETCH(QString, figures);
        const WireRow& w = wireTable()[std::size_t(row)];
        // This order must match the order of the figures in printedRows_data, or every case fails.
        const QStringList shown = {QString::fromUtf8(w.diameter), QString::fromUtf8(w.section),
                                   QString::fromUtf8(w.current3), QString::fromUtf8(w.current4),
                                   QString::fromUtf8(w.turnsCm),  QString::fromUtf8(w.bare),
                                   QString::fromUtf8(w.paper005), QString::fromUtf8(w.paper010),
                                   QString::fromUtf8(w.weight),   QString::fromUtf8(w.ohmMetre)};
        QCOMPARE(shown.join(QLatin1Char('|')), figures);
    }

    // The section is pi d²/4 cut to the decimals shown, the currents 3 and 4 times it as shown.
    void sectionAndCurrentsFollowTheDiameter()
    {
        for (const WireRow& w : wireTable()) {
            const double d = figure(w.diameter);
            const int n = decimals(w.section);
            const double scale = std::pow(10.0, n);
            // For "0,05": pi·0.0025/4 = 0.0019635, and with 4 decimals the scale is 10000, so
            // floor(19.635)/10000 = 0.0019. The 1e-9 keeps a product that should land on a whole
            // number from falling just below it.
            const double cut = std::floor(M_PI * d * d / 4 * scale + 1e-9) / scale;
            QVERIFY2(std::abs(figure(w.section) - cut) < 0.5 / scale, w.diameter);
            // The currents are checked against the printed section, not the exact one. For
            // example, 3 × 0.0019 = 0.0057 for the first row.
            QVERIFY2(std::abs(figure(w.current3) - 3 * figure(w.section)) < 0.5 / scale, w.diameter);
            QVERIFY2(std::abs(figure(w.current4) - 4 * figure(w.section)) < 0.5 / scale, w.diameter);
        }
    }

    void paperColumnsApplyWhereTheyShould()
    {
        for (const WireRow& w : wireTable()) {
            const double d = figure(w.diameter);
            // Paper 0,05 is dashed from 0.40 up, and paper 0,10 is dashed below 0.20. The 1e-9
            // margins keep a parsed boundary value on the intended side.
            QVERIFY2(isDash(w.paper005) == (d >= 0.40 - 1e-9), w.diameter);
            QVERIFY2(isDash(w.paper010) == (d < 0.20 - 1e-9), w.diameter);
            // These four columns must have a figure in every row.
            QVERIFY2(!isDash(w.turnsCm) && !isDash(w.bare) && !isDash(w.weight) && !isDash(w.ohmMetre), w.diameter);
        }
    }

    // A thicker wire: fewer turns, more grams, fewer ohms.
    void figuresMoveTheRightWayWithTheDiameter()
    {
        for (std::size_t i = 1; i < wireTable().size(); ++i) {
            const WireRow& a = wireTable()[i - 1];
            const WireRow& b = wireTable()[i];
            QVERIFY2(figure(b.turnsCm) <= figure(a.turnsCm), b.diameter);
            QVERIFY2(figure(b.bare) <= figure(a.bare), b.diameter);
            // Adjacent rows are compared only when both have a paper 0,10 figure.
            if (!isDash(a.paper010) && !isDash(b.paper010))
                QVERIFY2(figure(b.paper010) <= figure(a.paper010), b.diameter);
            // Weight must strictly grow, while the other columns may stay level between rows.
            QVERIFY2(figure(b.weight) > figure(a.weight), b.diameter);
            QVERIFY2(figure(b.ohmMetre) <= figure(a.ohmMetre), b.diameter);
            QVERIFY2(figure(b.paper010) <= figure(b.bare) || isDash(b.paper010), b.diameter);
        }
    }
};

// The .moc include supplies the meta-object code that Q_OBJECT needs for a class declared inside a
// .cpp file.
QTEST_MAIN(TestWireTable)
#include "tst_wiretable.moc"
