// The pieces of the line and antenna diagrams paint where they are told and nowhere else: a piece
// of cable along its path, with the light centre conductor inside the jacket.

#include "common/coaxdrawing.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {
// A 6000 by 6000 twip canvas painted at 1/15 scale, as a Drawing does at 96 dpi.
QImage paint(const std::function<void(QPainter&)>& piece)
{
    QImage image(400, 400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(1.0 / 15, 1.0 / 15);
    piece(p);
    return image;
}

QColor at(const QImage& image, QPointF twips) { return image.pixelColor((twips / 15).toPoint()); }
bool blank(const QImage& image, QPointF twips) { return at(image, twips) == QColor(Qt::white); }
} // namespace

class TestCoaxDrawing : public QObject {
    Q_OBJECT

private slots:
    void cableFollowsItsPath_data()
    {
        QTest::addColumn<QPolygonF>("path");
        QTest::addColumn<QPointF>("onIt");
        QTest::addColumn<QPointF>("across"); // a step sideways, still inside the jacket
        QTest::addColumn<QPointF>("offIt");
        const QPolygonF folded({{1000, 1000}, {1000, 5000}, {4000, 5000}, {4000, 1000}});
        QTest::newRow("vertical") << QPolygonF({{3000, 600}, {3000, 5400}}) << QPointF(3000, 3000) << QPointF(40, 0)
                                  << QPointF(3600, 3000);
        QTest::newRow("horizontal") << QPolygonF({{600, 2000}, {5400, 2000}}) << QPointF(4000, 2000) << QPointF(0, 40)
                                    << QPointF(4000, 2600);
        QTest::newRow("folded, last leg") << folded << QPointF(4000, 3000) << QPointF(40, 0) << QPointF(2500, 3000);
        QTest::newRow("folded, bottom") << folded << QPointF(2500, 5000) << QPointF(0, -40) << QPointF(2500, 4000);
        QTest::newRow("folded, not past its end") << folded << QPointF(1000, 3000) << QPointF(-40, 0)
                                                  << QPointF(4000, 600);
    }

    void cableFollowsItsPath()
    {
        QFETCH(QPolygonF, path);
        QFETCH(QPointF, onIt);
        QFETCH(QPointF, across);
        QFETCH(QPointF, offIt);
        const QImage image = paint([&](QPainter& p) { coaxdrawing::coax(p, path, coaxdrawing::section); });
        QVERIFY(blank(image, offIt));
        // Across the cable, pixel by pixel: the light centre conductor, the jacket on both sides.
        int lightest = 0;
        int jacket = 0;
        for (int step = -3; step <= 3; ++step) {
            const QColor c = at(image, onIt + across * (step * 15.0 / 40));
            lightest = std::max(lightest, c.lightness());
            jacket += c == coaxdrawing::section ? 1 : 0;
        }
        QVERIFY2(lightest > coaxdrawing::section.lightness() + 40, qPrintable(QString::number(lightest)));
        QVERIFY2(jacket >= 2, qPrintable(QString::number(jacket)));
    }

    void straightCableIsThePathOfTwoPoints()
    {
        const QImage a = paint([](QPainter& p) { coaxdrawing::coax(p, QPointF(600, 600), QPointF(5400, 600)); });
        const QImage b = paint([](QPainter& p) { coaxdrawing::coax(p, QPolygonF({{600, 600}, {5400, 600}})); });
        QCOMPARE(a, b);
    }

    void conductorAndInsulatorStayInTheirPlace()
    {
        const QImage image = paint([](QPainter& p) {
            coaxdrawing::conductor(p, {600, 3000}, {5400, 3000});
            coaxdrawing::insulator(p, {3000, 3000});
        });
        QVERIFY(!blank(image, {1500, 3000}));
        QVERIFY(!blank(image, {3000, 3000}));
        QVERIFY(blank(image, {1500, 3300}));
        QVERIFY(blank(image, {300, 3000}));
    }
};

QTEST_MAIN(TestCoaxDrawing)
#include "tst_coaxdrawing.moc"
