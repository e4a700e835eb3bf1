// The line drawings of the wire antennas: each stays inside the space its window gives it, and
// puts ink where the window writes its labels against it (feed point, arm ends, whip top).

#include "calc/antenne/wireantennasketch.h"
#include "common/controls.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <functional>

Q_DECLARE_METATYPE(std::function<void(QPainter&)>)

namespace {
using Sketch = std::function<void(QPainter&)>;

// The sketch painted on a white canvas of the given size in twips, at 96 dpi (15 twips a pixel).
QImage render(const Sketch& sketch, QSize twipsSize)
{
    QImage image(twipsSize / twipsPerPixel, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(1.0 / twipsPerPixel, 1.0 / twipsPerPixel);
    sketch(p);
    return image;
}

// The smallest rectangle, in twips, that holds every pixel that is not white.
QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x * twipsPerPixel, y * twipsPerPixel, twipsPerPixel, twipsPerPixel);
    return bounds;
}

bool inkNear(const QImage& image, QPointF twipsPoint)
{
    const QPoint centre = (twipsPoint / twipsPerPixel).toPoint();
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint at = centre + QPoint(dx, dy);
            if (image.rect().contains(at) && image.pixel(at) != qRgb(255, 255, 255))
                return true;
        }
    return false;
}
} // namespace

class TestWireAntennaSketch : public QObject {
    Q_OBJECT

private slots:
    void staysInsideAndInksItsPoints_data()
    {
        QTest::addColumn<Sketch>("sketch");
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<QRect>("allowed");          // twips
        QTest::addColumn<QList<QPointF>>("inked");   // twips

        QTest::newRow("dipole of the length window")
            << Sketch([](QPainter& p) { wireantenna::paintDipole(p, 360, 6240, 780, 1900); })
            << QSize(6600, 2040) << QRect(200, 600, 6200, 1320)
            << QList<QPointF>{{600, 780}, {3300, 780}, {6000, 780}, {3300, 1800}};
        QTest::newRow("dipole of the radiation resistance window")
            << Sketch([](QPainter& p) { wireantenna::paintDipole(p, 360, 6240, 720, 1800); })
            << QSize(6600, 1920) << QRect(200, 540, 6200, 1280)
            << QList<QPointF>{{1000, 720}, {3300, 1500}};
        QTest::newRow("whip of the radiation resistance window")
            << Sketch([](QPainter& p) { wireantenna::paintWhip(p, QPointF(1800, 1500), 1380); })
            << QSize(6600, 2220) << QRect(850, 60, 2500, 2100)
            << QList<QPointF>{{1800, 200}, {1800, 900}, {3200, 1560}, {950, 1990}};
        QTest::newRow("dimension line")
            << Sketch([](QPainter& p) { wireantenna::dimension(p, QPointF(300, 300), QPointF(3000, 300)); })
            << QSize(3300, 600) << QRect(280, 240, 2740, 120)
            << QList<QPointF>{{310, 300}, {1650, 300}, {2990, 300}};
    }

    void staysInsideAndInksItsPoints()
    {
        QFETCH(Sketch, sketch);
        QFETCH(QSize, canvas);
        QFETCH(QRect, allowed);
        QFETCH(QList<QPointF>, inked);
        const QImage image = render(sketch, canvas);
        const QRect bounds = inkBounds(image);
        QVERIFY2(allowed.contains(bounds),
                 qPrintable(QStringLiteral("ink at %1,%2 %3x%4 twips").arg(bounds.x()).arg(bounds.y())
                                .arg(bounds.width()).arg(bounds.height())));
        for (const QPointF& point : inked)
            QVERIFY2(inkNear(image, point), qPrintable(QStringLiteral("no ink at %1,%2").arg(point.x()).arg(point.y())));
    }

    // The two arms are the same length either side of the feed point, as the labels assume.
    void dipoleIsSymmetric()
    {
        const QImage image = render([](QPainter& p) { wireantenna::paintDipole(p, 360, 6240, 780, 1900); },
                                    QSize(6600, 2040));
        const QRect bounds = inkBounds(image);
        const int middle = (360 + 6240) / 2;
        QVERIFY(qAbs((middle - bounds.left()) - (bounds.right() + 1 - middle)) <= 2 * twipsPerPixel);
    }
};

QTEST_MAIN(TestWireAntennaSketch)
#include "tst_wireantennasketch.moc"
