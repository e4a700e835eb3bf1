// The buttons by CALCOLA that offer another view of its results (RISPOSTA, SMITH): where they stand,
// and how RISPOSTA offers the response of the values shown, a fault in building it included.

#include "app/startup.h"
#include "common/calcwindow.h"
#include "common/handlers.h"
#include "common/numbers.h"
#include "common/offer.h"
#include "common/registry.h"
#include "common/response.h"
#include "common/windowmanager.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QTest>

namespace {
// CALCOLA with its row free: RISPOSTA beside it, SMITH beside RISPOSTA.
class frmprovariga : public CalcWindow {
public:
    frmprovariga() : CalcWindow("PROVA RIGA") { setSizeTwips(6000, 2400); }
    TextBox* txta = textBox("txta", {240, 240, 1200, 330});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {1560, 240, 1200, 420});
    Button* cmdesci = closeButton("cmdesci", "ESCI", {1560, 780, 1200, 420});
    OfferButton* cmdrisposta = offerButton("cmdrisposta", "RISPOSTA", cmdcalcola);
    OfferButton* cmdsmith = offerButton("cmdsmith", "SMITH", cmdrisposta);
};
REGISTER_WINDOW("frmprovariga", frmprovariga)

// The place beside CALCOLA taken, by a button declared after the offer: under CALCOLA.
class frmprovapiena : public CalcWindow {
public:
    frmprovapiena() : CalcWindow("PROVA PIENA") { setSizeTwips(6000, 3000); }
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 240, 1200, 420});
    OfferButton* cmdsmith = offerButton("cmdsmith", "SMITH", cmdcalcola);
    Button* cmdbobine = button("cmdbobine", "BOBINE", {1560, 240, 1200, 420});
};
REGISTER_WINDOW("frmprovapiena", frmprovapiena)

// A window that fits itself to its controls, with a column of buttons under CALCOLA: the row ends
// at the window's edge, the offer takes the place under CALCOLA and the column steps down.
class frmprovacolonna : public CalcWindow {
public:
    frmprovacolonna() : CalcWindow("PROVA COLONNA") {}
    TextBox* txta = textBox("txta", {240, 240, 3000, 330});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {3600, 240, 2400, 420});
    Button* cmdbobine = button("cmdbobine", "BOBINE", {3600, 720, 2400, 420});
    Button* cmdchiudi = closeButton("cmdchiudi", "CHIUDI", {3600, 1200, 2400, 420});
    Label* lblsotto = label("lblsotto", "sotto", {240, 2400, 5760, 255});
    OfferButton* cmdrisposta = offerButton("cmdrisposta", "RISPOSTA", cmdcalcola);
};
REGISTER_WINDOW("frmprovacolonna", frmprovacolonna)

// RISPOSTA for a resistor in line, of the value typed: a negative one has no curve, zero faults in
// building the request (1 / R), and it is built again when RISPOSTA is pressed.
int builds = 0;
class frmprovarisposta : public CalcWindow {
public:
    frmprovarisposta() : CalcWindow("PROVA RISPOSTA")
    {
        txtr->onChange([this] { cmdrisposta->withdraw(); });
        cmdcalcola->onClick([this] {
            const Real R = readNumber(txtr->text());
            lblr->setText(formatGeneral(R));
            offerResponse(cmdrisposta, [R]() -> std::optional<ResponseRequest> {
                ++builds;
                if (R < 0)
                    return std::nullopt;
                ResponseRequest r;
                r.title = "resistenza " + formatGeneral(R) + ", conduttanza " + formatGeneral(1 / R);
                r.traces = {{"R", {twoport::series(R, 0, 0)}}};
                return r;
            });
        });
    }
    TextBox* txtr = textBox("txtr", {240, 240, 1200, 330});
    Label* lblr = resultLabel("lblr", {240, 720, 1200, 330});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {1560, 240, 1200, 420});
    OfferButton* cmdrisposta = offerButton("cmdrisposta", "RISPOSTA", cmdcalcola);
};
REGISTER_WINDOW("frmprovarisposta", frmprovarisposta)

QRect twips(int left, int top, int width, int height)
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}
} // namespace

class TestOffers : public QObject {
    Q_OBJECT

private:
    RecordingMessages* messages = nullptr;
    WindowManager& manager = WindowManager::instance();

    template <typename W> W* open(const QString& form)
    {
        auto* w = dynamic_cast<W*>(manager.open(form, ShowAs::Modeless, manager.mainWindow()));
        settle();
        return w;
    }

private slots:
    void initTestCase()
    {
        messages = new RecordingMessages;
        manager.setQuitHandler([] {});
    }
    void cleanupTestCase() { delete messages; }
    void init()
    {
        RegionalSettings::use(RegionalSettings::italian());
        freshMainWindow();
        messages->clear();
        builds = 0;
    }
    void cleanup()
    {
        manager.closeAll();
        settle();
    }

    void besideCalcolaWhereTheRowHasRoomAndTheNextBesideIt()
    {
        auto* w = open<frmprovariga>("frmprovariga");
        QCOMPARE(w->cmdrisposta->geometry(), twips(2880, 240, 1200, 420));
        QCOMPARE(w->cmdsmith->geometry(), twips(4200, 240, 1200, 420));
        QVERIFY(!w->cmdrisposta->isEnabled());
    }

    void underCalcolaWhenTheRowIsTaken()
    {
        auto* w = open<frmprovapiena>("frmprovapiena");
        QCOMPARE(w->cmdsmith->geometry(), twips(240, 780, 1200, 420));
        QCOMPARE(w->cmdbobine->geometry(), twips(1560, 240, 1200, 420));
    }

    void aColumnUnderCalcolaStepsDownAndTheWindowKeepsItsWidth()
    {
        auto* w = open<frmprovacolonna>("frmprovacolonna");
        QCOMPARE(w->cmdrisposta->geometry(), twips(3600, 720, 2400, 420));
        QCOMPARE(w->cmdbobine->geometry(), twips(3600, 1200, 2400, 420));
        QCOMPARE(w->cmdchiudi->geometry(), twips(3600, 1680, 2400, 420));
        QCOMPARE(w->lblsotto->geometry(), twips(240, 2400, 5760, 255));
        QCOMPARE(w->width(), pixels(6000) + CalcWindow::contentMarginPixels);
        // Tab goes through the column as it stands.
        QCOMPARE(w->cmdcalcola->nextInFocusChain(), w->cmdrisposta);
    }

    void risposta_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("message"); // when RISPOSTA is pressed
        QTest::newRow("a curve") << "50" << true << "";
        QTest::newRow("no curve: disabled") << "-1" << false << "";
        QTest::newRow("a fault while building: offered, the message when pressed")
            << "0" << true << HandlerContext::faultMessage(FaultKind::DivisionByZero);
    }
    void risposta()
    {
        QFETCH(QString, typed);
        QFETCH(bool, offered);
        QFETCH(QString, message);
        auto* w = open<frmprovarisposta>("frmprovarisposta");
        typeText(w->txtr, typed);
        QTest::mouseClick(w->cmdcalcola, Qt::LeftButton);
        settle();
        QCOMPARE(w->lblr->text(), formatGeneral(readNumber(typed)));
        QVERIFY(messages->messages.empty());
        QCOMPARE(w->cmdrisposta->isEnabled(), offered);
        if (!offered)
            return;
        QTest::mouseClick(w->cmdrisposta, Qt::LeftButton);
        settle();
        if (message.isEmpty()) {
            QVERIFY(messages->messages.empty());
            CalcWindow* shown = manager.find("frmrisposta");
            QVERIFY(shown);
            QCOMPARE(shown->findChild<QLabel*>("lbltitolo")->text(), "resistenza 50, conduttanza 0,02");
            QCOMPARE(builds, 1);
        } else {
            QCOMPARE(messages->messages.size(), size_t(1));
            QCOMPARE(messages->messages.front().text, message);
            QCOMPARE(messages->messages.front().title, HandlerContext::faultTitle());
            QVERIFY(!manager.find("frmrisposta"));
            QCOMPARE(builds, 2);
        }
    }

    void aFaultLeavesTheResponseWindowAsItWas()
    {
        auto* w = open<frmprovarisposta>("frmprovarisposta");
        typeText(w->txtr, "50");
        QTest::mouseClick(w->cmdcalcola, Qt::LeftButton);
        QTest::mouseClick(w->cmdrisposta, Qt::LeftButton);
        settle();
        CalcWindow* shown = manager.find("frmrisposta");
        QVERIFY(shown);
        const QStringList before = windowState(shown);
        typeText(w->txtr, "0");
        QVERIFY(!w->cmdrisposta->isEnabled());
        QTest::mouseClick(w->cmdcalcola, Qt::LeftButton);
        QTest::mouseClick(w->cmdrisposta, Qt::LeftButton);
        settle();
        QCOMPARE(messages->messages.size(), size_t(1));
        QCOMPARE(windowState(shown), before);
    }
};

int main(int argc, char* argv[])
{
    useHeadlessPlatform();
    QApplication app(argc, argv);
    prepareTestApplication(app);
    TestOffers test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_offers.moc"
