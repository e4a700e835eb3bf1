// The response graph's numbers: values with four figures, losses in hundredths, and the cursor
// readout read on the curve between its samples; the band of the builds shaded where they lie.

#include "common/numbers.h"
#include "common/responseplot.h"

#include <QImage>
#include <QPainter>
#include <QTest>

class TestResponsePlot : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegionalSettings::use(RegionalSettings::italian()); }

    void fourFigures_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("a cut-off near 10 MHz") << 10.0097 << "10,01";
        QTest::newRow("below ten") << 6.99787 << "6,998";
        QTest::newRow("a tenth") << 0.1 << "0,1000";
        QTest::newRow("hundreds") << 159.15 << "159,2";
        QTest::newRow("a thousand exactly") << 1000.0 << "1.000";
        QTest::newRow("a hair below a thousand, rounded up") << 999.99999 << "1.000";
        QTest::newRow("a hair below ten, rounded up") << 9.99996 << "10,00";
        QTest::newRow("large values keep their whole figures") << 123456.0 << "123.456";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative") << -3.0103 << "-3,010";
    }
    void fourFigures()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(ResponsePlot::fourFigures(value), text);
    }

    void hundredths_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("the half-power level") << -3.0103 << "-3,01";
        QTest::newRow("a loss too small to show") << -0.000004 << "0,00";
        QTest::newRow("just enough to show") << -0.005 << "-0,01";
        QTest::newRow("deep") << -59.974 << "-59,97";
    }
    void hundredths()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(ResponsePlot::hundredths(value), text);
    }

    // Straight between samples on the logarithmic axis: halfway between 1 and 100 is 10.
    void readout_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("text");
        QTest::newRow("on a sample") << 1.0 << "1,000 MHz   0,00 dB";
        QTest::newRow("halfway on the log axis") << 10.0 << "10,00 MHz   -20,00 dB";
        QTest::newRow("a quarter of the way") << 3.16228 << "3,162 MHz   -10,00 dB";
        QTest::newRow("the last sample") << 100.0 << "100,0 MHz   -40,00 dB";
    }
    void readout()
    {
        QFETCH(double, x);
        QFETCH(QString, text);
        ResponsePlot plot;
        ResponsePlot::Axes axes;
        axes.xUnit = "MHz";
        axes.yUnit = "dB";
        axes.xFrom = 1;
        axes.xTo = 100;
        plot.setAxes(axes);
        plot.setCurves({{"curva", {{1, 0}, {100, -40}}}});
        QCOMPARE(plot.readout(x), text);
    }

    // On a linear axis (a band) the readout is straight in the frequency itself.
    void readoutOnALinearAxis()
    {
        ResponsePlot plot;
        ResponsePlot::Axes axes;
        axes.xUnit = "MHz";
        axes.yUnit = "ROS";
        axes.xLog = false;
        axes.xFrom = 7;
        axes.xTo = 7.2;
        plot.setAxes(axes);
        plot.setCurves({{"ROS", {{7, 1}, {7.2, 3}}}});
        QCOMPARE(plot.readout(7.1), QString("7,100 MHz   2,00 ROS"));
        QCOMPARE(plot.readout(7.05), QString("7,050 MHz   1,50 ROS"));
    }

    void noCurveNoReadout()
    {
        ResponsePlot plot;
        QCOMPARE(plot.readout(5), QString());
    }

    // A band from -30 to -10 dB over the whole axis, on a graph from 0 to -60 dB: tinted between,
    // not above nor below.
    void bandIsShadedBetweenItsValues()
    {
        ResponsePlot plot;
        ResponsePlot::Axes axes;
        axes.xFrom = 1;
        axes.xTo = 100;
        plot.setAxes(axes);
        plot.setCurves({{"curva", {{1, -50}, {100, -50}}}});
        plot.setBands({{{1, -30, -10}, {10, -30, -10}, {100, -30, -10}}});
        const QSize size(600, 400);
        QImage image(size, QImage::Format_ARGB32);
        QPainter p(&image);
        plot.render(p, size);
        p.end();
        // Find the plot area's frame down the middle: the first and last dark pixels of the column.
        const int x = size.width() * 2 / 3;
        int top = -1, bottom = -1;
        for (int y = 0; y < size.height(); ++y)
            if (qGray(image.pixel(x, y)) < 60) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        QVERIFY(top >= 0 && bottom > top + 100);
        const auto at = [&](double dB) { return image.pixel(x, int(top + (bottom - top) * -dB / 60.0)); };
        // A tint of the first curve's blue inside, none outside (where a grid line may be grey).
        const auto tinted = [](QRgb c) { return qBlue(c) > qRed(c) + 10; };
        QVERIFY(tinted(at(-15)));
        QVERIFY(tinted(at(-25)));
        QVERIFY(!tinted(at(-5)));
        QVERIFY(!tinted(at(-35)));
    }
};

QTEST_MAIN(TestResponsePlot)
#include "tst_responseplot.moc"
