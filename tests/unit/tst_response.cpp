// The parts of a response request as the strip COSTRUZIONE lists them: their names from the source
// end, the standard value from the drawer, and the change in per cent as the list writes it.

#include "common/numbers.h"
#include "common/response.h"
#include "common/texts.h"

#include <QTest>

using namespace twoport;
using tolerance::Kind;

namespace {
const QString arrow = QString(QChar(0x2192));

ResponseRequest::Part part(const QString& name, const QString& value, const QString& unit, bool typed = false)
{
    return {name, value, unit, typed};
}
} // namespace

class TestResponse : public QObject {
    Q_OBJECT

private slots:
    void init() { RegionalSettings::use(RegionalSettings::italian()); }

    // Each kind counted apart, from the source end.
    void partNames_data()
    {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QString>("names");
        QTest::newRow("T low-pass") << "LCL" << "L1 C1 L2";
        QTest::newRow("T notch: tank, arm, tank") << "LCLCLC" << "L1 C1 L2 C2 L3 C3";
        QTest::newRow("twin-T") << "RCCRCRRC" << "R1 C1 C2 R2 C3 R3 R4 C4";
        QTest::newRow("resonant circuit") << "RLC" << "R1 L1 C1";
        QTest::newRow("ten of a kind") << "CCCCCCCCCC" << "C1 C2 C3 C4 C5 C6 C7 C8 C9 C10";
        QTest::newRow("none") << "" << "";
    }
    void partNames()
    {
        QFETCH(QString, kinds);
        QFETCH(QString, names);
        std::vector<Kind> k;
        for (QChar c : kinds)
            k.push_back(c == 'R' ? Kind::R : c == 'L' ? Kind::L : Kind::C);
        QCOMPARE(::partNames(k).join(' '), names);
    }

    // One decimal and its sign, + written too; a change that rounds to nothing has none.
    void changeText_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<QString>("text");
        QTest::newRow("4,42 to 4,7") << 4.42 << 4.7 << "+6,3 %";
        QTest::newRow("3533,3 to 3300") << 3533.3 << 3300.0 << "-6,6 %";
        QTest::newRow("the same") << 4.7 << 4.7 << "0,0 %";
        QTest::newRow("up by less than 0,05 %") << 1000.0 << 1000.4 << "0,0 %";
        QTest::newRow("down by less than 0,05 %") << 1000.0 << 999.6 << "0,0 %";
        QTest::newRow("up by 0,06 %") << 1000.0 << 1000.6 << "+0,1 %";
        QTest::newRow("down by 0,06 %") << 1000.0 << 999.4 << "-0,1 %";
        QTest::newRow("800 pF to 820") << 800.0 << 820.0 << "+2,5 %";
        QTest::newRow("a thousand per cent and more") << 1.0 << 12.0 << "+1.100,0 %";
    }
    void changeText()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(QString, text);
        QCOMPARE(::changeText(from, to), text);
    }

    // The value as the calculator wrote it, the standard value by formatGeneral in the same unit.
    void partRows_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("computed");
        QTest::addColumn<QString>("e12");
        QTest::newRow("inductor") << "4,42" << microSign + "H" << false << "L1 4,42 µH"
                                  << "L1 4,42 µH " + arrow + " 4,7 µH (+6,3 %)";
        QTest::newRow("capacitor") << "3533,3" << "pF" << false << "L1 3533,3 pF"
                                   << "L1 3533,3 pF " + arrow + " 3300 pF (-6,6 %)";
        QTest::newRow("grouped thousands") << "319.269,5" << "pF" << false << "L1 319.269,5 pF"
                                           << "L1 319.269,5 pF " + arrow + " 330000 pF (+3,4 %)";
        QTest::newRow("already standard") << "4,7" << "nF" << false << "L1 4,7 nF" << "L1 4,7 nF " + arrow + " 4,7 nF (0,0 %)";
        QTest::newRow("typed: stays") << "10" << "ohm" << true << "L1 10 ohm" << "L1 10 ohm";
        QTest::newRow("not written plainly") << "3,18E+08" << "pF" << false << "L1 3,18E+08 pF" << "L1 3,18E+08 pF";
    }
    void partRows()
    {
        QFETCH(QString, value);
        QFETCH(QString, unit);
        QFETCH(bool, typed);
        QFETCH(QString, computed);
        QFETCH(QString, e12);
        const ResponseRequest::Part p = part("L1", value, unit, typed);
        QCOMPARE(partRow(p), computed);
        QCOMPARE(partRow(p, standardValue(p, eseries::Series::E12)), e12);
    }

    void englishSettings()
    {
        RegionalSettings::use(RegionalSettings::english());
        const ResponseRequest::Part p = part("C1", "3533.3", "pF");
        QCOMPARE(partRow(p, standardValue(p, eseries::Series::E12)), "C1 3533.3 pF " + arrow + " 3300 pF (-6.6 %)");
    }

    // Named from the circuit's own kinds; a list of another length is a fault, not a silent mix-up.
    void shownPartsOfACircuit()
    {
        const tolerance::Circuit t = tolerance::filter({series(0, 4.42e-6, 0), shunt(0, 0, 3533.3e-9), series(0, 4.42e-6, 0)}, {50, 50});
        const auto parts = shownParts(t, [](Kind k) {
            return k == Kind::L ? ShownPart{"4,42", microSign + "H"} : ShownPart{"3533,3", "pF"};
        });
        QCOMPARE(int(parts.size()), 3);
        QCOMPARE(parts[1].name, QStringLiteral("C1"));
        QCOMPARE(parts[2].name, QStringLiteral("L2"));
        QCOMPARE(parts[2].value, QStringLiteral("4,42"));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, shownParts(t, std::vector<ShownPart>{{"4,42", "uH"}}));
    }

    // The drawer's values in place of the computed ones, in any decade; what was typed stays.
    void standardCircuit()
    {
        const tolerance::Circuit t = tolerance::filter({series(10, 4.42e-6, 0), shunt(0, 0, 3533.3e-12)}, {50, 50});
        const std::vector<ResponseRequest::Part> parts = {part("R1", "10", "ohm", true), part("L1", "4,42", "µH"),
                                                          part("C1", "3533,3", "pF")};
        const auto got = tolerance::parts(::standardCircuit(t, parts, eseries::Series::E12));
        QCOMPARE(got[0].value.value(), 10.0);
        QCOMPARE(got[1].value.value(), 4.7e-6);
        QCOMPARE(got[2].value.value(), 3.3e-9);
        // Without a list of its parts a circuit is left as it is.
        QCOMPARE(tolerance::parts(::standardCircuit(t, {}, eseries::Series::E12))[1].value.value(), 4.42e-6);
    }

    // The resonant circuit of the RLC windows: every part typed.
    void rlcPartsAreTyped()
    {
        const auto r = rlcResponse(10, 1, 1000, 5, false);
        QVERIFY(r);
        QCOMPARE(int(r->circuitParts.size()), 3);
        QStringList rows;
        for (const auto& p : r->circuitParts) {
            QVERIFY(p.typed);
            rows << partRow(p, standardValue(p, eseries::Series::E6));
        }
        QCOMPARE(rows.join(" | "), "R1 10 ohm | L1 1 µH | C1 1000 pF");
    }
};

QTEST_GUILESS_MAIN(TestResponse)
#include "tst_response.moc"
