// Pictures and icons drawn from the program's resources: the main window's background comes from
// the pixels the build drew, identical to drawing the SVG; a kept picture draws what a fresh one
// draws; one icon per picture, drawn at the size and pixel ratio asked for.

#include "common/calcwindow.h"
#include "common/pictureicon.h"
#include "common/pictures.h"
#include "common/windowmanager.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QTest>

namespace {
const QString background = QStringLiteral(":/assets/crystal_radio.svg");
const QString exitDoor = QStringLiteral(":/assets/exit.svg");

// The largest difference of one colour channel between two images of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            largest = std::max({largest, std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                                std::abs(qBlue(p[col]) - qBlue(q[col])), std::abs(qAlpha(p[col]) - qAlpha(q[col]))});
        }
    }
    return largest;
}

QSize clientDeviceSize(const CalcWindow* window)
{
    const QWidget* client = window->findChild<QWidget*>(QStringLiteral("client"));
    return client ? (QSizeF(client->size()) * client->devicePixelRatio()).toSize() : QSize();
}

// What a painter on a white image of `size` device-independent pixels at `ratio` shows after `draw`.
template <typename Draw> QImage paintedOnWhite(const QSize& size, qreal ratio, Draw draw)
{
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter, QRect(QPoint(0, 0), size));
    return image;
}
} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        WindowManager::instance().closeAll();
        settle();
    }

    void names_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QString>("name");
        QTest::newRow("background") << background << QSize(565, 397) << false << ":/prerendered/crystal_radio@565x397.rgb32";
        QTest::newRow("dotted name") << ":/assets/lcr/cella.pi.svg" << QSize(10, 20) << false << ":/prerendered/cella.pi@10x20.rgb32";
        QTest::newRow("transparent parts") << exitDoor << QSize(30, 30) << true << ":/prerendered/exit@30x30.argb32";
    }
    void names()
    {
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        QFETCH(bool, transparent);
        QFETCH(QString, name);
        QCOMPARE(prerenderedName(resource, size, transparent), name);
    }

    // The build draws the background for the size the main window's client area takes at 100 %:
    // when the window or its menu bar changes height, the list of sizes in CMakeLists.txt follows.
    void mainWindowBackgroundIsPrebuilt()
    {
        if (!qFuzzyCompare(qApp->devicePixelRatio(), 1.0))
            QSKIP("the background is prebuilt for 100 % only");
        const CalcWindow* main = freshMainWindow();
        const QSize size = clientDeviceSize(main);
        QVERIFY2(!prerenderedPicture(background, size).isNull(),
                 qPrintable(QStringLiteral("no prebuilt background for %1x%2").arg(size.width()).arg(size.height())));
    }

    // The exit button's picture likewise, at the size the button shows it at 100 %.
    void mainWindowExitPictureIsPrebuilt()
    {
        if (!qFuzzyCompare(qApp->devicePixelRatio(), 1.0))
            QSKIP("the exit picture is prebuilt for 100 % only");
        const CalcWindow* main = freshMainWindow();
        const auto* exit = main->findChild<QAbstractButton*>(QStringLiteral("cdmexit"));
        QVERIFY(exit);
        const QSize size = (QSizeF(exit->iconSize()) * exit->devicePixelRatio()).toSize();
        QVERIFY2(!prerenderedPicture(exitDoor, size).isNull(),
                 qPrintable(QStringLiteral("no prebuilt exit picture for %1x%2").arg(size.width()).arg(size.height())));
    }

    void prebuiltPixelsAreTheDrawing_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("opaque background") << background << QSize(565, 397) << QImage::Format_RGB32;
        QTest::newRow("exit door with transparent corners") << exitDoor << QSize(30, 30)
                                                            << QImage::Format_ARGB32_Premultiplied;
    }
    void prebuiltPixelsAreTheDrawing()
    {
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        QFETCH(QImage::Format, format);
        const QImage prebuilt = prerenderedPicture(resource, size);
        QVERIFY(!prebuilt.isNull());
        QCOMPARE(prebuilt.size(), size);
        QCOMPARE(prebuilt.format(), format);
        QVERIFY(largestDifference(prebuilt, renderSvg(resource, size)) <= 1);
    }

    // The icon shows the build's pixels where there are some, and draws the SVG at any other size.
    void iconUsesThePrebuiltPixels()
    {
        const QIcon icon = pictureIcon(exitDoor);
        QVERIFY(largestDifference(icon.pixmap(QSize(30, 30), 1.0).toImage(), prerenderedPicture(exitDoor, QSize(30, 30))) == 0);
        QVERIFY(largestDifference(icon.pixmap(QSize(31, 31), 1.0).toImage(), renderSvg(exitDoor, QSize(31, 31))) == 0);
    }

    void otherSizesAreNotPrebuilt_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        QTest::newRow("one pixel narrower") << background << QSize(564, 397);
        QTest::newRow("150 %") << background << QSize(848, 596);
        QTest::newRow("empty") << background << QSize(0, 0);
        QTest::newRow("another picture") << ":/assets/inventor.svg" << QSize(565, 397);
        QTest::newRow("exit door at 150 %") << exitDoor << QSize(45, 45);
    }
    void otherSizesAreNotPrebuilt()
    {
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        QVERIFY(prerenderedPicture(resource, size).isNull());
    }

    // The window shows the prebuilt pixels: the bench's corner under no control, compared whole.
    void windowShowsTheBackground()
    {
        CalcWindow* main = freshMainWindow();
        QWidget* client = main->findChild<QWidget*>(QStringLiteral("client"));
        QVERIFY(client);
        const QImage shown = client->grab().toImage();
        const qreal ratio = client->devicePixelRatio();
        const QImage drawn = renderSvg(background, clientDeviceSize(main));
        const QRect corner(0, drawn.height() - int(40 * ratio), int(40 * ratio), int(40 * ratio));
        QVERIFY(largestDifference(shown.copy(corner), drawn.copy(corner)) <= 2);
    }

    // Kept once drawn, and the same as drawing afresh, at 100 % and 200 %.
    void keptPictureDrawsLikeAFreshOne_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("svg 100 %") << ":/assets/inventor.svg" << QSize(120, 90) << 1.0;
        QTest::newRow("svg 200 %") << ":/assets/inventor.svg" << QSize(120, 90) << 2.0;
        QTest::newRow("background 150 %") << background << QSize(200, 140) << 1.5;
    }
    void keptPictureDrawsLikeAFreshOne()
    {
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        CachedPicture kept;
        kept.setResource(resource);
        const auto drawKept = [&](QPainter& p, const QRect& r) { kept.draw(p, r); };
        const QImage first = paintedOnWhite(size, ratio, drawKept);
        const QImage again = paintedOnWhite(size, ratio, drawKept);
        const QImage fresh = paintedOnWhite(size, ratio, [&](QPainter& p, const QRect& r) { drawPicture(p, r, resource); });
        QCOMPARE(first.size(), (QSizeF(size) * ratio).toSize());
        QCOMPARE(again, first);
        QVERIFY(largestDifference(first, fresh) <= 2);
        QVERIFY(first != paintedOnWhite(size, ratio, [](QPainter&, const QRect&) {}));
    }

    void oneIconPerPicture()
    {
        const QIcon a = pictureIcon(QStringLiteral(":/assets/exit.svg"));
        const QIcon b = pictureIcon(QStringLiteral(":/assets/exit.svg"));
        const QIcon other = pictureIcon(QStringLiteral(":/assets/velsarino.svg"));
        QCOMPARE(a.cacheKey(), b.cacheKey());
        QVERIFY(a.cacheKey() != other.cacheKey());
    }

    void iconsAtTheirSizeAndRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("100 %") << 1.0 << QSize(30, 30);
        QTest::newRow("150 %") << 1.5 << QSize(45, 45);
        QTest::newRow("200 %") << 2.0 << QSize(60, 60);
    }
    void iconsAtTheirSizeAndRatio()
    {
        QFETCH(qreal, ratio);
        QFETCH(QSize, pixels);
        const QIcon icon = pictureIcon(QStringLiteral(":/assets/exit.svg"));
        const QPixmap normal = icon.pixmap(QSize(30, 30), ratio);
        QCOMPARE(normal.size(), pixels);
        QImage drawn = renderSvg(QStringLiteral(":/assets/exit.svg"), pixels);
        drawn.setDevicePixelRatio(ratio);
        QCOMPARE(normal.devicePixelRatio(), ratio);
        QCOMPARE(normal.toImage(), QPixmap::fromImage(drawn).toImage());
        const QPixmap disabled = icon.pixmap(QSize(30, 30), ratio, QIcon::Disabled);
        QCOMPARE(disabled.size(), pixels);
        QVERIFY(disabled.toImage() != normal.toImage());
    }
};

int main(int argc, char* argv[])
{
    useHeadlessPlatform();
    QApplication app(argc, argv);
    prepareTestApplication(app);
    TestPictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pictures.moc"
