// The resonant R-L-C circuit shared by the resonant-impedance and the Q-factor windows: the
// formulas alone, then the checks the window base makes on the three fields before it computes.

#include "calc/lcr/resonantcircuit.h"
#include "common/registry.h"
#include "common/windowmanager.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QTest>

#include <cmath>

namespace {
// The shared base with nothing of a real window's own: its fields, and whether it computed.
class frmprovarisonanza : public ResonantCircuitWindow {
public:
    frmprovarisonanza() : ResonantCircuitWindow("PROVA RISONANZA", "nota", "2") {}

    // The outcome of one CALCOLA: the resonance, or nothing.
    std::optional<Resonance> press() { return resonance(); }
    void fill(const QString& C, const QString& L, const QString& R)
    {
        txtC->setText(C);
        txtL->setText(L);
        txtR->setText(R);
        lblfrequenza->setText("risultato di prima");
    }
    QString previousResult() const { return lblfrequenza->text(); }
};
REGISTER_WINDOW("frmprovarisonanza", frmprovarisonanza)

bool near(Real got, double want)
{
    return std::abs(got.value() - want) <= 1e-6 * std::max(1.0, std::abs(want));
}
} // namespace

class TestResonantCircuit : public QObject {
    Q_OBJECT

private:
    RecordingMessages* messages = nullptr;

private slots:
    void initTestCase() { messages = new RecordingMessages; }
    void cleanupTestCase() { delete messages; }
    void init()
    {
        freshMainWindow();
        messages->clear();
    }
    void cleanup()
    {
        WindowManager::instance().closeAll();
        settle();
    }

    // f0 = 159.155 / sqrt(L C) MHz; XL = 6.28 f0 L; Qs = XL / R; the bandwidth f0 / Qs in kHz, which
    // comes to 1000 R / (6.28 L) whatever C; Zp = L / (R C) with the units turned into ohm.
    void formulas_data()
    {
        QTest::addColumn<double>("R");
        QTest::addColumn<double>("L");
        QTest::addColumn<double>("C");
        QTest::addColumn<double>("f0");
        QTest::addColumn<double>("XL");
        QTest::addColumn<double>("Qs");
        QTest::addColumn<double>("Bs");
        QTest::addColumn<double>("Zp");
        QTest::newRow("10 uH, 100 pF, 2 ohm") << 2.0 << 10.0 << 100.0 << 5.032923 << 316.067565 << 158.033783
                                              << 31.847134 << 50000.0;
        QTest::newRow("1 uH, 1000 pF, 10 ohm") << 10.0 << 1.0 << 1000.0 << 5.032923 << 31.606757 << 3.160676
                                               << 1592.356688 << 100.0;
        QTest::newRow("the smallest resistance the window takes") << 0.05 << 100.0 << 10.0 << 5.032923
                                                                  << 3160.675650 << 63213.513006 << 0.079618
                                                                  << 2e8;
        QTest::newRow("a Q below one") << 1000.0 << 0.5 << 47.0 << 32.831170 << 103.089873 << 0.103090
                                       << 318471.337580 << 10.638298;
        // Two negative values pass the window's product test; the signs come through the formulas.
        QTest::newRow("negative L and C") << 2.0 << -10.0 << -100.0 << 5.032923 << -316.067565 << -158.033783
                                          << -31.847134 << 50000.0;
    }
    void formulas()
    {
        QFETCH(double, R);
        QFETCH(double, L);
        QFETCH(double, C);
        QFETCH(double, f0);
        QFETCH(double, XL);
        QFETCH(double, Qs);
        QFETCH(double, Bs);
        QFETCH(double, Zp);
        const Resonance r = resonanceOf(R, L, C);
        QCOMPARE(r.R.value(), R);
        QVERIFY2(near(r.f0, f0), QByteArray::number(r.f0.value(), 'f', 6));
        QVERIFY2(near(r.XL, XL), QByteArray::number(r.XL.value(), 'f', 6));
        QVERIFY2(near(r.Qs, Qs), QByteArray::number(r.Qs.value(), 'f', 6));
        QVERIFY2(near(r.Bs, Bs), QByteArray::number(r.Bs.value(), 'f', 6));
        QVERIFY2(near(r.Zp, Zp), QByteArray::number(r.Zp.value(), 'f', 6));
    }

    // What the checks keep away from the formulas.
    void faults_data()
    {
        QTest::addColumn<double>("R");
        QTest::addColumn<double>("L");
        QTest::addColumn<double>("C");
        QTest::addColumn<int>("kind");
        QTest::newRow("no resistance: Q divides by it") << 0.0 << 10.0 << 100.0 << int(FaultKind::DivisionByZero);
        QTest::newRow("no inductance") << 2.0 << 0.0 << 100.0 << int(FaultKind::DivisionByZero);
        QTest::newRow("L and C of opposite signs") << 2.0 << -10.0 << 100.0 << int(FaultKind::InvalidOperation);
    }
    void faults()
    {
        QFETCH(double, R);
        QFETCH(double, L);
        QFETCH(double, C);
        QFETCH(int, kind);
        try {
            resonanceOf(R, L, C);
            QFAIL("no fault");
        } catch (const ArithmeticFault& fault) {
            QCOMPARE(int(fault.kind()), kind);
        }
    }

    // One press of CALCOLA: a zero product is missing data, a negative one empties the results in
    // silence, a resistance under 0.05 ohm is refused with a notice.
    void checks_data()
    {
        QTest::addColumn<QString>("C");
        QTest::addColumn<QString>("L");
        QTest::addColumn<QString>("R");
        QTest::addColumn<QString>("message"); // empty: none
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");   // the field the message sends the cursor to
        QTest::addColumn<bool>("computed");
        QTest::addColumn<QString>("result");  // what the earlier result shows afterwards
        const QString before = "risultato di prima";
        QTest::newRow("all three given") << "100" << "10" << "2" << "" << "" << "" << true << before;
        QTest::newRow("no capacitance") << "" << "10" << "2" << missingData << errorTitle << "txtC" << false
                                        << before;
        QTest::newRow("no inductance") << "100" << "abc" << "2" << missingData << errorTitle << "txtC" << false
                                       << before;
        QTest::newRow("a zero resistance is missing too") << "100" << "10" << "0" << missingData << errorTitle
                                                          << "txtC" << false << before;
        QTest::newRow("one negative value") << "100" << "-10" << "2" << "" << "" << "" << false << "";
        QTest::newRow("two negative values pass") << "-100" << "-10" << "2" << "" << "" << "" << true << before;
        QTest::newRow("a resistance under 0.05 ohm") << "100" << "10" << "0.04" << "RESISTENZA TROPPO PICCOLA"
                                                     << noticeTitle << "txtR" << false << before;
        QTest::newRow("exactly 0.05 ohm") << "100" << "10" << "0.05" << "" << "" << "" << true << before;
        QTest::newRow("a negative resistance with a negative coil") << "100" << "-10" << "-2"
                                                                    << "RESISTENZA TROPPO PICCOLA" << noticeTitle
                                                                    << "txtR" << false << before;
    }
    void checks()
    {
        QFETCH(QString, C);
        QFETCH(QString, L);
        QFETCH(QString, R);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        QFETCH(bool, computed);
        QFETCH(QString, result);
        auto* w = dynamic_cast<frmprovarisonanza*>(
            WindowManager::instance().open("frmprovarisonanza", ShowAs::Modeless, WindowManager::instance().mainWindow()));
        QVERIFY(w);
        settle();
        w->fill(C, L, R);
        const std::optional<Resonance> r = w->press();
        QCOMPARE(r.has_value(), computed);
        QCOMPARE(w->previousResult(), result);
        if (message.isEmpty()) {
            QCOMPARE(messages->messages.size(), std::size_t(0));
            return;
        }
        QCOMPARE(messages->messages.size(), std::size_t(1));
        QCOMPARE(messages->messages.front().text, message);
        QCOMPARE(messages->messages.front().title, title);
        QCOMPARE(messages->messages.front().icon, MessageIcon::Warning);
        QVERIFY(w->focusWidget());
        QCOMPARE(w->focusWidget()->objectName(), focus);
    }
};

int main(int argc, char* argv[])
{
    useHeadlessPlatform();
    QApplication app(argc, argv);
    prepareTestApplication(app);
    TestResonantCircuit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resonantcircuit.moc"
