// The program's command line, run as a user runs it: the built velsarino program with its options,
// its output, its standard error and its exit status. The cases of the scenario files give the
// texts the windows must show.

#include "common/registry.h"
#include "tests/runner/scenario.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
    QByteArray rawOut;
};

Run velsarino(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(VELSARINO_PROGRAM), args);
    Run r;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("did not end");
        return r;
    }
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.rawOut = p.readAllStandardOutput();
    r.out = QString::fromUtf8(r.rawOut);
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// name<TAB>text lines.
std::map<QString, QString> pairs(const QString& out)
{
    std::map<QString, QString> m;
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        m[line.section(QLatin1Char('\t'), 0, 0)] = line.section(QLatin1Char('\t'), 1);
    return m;
}

QJsonValue parsed(const QString& out)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(out.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return QJsonValue();
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

QJsonObject describe(const QString& form)
{
    return parsed(velsarino({QStringLiteral("--describe"), form, QStringLiteral("--format"), QStringLiteral("json")}).out).toObject();
}

QStringList namesIn(const QJsonArray& array)
{
    QStringList names;
    for (const QJsonValue& v : array)
        names << v.toObject().value(QStringLiteral("name")).toString();
    return names;
}

// A file of these bytes, as a spreadsheet saves it.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestCli : public QObject {
    Q_OBJECT

private slots:
    void listNamesEveryWindow()
    {
        const Run text = velsarino({QStringLiteral("--list")});
        QCOMPARE(text.status, 0);
        QStringList forms;
        for (const QString& line : text.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList cells = line.split(QLatin1Char('\t'));
            QCOMPARE(cells.size(), 3);
            QVERIFY2(!cells.at(1).isEmpty(), qPrintable(line));
            forms << cells.at(0);
        }
        QCOMPARE(forms, WindowRegistry::forms());
        QVERIFY(text.out.contains(QStringLiteral("frmrisonanza\tRISONANZA\tCircuiti L C R > Risonanza\n")));

        const QJsonArray json = parsed(velsarino({QStringLiteral("--list"), QStringLiteral("--format"), QStringLiteral("json")}).out).toArray();
        QCOMPARE(json.size(), forms.size());
        QCOMPARE(json.at(0).toObject().value(QStringLiteral("form")).toString(), forms.first());
    }

    void describeWindowsOfThreeKinds()
    {
        // Fields, results and buttons.
        const QJsonObject resonance = describe(QStringLiteral("frmrisonanza"));
        QCOMPARE(resonance.value(QStringLiteral("title")).toString(), QStringLiteral("RISONANZA"));
        QCOMPARE(namesIn(resonance.value(QStringLiteral("inputs")).toArray()), (QStringList{"txtinduttanza", "txtcapacità"}));
        const QStringList results = namesIn(resonance.value(QStringLiteral("results")).toArray());
        QCOMPARE(results.mid(0, 3), (QStringList{"lbloutputfrequenza", "lbloutputmetri", "lbloutputreattanza"}));
        const QJsonArray buttons = resonance.value(QStringLiteral("buttons")).toArray();
        QVERIFY(buttons.contains(QJsonObject{{"name", "cmdcalcola"}, {"caption", "CALCOLA"}, {"visible", true}}));

        // An option group: the option the focus chooses at opening.
        const QJsonArray options = describe(QStringLiteral("frmbobine")).value(QStringLiteral("options")).toArray();
        QVERIFY(options.size() >= 2);
        const QJsonObject first = options.at(0).toObject();
        QCOMPARE(first.value(QStringLiteral("name")).toString(), QStringLiteral("Option1(0)"));
        QCOMPARE(first.value(QStringLiteral("group")).toString(), QStringLiteral("Option1"));
        QVERIFY(first.value(QStringLiteral("chosen")).toBool());
        QVERIFY(!options.at(1).toObject().value(QStringLiteral("chosen")).toBool());

        // A combo box with its items.
        const QJsonArray choices = describe(QStringLiteral("frmamidon")).value(QStringLiteral("choices")).toArray();
        QCOMPARE(choices.size(), 1);
        const QJsonObject cores = choices.at(0).toObject();
        QCOMPARE(cores.value(QStringLiteral("name")).toString(), QStringLiteral("cmbnucleo"));
        QCOMPARE(cores.value(QStringLiteral("items")).toArray().at(0).toString(), QStringLiteral("T-12/ 0"));

        // The text form: one control a line.
        const Run text = velsarino({QStringLiteral("--describe"), QStringLiteral("frmrisonanza")});
        QCOMPARE(text.status, 0);
        QVERIFY(text.out.startsWith(QStringLiteral("window\tfrmrisonanza\tRISONANZA\n")));
        QVERIFY(text.out.contains(QStringLiteral("\nbutton\tcmdcalcola\tCALCOLA\n")));
        QVERIFY(text.out.contains(QStringLiteral("\nresult\tlbloutputfrequenza\n")));
    }

    // One case of a window's scenario file through --calc: its steps as arguments, and every
    // `expect` after the last step read back from the output.
    void calcGivesTheScenarioTexts_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caseName");
        QTest::newRow("volt") << "frmleggediohm" << "volt and ampere: a whole result keeps its decimal separator";
        QTest::newRow("lcr") << "frmrisonanza" << "10 microhenry with 100 picofarad";
        QTest::newRow("antenne") << "frmdipoli" << "7.05 MHz: the straight arm from 71.3, the inverted V from 71";
        QTest::newRow("linee, live") << "frmros" << "the results follow each keystroke";
        QTest::newRow("capacita") << "frmcondensatori" << "two equal small capacitors keep the decimal separator";
        QTest::newRow("resistenze") << "frmpartitori" << "12 V across 1000 and 2000 ohm";
        QTest::newRow("semiconduttori") << "frmlm317" << "12 V";
        QTest::newRow("oldradio, option and combo") << "frmtrasfuscita" << "EL 84 with an 8 ohm speaker";
        QTest::newRow("varie") << "frmcoordinate" << "JN54MM: the minutes fall a hair short of the centre and are rounded down";
        QTest::newRow("combo") << "frmamidon" << "the first core: mix 0 and the smallest size";
        QTest::newRow("english settings") << "frmrisonanza" << "English settings write a point and a comma";
    }
    void calcGivesTheScenarioTexts()
    {
        QFETCH(QString, form);
        QFETCH(QString, caseName);
        QFile file(QStringLiteral(VELSARINO_SCENARIO_DIR "/") + form + QStringLiteral(".txt"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QTextStream in(&file);
        in.setEncoding(QStringConverter::Utf8);
        QString settings = QStringLiteral("it");
        bool inCase = false;
        QStringList args{QStringLiteral("--calc"), form};
        QList<std::pair<QString, QString>> expected;
        while (!in.atEnd()) {
            const std::optional<QStringList> words = splitScenarioLine(in.readLine().trimmed());
            if (!words || words->isEmpty() || words->at(0).startsWith(QLatin1Char('#')))
                continue;
            const QString command = words->at(0);
            auto arg = [&](int i) { return i < words->size() ? unquoted(words->at(i)) : QString(); };
            if (command == QLatin1String("locale") && !inCase)
                settings = arg(1);
            if (command == QLatin1String("case")) {
                if (inCase)
                    break;
                inCase = arg(1) == caseName;
                continue;
            }
            if (!inCase)
                continue;
            if (command == QLatin1String("type") || command == QLatin1String("choose")) {
                args << arg(1) + QLatin1Char('=') + arg(2);
                expected.clear();
            } else if (command == QLatin1String("click")) {
                args << arg(1);
                expected.clear();
            } else if (command == QLatin1String("valid")) {
                for (int i = 1; i < words->size(); ++i) {
                    const bool withText = i + 1 < words->size() && isQuoted(words->at(i + 1));
                    args << (withText ? arg(i) + QLatin1Char('=') + arg(i + 1) : arg(i));
                    i += withText ? 1 : 0;
                }
                expected.clear();
            } else if (command == QLatin1String("expect")) {
                expected << std::make_pair(arg(1), arg(2));
            }
        }
        QVERIFY2(inCase, "the case is in the file");
        QVERIFY(!expected.isEmpty());
        args << QStringLiteral("--settings") << settings;
        const Run run = velsarino(args);
        QVERIFY2(run.status == 0, qPrintable(args.join(QLatin1Char(' ')) + QStringLiteral(": ") + run.err));
        const std::map<QString, QString> shown = pairs(run.out);
        // Buttons and options are pressed, not read: their captions are not printed.
        const QJsonObject described = describe(form);
        const QStringList pressed = namesIn(described.value(QStringLiteral("buttons")).toArray())
                                    + namesIn(described.value(QStringLiteral("options")).toArray());
        for (const auto& [name, text] : expected) {
            if (pressed.contains(name))
                continue;
            const auto it = shown.find(name);
            // A control the case left as the window opened is not printed.
            const QString found = it == shown.end() ? QStringLiteral("(unchanged)") : it->second;
            if (it == shown.end() && text.isEmpty())
                continue;
            QVERIFY2(found == text, qPrintable(QStringLiteral("%1: expected \"%2\", printed \"%3\"").arg(name, text, found)));
        }
    }

    void resultsComeInReadingOrder()
    {
        const Run run = velsarino({"--calc", "frmrisonanza", "txtinduttanza=10", "txtcapacità=100", "--press", "cmdcalcola", "--settings", "it"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("lbloutputfrequenza\tFrequenza in Khz  :  5.032,922\n"
                                         "lbloutputmetri\tLunghezza d'onda in mt. : 59,609\n"
                                         "lbloutputreattanza\tReattanza XL/XC = 316,23 Ohm \n"));
        QVERIFY(run.err.isEmpty());
    }

    void jsonReadsBack()
    {
        const Run run = velsarino({"--calc", "frmamidon", "cmbnucleo=#0", "--format", "json", "--settings", "it"});
        QCOMPARE(run.status, 0);
        const QJsonObject o = parsed(run.out).toObject();
        QCOMPARE(o.value("form").toString(), QStringLiteral("frmamidon"));
        QCOMPARE(o.value("inputs").toArray(), (QJsonArray{QJsonArray{"cmbnucleo", "#0"}}));
        bool found = false;
        for (const QJsonValue& r : o.value("results").toArray())
            if (r.toArray().at(0).toString() == QLatin1String("lbldimensioni")) {
                QCOMPARE(r.toArray().at(1).toString(), QStringLiteral("DIAMETRO ESTERNO 3,18 mm - ALTEZZA 1,27 mm"));
                found = true;
            }
        QVERIFY(found);
        QCOMPARE(o.value("messages").toArray().size(), 0);
    }

    void aMessageEndsWithStatusOne()
    {
        const Run run = velsarino({"--calc", "frmrisonanza", "--press", "cmdcalcola", "--format", "json"});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, QStringLiteral("frmrisonanza: MESSAGGIO DI ERRORE: MANCANO DATI\n"));
        const QJsonObject o = parsed(run.out).toObject();
        QCOMPARE(o.value("messages").toArray(), (QJsonArray{QJsonArray{"MESSAGGIO DI ERRORE", "MANCANO DATI"}}));
        QCOMPARE(o.value("results").toArray().size(), 0);
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("said");
        QTest::newRow("unknown form") << QStringList{"--calc", "frmrisonanz"} << "no window frmrisonanz (nearest: frmrisonanza";
        QTest::newRow("unknown control") << QStringList{"--calc", "frmrisonanza", "txtinduttanz=10"}
                                         << "frmrisonanza has no control txtinduttanz (nearest: txtinduttanza";
        QTest::newRow("unknown button") << QStringList{"--calc", "frmrisonanza", "--press", "cmdcalcol"}
                                        << "has no control cmdcalcol (nearest: cmdcalcola";
        QTest::newRow("item out of range") << QStringList{"--calc", "frmamidon", "cmbnucleo=#9999"} << "cmbnucleo has no item #9999";
        QTest::newRow("unknown option") << QStringList{"--calc", "frmrisonanza", "--pres", "cmdcalcola"}
                                        << "unknown option --pres (nearest: --press";
        QTest::newRow("describe unknown form") << QStringList{"--describe", "frmbobin"} << "nearest: frmbobine";
        QTest::newRow("bad settings") << QStringList{"--calc", "frmrisonanza", "--settings", "de"} << "--settings de: it or en";
        QTest::newRow("no mode") << QStringList{"--format", "json"} << "one of --list, --describe FORM, --calc FORM or --help";
        QTest::newRow("inputs without --calc") << QStringList{"--list", "--press", "cmdcalcola"} << "go with --calc FORM";
    }
    void usageErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, said);
        const Run run = velsarino(args);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    }

    void batchWithAMessageRow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("casi.csv"));
        QVERIFY(writeFile(path, "txtinduttanza,txtcapacit\xc3\xa0,--press\r\n10,100,cmdcalcola\r\n,,cmdcalcola\r\n1.5,47,cmdcalcola\r\n"));
        const Run run = velsarino({"--calc", "frmrisonanza", "--batch", path, "--settings", "it"});
        QCOMPARE(run.status, 1);
        QVERIFY(run.rawOut.startsWith("\xef\xbb\xbf"));
        QString out = run.out;
        if (out.startsWith(QChar(0xFEFF)))
            out.remove(0, 1);
        const QStringList lines = out.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        QVERIFY2(lines.at(0).startsWith(QStringLiteral("txtinduttanza,txtcapacità,--press,lbloutputfrequenza,")), qPrintable(lines.at(0)));
        QVERIFY(lines.at(0).endsWith(QStringLiteral(",messaggi")));
        QVERIFY2(lines.at(1).startsWith(QStringLiteral("10,100,cmdcalcola,\"Frequenza in Khz  :  5.032,922\",\"Lunghezza d'onda in mt. : 59,609\",\"Reattanza XL/XC = 316,23 Ohm \"")), qPrintable(lines.at(1)));
        QVERIFY(lines.at(1).endsWith(QLatin1Char(',')));
        QVERIFY2(lines.at(2).startsWith(QStringLiteral(",,cmdcalcola,,,")), qPrintable(lines.at(2)));
        QVERIFY(lines.at(2).endsWith(QStringLiteral(",MESSAGGIO DI ERRORE: MANCANO DATI")));
        QVERIFY(lines.at(3).contains(QStringLiteral("\"Frequenza in Khz  :  18.955,082\"")));
        QCOMPARE(run.err, QStringLiteral("frmrisonanza: MESSAGGIO DI ERRORE: MANCANO DATI\n"));

        // The same as JSON: one case a row, in the rows' order.
        const Run json = velsarino({"--calc", "frmrisonanza", "--batch", path, "--settings", "it", "--format", "json"});
        QCOMPARE(json.status, 1);
        const QJsonArray cases = parsed(json.out).toArray();
        QCOMPARE(cases.size(), 3);
        QCOMPARE(cases.at(0).toObject().value("results").toArray().at(0),
                 QJsonValue(QJsonArray{"lbloutputfrequenza", "Frequenza in Khz  :  5.032,922"}));
        QCOMPARE(cases.at(1).toObject().value("messages").toArray(), (QJsonArray{QJsonArray{"MESSAGGIO DI ERRORE", "MANCANO DATI"}}));
        QCOMPARE(cases.at(1).toObject().value("inputs").toArray(), (QJsonArray{QJsonArray{"cmdcalcola", QJsonValue()}}));
        QCOMPARE(cases.at(2).toObject().value("messages").toArray().size(), 0);
    }

    void batchRefusesACommaInAField()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("virgola.csv"));
        QVERIFY(writeFile(path, "txtinduttanza,txtcapacit\xc3\xa0,--press\n10,100,cmdcalcola\n\"7,1\",100,cmdcalcola\n"));
        const Run run = velsarino({"--calc", "frmrisonanza", "--batch", path});
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(QStringLiteral("row 3, column 1 (txtinduttanza): \"7,1\" holds a comma")), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }

    void batchChoosesAnItemHoldingAComma()
    {
        // The contact potentials are listed with Italian commas: an item is chosen as it stands.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("metalli.csv"));
        QVERIFY(writeFile(path, "cbocontatto\n\"RAME                    0,00\"\n"));
        const Run run = velsarino({"--calc", "frmddpcontatto", "--batch", path});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QVERIFY2(run.out.contains(QStringLiteral("\"RAME                    0,00\"")), qPrintable(run.out));
    }

    void anOptionByItsGroup()
    {
        // The coil calculator from the number of turns: option 1 of Option1, in a case and in a batch column.
        const Run run = velsarino({"--calc", "frmbobine", "Option1=1", "txtinput=20", "txtdiametro=20", "txtlunghezza=30",
                                   "--press", "cmdcalcola", "--settings", "it"});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QCOMPARE(pairs(run.out)["lbloutput"], QStringLiteral("µHenry :   4,06"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bobine.csv"));
        QVERIFY(writeFile(path, "Option1,txtinput,txtdiametro,txtlunghezza,--press\n1,20,20,30,cmdcalcola\n"));
        const Run batch = velsarino({"--calc", "frmbobine", "--batch", path, "--settings", "it"});
        QVERIFY2(batch.status == 0, qPrintable(batch.err));
        QVERIFY2(batch.out.contains(QStringLiteral("1,20,20,30,cmdcalcola,\"µHenry :   4,06\"")), qPrintable(batch.out));

        const Run wrong = velsarino({"--calc", "frmbobine", "Option1=5"});
        QCOMPARE(wrong.status, 2);
        QVERIFY2(wrong.err.contains(QStringLiteral("Option1=5: the number of one of its options")), qPrintable(wrong.err));
    }

    void aCasePastItsTimeLimitEnds()
    {
        // 310 keys, each settled as on screen, take far longer than a hundredth of a second.
        const Run run = velsarino({"--calc", "frmrisonanza", "txtcapacità=100", "txtinduttanza=" + QString(310, QLatin1Char('9')),
                                   "--timeout", "0.01"});
        QCOMPARE(run.status, 3);
        QVERIFY2(run.err.startsWith(QStringLiteral("velsarino: frmrisonanza ran past its time limit of 0.01 s; done: ")),
                 qPrintable(run.err));
    }

    void printingIsRefused()
    {
        // The magnetic loop prints an image of itself: no printer here, and no question is answered yes.
        const Run run = velsarino({"--calc", "frmloop", "--press", "cmdstampa", "--answer", "yes"});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("frmloop: STAMPA: no printer on the command line")), qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("frmloop: FILE: file dialog cancelled on the command line")), qPrintable(run.err));
    }

    // Hostile texts in a field of a few windows: a message at most, never a crash or a hang.
    void hostileTexts_data()
    {
        QTest::addColumn<QStringList>("args");
        // The robustness sweep's texts (tests/sweep), and a letter outside ASCII.
        const QStringList texts{"",      "-",     ".",        "0",      "-1",       "1e308",   "1e-308",
                                "&HFFFF", "abc",  "9999999999999999999", "3,5", "1E309", "4.9E-324",
                                "1E300", "µ",     QString(310, QLatin1Char('9'))};
        const QList<QStringList> windows{{"frmrisonanza", "txtinduttanza", "cmdcalcola"},
                                         {"frmros", "txtros", ""},
                                         {"frmcondensatori", "txtc1", "cmdcalcola"},
                                         {"frmlm317", "txtvu", "cmdcalcola"}};
        for (const QStringList& w : windows)
            for (int i = 0; i < texts.size(); ++i) {
                const QString& t = texts.at(i);
                QStringList args{"--calc", w.at(0), w.at(1) + QLatin1Char('=') + t};
                if (!w.at(2).isEmpty())
                    args << "--press" << w.at(2);
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 \"%3\"").arg(w.at(0)).arg(i).arg(t.left(12)))) << args;
            }
    }
    void hostileTexts()
    {
        QFETCH(QStringList, args);
        const Run run = velsarino(args);
        QVERIFY2(run.status == 0 || run.status == 1, qPrintable(QString::number(run.status) + QLatin1Char(' ') + run.err));
    }

    // The worked examples of the README's command-line section run as printed: each `$ velsarino`
    // line (with `> FILE` it writes that file), `$ printf '...' > FILE` and `$ cat FILE`, in a
    // scratch folder, and the lines under a command are its output.
    void readmeExamplesRunAsPrinted()
    {
        QFile readme(QStringLiteral(VELSARINO_SOURCE_DIR "/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(readme.readAll());
        const qsizetype start = text.indexOf(QStringLiteral("\n## From the command line"));
        QVERIFY(start >= 0);
        const QStringList lines = text.mid(start, text.indexOf(QStringLiteral("\n## "), start + 1) - start).split(QLatin1Char('\n'));
        QTemporaryDir dir;
        int commands = 0;
        for (int i = 0; i < lines.size(); ++i) {
            if (!lines.at(i).startsWith(QStringLiteral("    $ ")))
                continue;
            QString command = lines.at(i).mid(6);
            QStringList expected;
            for (int j = i + 1; j < lines.size() && lines.at(j).startsWith(QStringLiteral("    ")) && !lines.at(j).startsWith(QStringLiteral("    $ ")); ++j)
                expected << lines.at(j).mid(4);
            QString target;
            if (const qsizetype to = command.indexOf(QStringLiteral(" > ")); to >= 0) {
                target = dir.filePath(command.mid(to + 3).trimmed());
                command = command.left(to);
            }
            QString output;
            if (command.startsWith(QStringLiteral("printf '"))) {
                output = command.mid(8, command.lastIndexOf(QLatin1Char('\'')) - 8).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
            } else if (command.startsWith(QStringLiteral("cat "))) {
                QFile f(dir.filePath(command.mid(4).trimmed()));
                QVERIFY(f.open(QIODevice::ReadOnly));
                output = QString::fromUtf8(f.readAll());
            } else {
                QVERIFY2(command.startsWith(QStringLiteral("velsarino ")), qPrintable(command));
                QStringList args = command.split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(1);
                for (QString& a : args)
                    if (QFileInfo::exists(dir.filePath(a)))
                        a = dir.filePath(a);
                const Run run = velsarino(args);
                QVERIFY2(run.status == 0, qPrintable(command + QStringLiteral(": ") + run.err));
                output = run.out;
            }
            ++commands;
            if (!target.isEmpty()) {
                QFile f(target);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(output.toUtf8());
                continue;
            }
            if (output.startsWith(QChar(0xFEFF)))
                output.remove(0, 1);
            output.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            QCOMPARE(output, expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        }
        QCOMPARE(commands, 4);
    }

    void help()
    {
        const Run run = velsarino({"--help"});
        QCOMPARE(run.status, 0);
        for (const char* option : {"--list", "--describe", "--calc", "--press", "--batch", "--format", "--settings", "--answer", "--timeout"})
            QVERIFY2(run.out.contains(QLatin1String(option)), option);
    }
};

QTEST_APPLESS_MAIN(TestCli)

#include "tst_cli.moc"
