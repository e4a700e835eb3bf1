// Reading the one-port Touchstone files of NanoVNAs and analysers: every number format, unit and
// parameter, the option line in its many spellings, and every malformed file with its message and
// line.

#include "common/matching.h"
#include "common/touchstone.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace touchstone;

class TestTouchstone : public QObject {
    Q_OBJECT

private slots:
    // The first point of a file, as the reflection coefficient against the file's reference and
    // as the impedance the matching bench sees.
    void formats_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("hertz");
        QTest::addColumn<double>("gammaRe");
        QTest::addColumn<double>("gammaIm");
        QTest::addColumn<double>("reference");
        QTest::addColumn<double>("R"); // the load's impedance at that point
        QTest::addColumn<double>("X");
        QTest::newRow("RI in MHz") << QByteArray("# MHz S RI R 50\n7.0 -0.6 0\n7.1 0.2 0.4\n")
                                   << 2 << 7e6 << -0.6 << 0.0 << 50.0 << 12.5 << 0.0;
        QTest::newRow("MA in MHz") << QByteArray("# MHz S MA R 50\n7 0.6 180\n")
                                   << 1 << 7e6 << -0.6 << 0.0 << 50.0 << 12.5 << 0.0;
        // -6.0206 dB is a magnitude of one half; at 90 degrees, Γ = j0.5: 30 + j40 ohm.
        QTest::newRow("DB in MHz") << QByteArray("# MHz S DB R 50\n7 -6.020599913279624 90\n")
                                   << 1 << 7e6 << 0.0 << 0.5 << 50.0 << 30.0 << 40.0;
        QTest::newRow("Hz") << QByteArray("# Hz S RI R 50\n7000000 0.2 0.4\n") << 1 << 7e6 << 0.2 << 0.4 << 50.0 << 50.0 << 50.0;
        QTest::newRow("kHz") << QByteArray("# kHz S RI R 50\n7000 0.2 0.4\n") << 1 << 7e6 << 0.2 << 0.4 << 50.0 << 50.0 << 50.0;
        QTest::newRow("GHz") << QByteArray("# GHz S RI R 50\n0.007 0.2 0.4\n") << 1 << 7e6 << 0.2 << 0.4 << 50.0 << 50.0 << 50.0;
        QTest::newRow("no option line: GHz S MA R 50")
            << QByteArray("0.007 0.6 180\n") << 1 << 7e6 << -0.6 << 0.0 << 50.0 << 12.5 << 0.0;
        QTest::newRow("only the # : the defaults") << QByteArray("#\n0.007 0.6 180\n") << 1 << 7e6 << -0.6 << 0.0 << 50.0 << 12.5 << 0.0;
        // Z of version 1 is normalised: 0.25 in a 50 ohm file is 12.5 ohm.
        QTest::newRow("Z RI") << QByteArray("# MHz Z RI R 50\n7 0.25 0\n") << 1 << 7e6 << -0.6 << 0.0 << 50.0 << 12.5 << 0.0;
        QTest::newRow("Z MA, 75 ohm") << QByteArray("# MHz Z MA R 75\n7 2 0\n") << 1 << 7e6 << 1.0 / 3 << 0.0 << 75.0 << 150.0 << 0.0;
        QTest::newRow("Z DB") << QByteArray("# MHz Z DB R 50\n7 0 90\n") << 1 << 7e6 << 0.0 << 1.0 << 50.0 << 0.0 << 50.0;
        QTest::newRow("any order, any case") << QByteArray("#  ri r 75 mhz s\n7 -0.6 0\n") << 1 << 7e6 << -0.6 << 0.0 << 75.0 << 18.75 << 0.0;
        QTest::newRow("# glued to the unit") << QByteArray("#MHZ S RI R 50\n7 -0.6 0\n") << 1 << 7e6 << -0.6 << 0.0 << 50.0 << 12.5 << 0.0;
        QTest::newRow("a reference with decimals") << QByteArray("# MHz S RI R 50.0\n7 -0.6 0\n") << 1 << 7e6 << -0.6 << 0.0 << 50.0 << 12.5 << 0.0;
        QTest::newRow("comments, blanks, tabs, Windows line ends")
            << QByteArray("! NanoVNA\r\n!\r\n\r\n# HZ S RI R 50\r\n7000000\t-0.6\t0 ! first\r\n\t7100000  0 0\r\n")
            << 2 << 7e6 << -0.6 << 0.0 << 50.0 << 12.5 << 0.0;
        QTest::newRow("a later option line is ignored")
            << QByteArray("# MHz S RI R 50\n# GHz Z MA R 75\n7 -0.6 0\n# kHz\n8 0 0\n") << 2 << 7e6 << -0.6 << 0.0 << 50.0 << 12.5 << 0.0;
        QTest::newRow("exponents and signs") << QByteArray("# Hz S RI R 50\n7.0E6 -6e-1 +0\n") << 1 << 7e6 << -0.6 << 0.0 << 50.0 << 12.5 << 0.0;
        QTest::newRow("no line end at the end") << QByteArray("# MHz S RI R 50\n7 -0.6 0") << 1 << 7e6 << -0.6 << 0.0 << 50.0 << 12.5 << 0.0;
        QTest::newRow("a measured open stays as it is")
            << QByteArray("# MHz S RI R 50\n7 1.02 0\n") << 1 << 7e6 << 1.02 << 0.0 << 50.0 << -5050.0 << 0.0;
    }
    void formats()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, points);
        QFETCH(double, hertz);
        QFETCH(double, gammaRe);
        QFETCH(double, gammaIm);
        QFETCH(double, reference);
        QFETCH(double, R);
        QFETCH(double, X);
        const Reading r = read(text);
        QVERIFY2(r.file, qPrintable(errorText(r.error)));
        QCOMPARE(int(r.file->points.size()), points);
        QCOMPARE(r.file->reference.value(), reference);
        const Point& p = r.file->points.front();
        QVERIFY2(std::abs(p.hertz.value() - hertz) < 1e-6, qPrintable(QString::number(p.hertz.value())));
        QVERIFY(std::abs(p.gamma.re.value() - gammaRe) < 1e-12);
        QVERIFY(std::abs(p.gamma.im.value() - gammaIm) < 1e-12);
        const auto z = matching::Load::measured(std::make_shared<OnePort>(*r.file)).impedanceAt(hertz);
        QVERIFY(z);
        QVERIFY2(std::abs(z->re.value() - R) < 1e-9 && std::abs(z->im.value() - X) < 1e-9,
                 qPrintable(QStringLiteral("%1 %2").arg(z->re.value()).arg(z->im.value())));
    }

    void errors_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        const QByteArray head("# MHz S RI R 50\n");
        QTest::newRow("two values") << head + "7 -0.6\n" << "RIGA 2: NUMERO NON VALIDO";
        QTest::newRow("a frequency alone") << head + "7\n" << "RIGA 2: NUMERO NON VALIDO";
        QTest::newRow("a word") << head + "7 abc 0\n" << "RIGA 2: NUMERO NON VALIDO";
        QTest::newRow("a decimal comma") << head + "7 0,5 0\n" << "RIGA 2: NUMERO NON VALIDO";
        QTest::newRow("not a number") << head + "7 nan 0\n" << "RIGA 2: NUMERO NON VALIDO";
        QTest::newRow("infinite") << head + "7 inf 0\n" << "RIGA 2: NUMERO NON VALIDO";
        QTest::newRow("beyond the double range") << head + "7 1e400 0\n" << "RIGA 2: NUMERO NON VALIDO";
        QTest::newRow("a magnitude of 10^350") << QByteArray("# MHz S DB R 50\n7 7000 0\n") << "RIGA 2: NUMERO NON VALIDO";
        QTest::newRow("a frequency beyond the range") << QByteArray("# GHz S RI R 50\n1e300 0 0\n") << "RIGA 2: NUMERO NON VALIDO";
        QTest::newRow("a negative frequency") << head + "-7 0 0\n" << "RIGA 2: NUMERO NON VALIDO";
        QTest::newRow("a Z of minus R") << QByteArray("# MHz Z RI R 50\n7 -1 0\n") << "RIGA 2: NUMERO NON VALIDO";
        QTest::newRow("four values, one a word") << head + "7 0 0 x\n" << "RIGA 2: NUMERO NON VALIDO";
        QTest::newRow("a two-port line") << head + "7 0 0 1 0 1 0 0 0\n" << "RIGA 2: PIU' DI UNA PORTA";
        QTest::newRow("four values") << head + "7 0 0 0\n" << "RIGA 2: PIU' DI UNA PORTA";
        QTest::newRow("the same frequency twice") << head + "7 0 0\n7 0 0\n" << "RIGA 3: FREQUENZE NON CRESCENTI";
        QTest::newRow("a frequency going down") << head + "7.1 0 0\n7.2 0 0\n7.15 0 0\n" << "RIGA 4: FREQUENZE NON CRESCENTI";
        QTest::newRow("lines counted with comments, blanks, line ends")
            << QByteArray("! a\r\n\r\n# MHz S RI R 50\r\n7 0 0\r\n! b\r\n7 0 0\r\n") << "RIGA 6: FREQUENZE NON CRESCENTI";
        QTest::newRow("Y parameters") << QByteArray("# MHz Y RI R 50\n7 0 0\n") << "RIGA 1: OPZIONI NON RICONOSCIUTE";
        QTest::newRow("an unknown word") << QByteArray("# MHz S XY R 50\n") << "RIGA 1: OPZIONI NON RICONOSCIUTE";
        QTest::newRow("R without a value") << QByteArray("! x\n# MHz S RI R\n") << "RIGA 2: OPZIONI NON RICONOSCIUTE";
        QTest::newRow("R of 0 ohm") << QByteArray("# MHz S RI R 0\n") << "RIGA 1: OPZIONI NON RICONOSCIUTE";
        QTest::newRow("R negative") << QByteArray("# MHz S RI R -50\n") << "RIGA 1: OPZIONI NON RICONOSCIUTE";
        QTest::newRow("R not a number") << QByteArray("# MHz S RI R fifty\n") << "RIGA 1: OPZIONI NON RICONOSCIUTE";
        QTest::newRow("two units") << QByteArray("# MHz GHz S RI R 50\n") << "RIGA 1: OPZIONI NON RICONOSCIUTE";
        QTest::newRow("two formats") << QByteArray("# MHz RI MA\n") << "RIGA 1: OPZIONI NON RICONOSCIUTE";
        QTest::newRow("the option line after the data") << QByteArray("7 0 0\n# MHz S RI R 50\n") << "RIGA 2: OPZIONI NON RICONOSCIUTE";
        QTest::newRow("a version 2 file") << QByteArray("[Version] 2.0\n# MHz S RI R 50\n") << "RIGA 1: OPZIONI NON RICONOSCIUTE";
        QTest::newRow("empty") << QByteArray() << "NESSUN PUNTO NEL FILE";
        QTest::newRow("only comments and options") << QByteArray("! NanoVNA\n# MHz S RI R 50\n\n") << "NESSUN PUNTO NEL FILE";
        QTest::newRow("just over 20 MB") << QByteArray(int(largestFile) + 1, ' ') << "FILE TROPPO GRANDE";
        QTest::newRow("20 MB of blanks") << QByteArray(int(largestFile), ' ') << "NESSUN PUNTO NEL FILE";
    }
    void errors()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        const Reading r = read(text);
        QVERIFY(!r.file);
        QCOMPARE(errorText(r.error), message);
    }

    void interpolation_data()
    {
        QTest::addColumn<double>("hertz");
        QTest::addColumn<double>("gammaRe");
        QTest::addColumn<double>("gammaIm");
        QTest::newRow("a point") << 7.0e6 << -0.6 << 0.0;
        QTest::newRow("a quarter of the way") << 7.05e6 << -0.4 << 0.1;
        QTest::newRow("half way") << 7.1e6 << -0.2 << 0.2;
        QTest::newRow("the last point") << 7.2e6 << 0.2 << 0.4;
        QTest::newRow("below the file: the first point") << 1e6 << -0.6 << 0.0;
        QTest::newRow("above the file: the last point") << 30e6 << 0.2 << 0.4;
    }
    void interpolation()
    {
        QFETCH(double, hertz);
        QFETCH(double, gammaRe);
        QFETCH(double, gammaIm);
        const Reading r = read("# MHz S RI R 50\n7 -0.6 0\n7.2 0.2 0.4\n");
        QVERIFY(r.file);
        const Complex g = r.file->reflectionAt(hertz);
        QVERIFY2(std::abs(g.re.value() - gammaRe) < 1e-12 && std::abs(g.im.value() - gammaIm) < 1e-12,
                 qPrintable(QStringLiteral("%1 %2").arg(g.re.value()).arg(g.im.value())));
    }

    void readingByPath()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString good = dir.filePath(QStringLiteral("dipolo.s1p"));
        QFile f(good);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("# MHz S RI R 50\n7 -0.6 0\n7.2 0.2 0.4\n");
        f.close();
        const Reading r = readFile(good);
        QVERIFY(r.file);
        QCOMPARE(int(r.file->points.size()), 2);
        QCOMPARE(errorText(readFile(dir.filePath(QStringLiteral("missing.s1p"))).error),
                 QStringLiteral("IMPOSSIBILE LEGGERE IL FILE"));
        QCOMPARE(errorText(readFile(dir.path()).error), QStringLiteral("IMPOSSIBILE LEGGERE IL FILE"));
        const QString big = dir.filePath(QStringLiteral("big.s1p"));
        QFile b(big);
        QVERIFY(b.open(QIODevice::WriteOnly));
        QVERIFY(b.resize(largestFile + 1));
        b.close();
        QCOMPARE(errorText(readFile(big).error), QStringLiteral("FILE TROPPO GRANDE"));
    }

    // A sweep of 10,000 points as an analyser saves it: every point read, in order.
    void tenThousandPoints()
    {
        QByteArray text("! 10000 points\n# HZ S RI R 50\n");
        for (int i = 0; i < 10000; ++i)
            text += QByteArray::number(1000000 + i * 2900) + ' ' + QByteArray::number(-0.5 + i * 1e-4, 'f', 6) + ' '
                    + QByteArray::number(0.25 - i * 2e-5, 'f', 6) + '\n';
        const Reading r = read(text);
        QVERIFY(r.file);
        QCOMPARE(int(r.file->points.size()), 10000);
        QCOMPARE(r.file->points.back().hertz.value(), 1000000.0 + 9999 * 2900);
        QVERIFY(std::abs(r.file->points.back().gamma.re.value() - 0.4999) < 1e-12);
    }
};

QTEST_APPLESS_MAIN(TestTouchstone)
#include "tst_touchstone.moc"
