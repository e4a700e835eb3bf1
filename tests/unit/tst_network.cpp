// The circuit sketches of the impedance windows: how tall a sketch is, where the letter of each part
// stands, and that the parts and letters are painted there and the sketch keeps inside its height.
// The places are worked by hand from the layout: terminals 150 twips in, bus wires 600 twips in, rows
// 720 twips apart, each part centred in its equal share of the wire.

#include "calc/lcr/network.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <functional>

using network::Branch;
using network::Kind;
using Sketch = std::vector<Branch>;

Q_DECLARE_METATYPE(Sketch)
Q_DECLARE_METATYPE(Twips)

namespace {
const Sketch seriesRC = {{{Kind::R, "R"}, {Kind::C, "C"}}};
const Sketch parallelRC = {{{Kind::R, "R"}}, {{Kind::C, "C"}}};
const Sketch seriesRLC = {{{Kind::R, "R"}, {Kind::L, "L"}, {Kind::C, "C"}}};
// L and C side by side, R under them, the letter of L left to a label of the window.
const Sketch parallelLCandR = {{{Kind::L, ""}, {Kind::C, "C"}}, {{Kind::R, "R"}}};

// A sketch painted at 1/15 scale, as a Drawing does at 96 dpi, on a canvas half as tall again as
// the sketch asks for.
QImage paint(int width, const Sketch& sketch)
{
    QImage image(width / 15, network::heightFor(int(sketch.size())) * 3 / 2 / 15, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(1.0 / 15, 1.0 / 15);
    network::paint(p, width, sketch);
    return image;
}

// Anything other than white inside a rectangle given in twips.
bool inked(const QImage& image, const QRectF& twips)
{
    const QRect pixels = QRectF(twips.topLeft() / 15, twips.bottomRight() / 15).toAlignedRect() & image.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return true;
    return false;
}

// 70 twips either way: enough to reach the plates of a capacitor, 100 twips apart.
QRectF around(QPointF twips) { return {twips - QPointF(70, 70), QSizeF(140, 140)}; }
QRectF rect(const Twips& t) { return QRectF(t.left, t.top, t.width, t.height); }
} // namespace

class TestNetwork : public QObject {
    Q_OBJECT

private slots:
    void heightFor_data()
    {
        QTest::addColumn<int>("branches");
        QTest::addColumn<int>("height");
        // Room for the letters, the one row, and below it.
        QTest::newRow("one chain") << 1 << 900;
        // The first row 540 down, 720 between rows, 300 under the last.
        QTest::newRow("two branches") << 2 << 1560;
        QTest::newRow("three branches") << 3 << 2280;
        QTest::newRow("four branches") << 4 << 3000;
    }
    void heightFor()
    {
        QFETCH(int, branches);
        QFETCH(int, height);
        QCOMPARE(network::heightFor(branches), height);
    }

    void letterBox_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<Sketch>("sketch");
        QTest::addColumn<int>("branch");
        QTest::addColumn<int>("part");
        QTest::addColumn<Twips>("box");
        // Two parts on 3180 twips of wire: 1590 each, the part 800 long in the middle of its share.
        QTest::newRow("series, first part") << 3480 << seriesRC << 0 << 0 << Twips{180, 150, 1530, 255};
        QTest::newRow("series, second part") << 3480 << seriesRC << 0 << 1 << Twips{1770, 150, 1530, 255};
        // Between the buses (600 to 2880) one part a row, rows at 540 and 1260.
        QTest::newRow("parallel, upper branch") << 3480 << parallelRC << 0 << 0 << Twips{630, 90, 2220, 255};
        QTest::newRow("parallel, lower branch") << 3480 << parallelRC << 1 << 0 << Twips{630, 810, 2220, 255};
        // Three parts: 1060 twips each, the letter a thousand wide over each.
        QTest::newRow("three in series, the middle one") << 3480 << seriesRLC << 0 << 1 << Twips{1240, 150, 1000, 255};
        QTest::newRow("three in series, the last one") << 3480 << seriesRLC << 0 << 2 << Twips{2300, 150, 1000, 255};
        // A narrow sketch: 566.7 twips a part, the box 60 narrower than its share.
        QTest::newRow("narrow, the middle one") << 2000 << seriesRLC << 0 << 1 << Twips{746, 150, 506, 255};
        // A wide one: the letter's box stops at 2400.
        QTest::newRow("wide, one part a row") << 7000 << parallelRC << 1 << 0 << Twips{2300, 810, 2400, 255};
    }
    void letterBox()
    {
        QFETCH(int, width);
        QFETCH(Sketch, sketch);
        QFETCH(int, branch);
        QFETCH(int, part);
        QFETCH(Twips, box);
        const Twips got = network::letterBox(width, sketch, branch, part);
        QCOMPARE(got.left, box.left);
        QCOMPARE(got.top, box.top);
        QCOMPARE(got.width, box.width);
        QCOMPARE(got.height, box.height);
    }

    // Each part is drawn on its row under its letter box, a named part has its letter there, an
    // unnamed one leaves the place to the window's label, and nothing is drawn below the height
    // the sketch asks for.
    void painted_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<Sketch>("sketch");
        QTest::newRow("R and C in series") << 3480 << seriesRC;
        QTest::newRow("R and C in parallel") << 3480 << parallelRC;
        QTest::newRow("R, L and C in series") << 3480 << seriesRLC;
        QTest::newRow("L and C beside each other over R") << 3480 << parallelLCandR;
        QTest::newRow("a narrow chain") << 2000 << seriesRLC;
    }
    void painted()
    {
        QFETCH(int, width);
        QFETCH(Sketch, sketch);
        const QImage image = paint(width, sketch);
        for (int b = 0; b < int(sketch.size()); ++b) {
            for (int i = 0; i < int(sketch[b].size()); ++i) {
                const QRectF letter = rect(network::letterBox(width, sketch, b, i));
                const QPointF part(letter.center().x(), letter.top() + 450);
                QVERIFY2(inked(image, around(part)), qPrintable(QStringLiteral("part %1.%2").arg(b).arg(i)));
                // The letter is centred in its box; the middle of the box is clear of bus wires.
                const QRectF middle(letter.center().x() - 150, letter.top(), 300, letter.height() - 40);
                QCOMPARE(inked(image, middle), !sketch[b][i].name.isEmpty());
            }
        }
        const int height = network::heightFor(int(sketch.size()));
        QVERIFY(!inked(image, QRectF(0, height, width, height / 2)));
    }
};

QTEST_MAIN(TestNetwork)
#include "tst_network.moc"
