// The schematic of the three-terminal regulator windows: the supply side and the divider on the
// output, each part and joint where the layout puts it, nothing in the gaps between them, and the
// capacitor values centred under their capacitors.

#include "calc/semiconduttori/regulatorcircuit.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace regulator;

namespace {
// The whole schematic painted at 1/15 scale, as a Drawing does at 96 dpi, with the bypass
// capacitor's value as given (the 78xx window leaves it empty).
QImage paintRegulator(const QString& bypass)
{
    QImage image(width / 15, height / 15, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(1.0 / 15, 1.0 / 15);
    paintSupplySide(p, "2.200 microF", "100 nF", "LM 317", "R");
    paintDividerOutput(p, bypass, "100 nF", "220 microF");
    return image;
}

// The non-white pixels inside a rectangle given in twips, as a rectangle in twips (empty if none).
QRectF ink(const QImage& image, const QRectF& twips)
{
    const QRect pixels = QRectF(twips.topLeft() / 15, twips.bottomRight() / 15).toAlignedRect() & image.rect();
    QRect found;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                found |= QRect(x, y, 1, 1);
    return found.isEmpty() ? QRectF() : QRectF(QPointF(found.topLeft()) * 15, QPointF(found.bottomRight() + QPoint(1, 1)) * 15);
}

// Ink within 70 twips of a point: enough to reach the plates of a capacitor, 100 twips apart.
bool inked(const QImage& image, QPointF twips)
{
    return !ink(image, QRectF(twips - QPointF(70, 70), QSizeF(140, 140))).isEmpty();
}
} // namespace

class TestRegulatorCircuit : public QObject {
    Q_OBJECT

private slots:
    void places_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<bool>("inked");
        // The input side: terminal, rail, the two capacitors joined to both rails.
        QTest::newRow("input terminal") << QPointF(200, inputRail) << true;
        QTest::newRow("input rail") << QPointF(1250, inputRail) << true;
        QTest::newRow("electrolytic on the input rail") << QPointF(700, inputRail) << true;
        QTest::newRow("electrolytic on the ground rail") << QPointF(700, groundRail) << true;
        QTest::newRow("ceramic on the input rail") << QPointF(1800, inputRail) << true;
        QTest::newRow("ceramic on the ground rail") << QPointF(1800, groundRail) << true;
        QTest::newRow("between the input capacitors") << QPointF(1250, 2000) << false;
        QTest::newRow("above the input rail") << QPointF(1250, 300) << false;
        // The regulator and its third terminal.
        QTest::newRow("regulator's left side") << QPointF(bodyLeft, 1200) << true;
        QTest::newRow("regulator's right side") << QPointF(bodyRight, 1200) << true;
        QTest::newRow("third terminal's wire") << QPointF(commonX, 1700) << true;
        QTest::newRow("under the regulator, off the wire") << QPointF(2900, 2300) << false;
        // The divider: R1 and R2 down from the output, the third terminal at their joint.
        QTest::newRow("output wire") << QPointF(4300, inputRail) << true;
        QTest::newRow("R1 at the output") << QPointF(dividerX, inputRail) << true;
        QTest::newRow("R1") << QPointF(dividerX, (inputRail + dividerNode) / 2) << true;
        QTest::newRow("the divider's joint") << QPointF(dividerX, dividerNode) << true;
        QTest::newRow("R2") << QPointF(dividerX, (dividerNode + groundRail) / 2) << true;
        QTest::newRow("R2 at ground") << QPointF(dividerX, groundRail) << true;
        QTest::newRow("the wire from the third terminal") << QPointF(4000, dividerNode) << true;
        QTest::newRow("bypass capacitor") << QPointF(bypassX, (dividerNode + groundRail) / 2) << true;
        QTest::newRow("bypass capacitor at ground") << QPointF(bypassX, groundRail) << true;
        // The output capacitors and terminals.
        QTest::newRow("output ceramic") << QPointF(6600, inputRail) << true;
        QTest::newRow("output electrolytic") << QPointF(7500, groundRail) << true;
        QTest::newRow("output terminal") << QPointF(width - 200, inputRail) << true;
        QTest::newRow("ground terminal") << QPointF(width - 200, groundRail) << true;
        QTest::newRow("between bypass and ceramic") << QPointF(5950, 2000) << false;
        QTest::newRow("above the output rail") << QPointF(7000, 400) << false;
    }
    void places()
    {
        QFETCH(QPointF, at);
        QFETCH(bool, inked);
        QCOMPARE(::inked(paintRegulator("220 microF"), at), inked);
    }

    // A value is written under the ground rail, centred under its capacitor within two pixels.
    void valueCentredUnderItsCapacitor_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("value");
        QTest::newRow("input electrolytic") << 700.0 << "2.200 microF";
        QTest::newRow("bypass") << bypassX << "10 microF";
        QTest::newRow("output ceramic") << 6600.0 << "100 nF";
    }
    void valueCentredUnderItsCapacitor()
    {
        QFETCH(double, x);
        QFETCH(QString, value);
        QImage image(width / 15, height / 15, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.scale(1.0 / 15, 1.0 / 15);
            valueUnder(p, x, value);
        }
        const QRectF found = ink(image, QRectF(0, 0, width, height));
        QVERIFY(!found.isEmpty());
        QVERIFY2(std::abs(found.center().x() - x) <= 30, qPrintable(QString::number(found.center().x())));
        QVERIFY(found.top() > groundRail);
        QVERIFY(found.bottom() <= height);
    }

    // The 78xx window has no value for the bypass capacitor: the place under it stays blank.
    void anEmptyValueLeavesItsPlaceBlank()
    {
        const QRectF under(bypassX - 300, groundRail + 90, 600, height - groundRail - 90);
        QVERIFY(!ink(paintRegulator("10 microF"), under).isEmpty());
        QVERIFY(ink(paintRegulator(QString()), under).isEmpty());
    }
};

QTEST_MAIN(TestRegulatorCircuit)
#include "tst_regulatorcircuit.moc"
