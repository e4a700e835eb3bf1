// The steps the line-impedance windows share, on a window of their kind: an open two-wire line in a
// dielectric, Z = 276 / sqrt(er) x log10(2 D / d), refused when a size is missing or the wires
// would overlap. The permittivity is left out of the checks on purpose, to see a fault of the
// formula reach the user as the framework's message.

#include "calc/linee/lineimpedance.h"
#include "common/handlers.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/windowmanager.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QTest>

namespace {
class frmprovalinea : public LineImpedanceWindow {
public:
    frmprovalinea() : LineImpedanceWindow("PROVA LINEA")
    {
        setUpLine({txtd, txtD, txter}, txtD, lblimpedenza, cmdcalcola, [this] { calcola(); });
    }

    void calcola()
    {
        const Real d = readNumber(txtd->text());
        const Real D = readNumber(txtD->text());
        const Real er = readNumber(txter->text());
        lineImpedance({{d * D <= 0, missingData}, {d > D, "d < D"}},
                      [&] { return formatPattern(276 / sqrt(er) * log10(2 * D / d), "#,##0.##"); });
    }

    TextBox* txtd = textBox("txtd", {2400, 240, 1200, 345});
    TextBox* txtD = textBox("txtD", {2400, 720, 1200, 345});
    TextBox* txter = textBox("txter", {2400, 1200, 1200, 345});
    Label* lblimpedenza = resultLabel("lblimpedenza", {240, 1680, 4800, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 2160, 1680, 450});
};
REGISTER_WINDOW("frmprovalinea", frmprovalinea)
} // namespace

class TestLineImpedance : public QObject {
    Q_OBJECT

private:
    RecordingMessages* messages = nullptr;

    frmprovalinea* open()
    {
        WindowManager& manager = WindowManager::instance();
        auto* w = dynamic_cast<frmprovalinea*>(manager.open("frmprovalinea", ShowAs::Modeless, manager.mainWindow()));
        settle();
        return w;
    }

private slots:
    void initTestCase() { messages = new RecordingMessages; }
    void cleanupTestCase() { delete messages; }
    void init()
    {
        RegionalSettings::use(RegionalSettings::italian());
        freshMainWindow();
        messages->clear();
    }
    void cleanup()
    {
        WindowManager::instance().closeAll();
        settle();
    }

    void calculate_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("D");
        QTest::addColumn<QString>("er");
        QTest::addColumn<QString>("message"); // empty: none
        QTest::addColumn<QString>("result");
        // 276 log10(20) = 359.0843; in polythene (er 2.25) two thirds of it.
        QTest::newRow("1 mm wires 10 mm apart in air") << "1" << "10" << "1" << "" << "L'IMPEDENZA E' DI  :  359,08  OHM";
        QTest::newRow("the same in polythene") << "1" << "10" << "2.25" << "" << "L'IMPEDENZA E' DI  :  239,39  OHM";
        QTest::newRow("a whole figure keeps the separator") << "2" << "10" << "1" << ""
                                                            << "L'IMPEDENZA E' DI  :  276,  OHM";
        QTest::newRow("wires touching pass the checks") << "10" << "10" << "1" << ""
                                                        << "L'IMPEDENZA E' DI  :  83,08  OHM";
        QTest::newRow("wires overlapping") << "11" << "10" << "1" << "d < D" << "";
        QTest::newRow("a size missing") << "" << "10" << "1" << missingData << "";
        // The checks go in order: the missing size is said first, even where the other test fails too.
        QTest::newRow("missing and overlapping") << "5" << "0" << "1" << missingData << "";
        QTest::newRow("a negative size") << "-1" << "10" << "1" << missingData << "";
        QTest::newRow("two negative sizes, overlapping") << "-1" << "-10" << "1" << "d < D" << "";
        // Two negatives the other way round pass: 276 log10(0.2).
        QTest::newRow("two negative sizes that pass") << "-10" << "-1" << "1" << ""
                                                      << "L'IMPEDENZA E' DI  :  -192,92  OHM";
        QTest::newRow("no permittivity: the formula divides by zero")
            << "1" << "10" << "" << HandlerContext::faultMessage(FaultKind::DivisionByZero) << "";
        QTest::newRow("a negative permittivity") << "1" << "10" << "-2"
                                                 << HandlerContext::faultMessage(FaultKind::InvalidOperation) << "";
    }
    void calculate()
    {
        QFETCH(QString, d);
        QFETCH(QString, D);
        QFETCH(QString, er);
        QFETCH(QString, message);
        QFETCH(QString, result);
        frmprovalinea* w = open();
        QVERIFY(w);
        w->txtd->setText(d);
        w->txtD->setText(D);
        w->txter->setText(er);
        QTest::mouseClick(w->cmdcalcola, Qt::LeftButton);
        settle();
        QCOMPARE(w->lblimpedenza->text(), result);
        if (message.isEmpty()) {
            QCOMPARE(messages->messages.size(), std::size_t(0));
            return;
        }
        QCOMPARE(messages->messages.size(), std::size_t(1));
        QCOMPARE(messages->messages.front().text, message);
        if (message == missingData || message == "d < D") {
            QCOMPARE(messages->messages.front().title, errorTitle);
            QCOMPARE(w->focusWidget(), w->txtD);
        }
    }

    // Every field's Change empties the result; the next CALCOLA writes it again.
    void typingClearsTheResult_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("txtd") << "txtd";
        QTest::newRow("txtD") << "txtD";
        QTest::newRow("txter") << "txter";
    }
    void typingClearsTheResult()
    {
        QFETCH(QString, field);
        frmprovalinea* w = open();
        w->txtd->setText("1");
        w->txtD->setText("10");
        w->txter->setText("1");
        QTest::mouseClick(w->cmdcalcola, Qt::LeftButton);
        QCOMPARE(w->lblimpedenza->text(), QStringLiteral("L'IMPEDENZA E' DI  :  359,08  OHM"));
        auto* typed = w->findChild<QLineEdit*>(field);
        QVERIFY(typed);
        typeText(typed, "2");
        QCOMPARE(w->lblimpedenza->text(), QString());
    }
};

int main(int argc, char* argv[])
{
    useHeadlessPlatform();
    QApplication app(argc, argv);
    prepareTestApplication(app);
    TestLineImpedance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lineimpedance.moc"
