// Windows that centre themselves on the screen, with or without a size of their own.

#include "common/calcwindow.h"
#include "common/registry.h"
#include "common/screenplace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {
class Sized : public CalcWindow {
public:
    Sized() : CalcWindow("sized") { setSizeTwips(6000, 3000); }
};

class Fitted : public CalcWindow {
public:
    Fitted() : CalcWindow("fitted") { button("cmdok", "OK", {240, 240, 4000, 450}); }
};

int screenWidthTwips() { return twips(QGuiApplication::primaryScreen()->geometry().width()); }
int screenHeightTwips() { return twips(QGuiApplication::primaryScreen()->geometry().height()); }
} // namespace

class TestScreenPlace : public QObject {
    Q_OBJECT

private slots:
    void centredHorizontallyAtTheGivenTop()
    {
        WindowRegistry::Naming naming("sized");
        Sized w;
        centreHorizontally(w, 600);
        QVERIFY(w.hasBeenPlaced());
        QVERIFY(std::abs(w.leftTwips() - (screenWidthTwips() - 6000) / 2) <= 15);
        QCOMPARE(w.topTwips(), 600);
    }

    void centredOnBothAxes()
    {
        WindowRegistry::Naming naming("sized");
        Sized w;
        centreOnScreen(w);
        QVERIFY(std::abs(w.leftTwips() - (screenWidthTwips() - 6000) / 2) <= 15);
        QVERIFY(std::abs(w.topTwips() - (screenHeightTwips() - 3000) / 2) <= 15);
    }

    // A window without a size takes the size of its controls first, so the centre is its own.
    void aWindowWithoutSizeIsFittedFirst()
    {
        WindowRegistry::Naming naming("fitted");
        Fitted w;
        QVERIFY(!w.hasFixedSize());
        centreOnScreen(w);
        QVERIFY(w.hasFixedSize());
        QVERIFY(std::abs(w.leftTwips() - (screenWidthTwips() - w.widthTwips()) / 2) <= 15);
        QVERIFY(std::abs(w.topTwips() - (screenHeightTwips() - w.heightTwips()) / 2) <= 15);
    }
};

QTEST_MAIN(TestScreenPlace)
#include "tst_screenplace.moc"
