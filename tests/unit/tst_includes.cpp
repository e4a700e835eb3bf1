// Which unit includes which, read from the #include lines of the sources: the framework in common/
// has no loop (a unit that needs another that needs it back cannot be understood, built or tested
// alone), and no window includes another window's file (a window reaches another by its form name).
// A unit is a header with its source file: handlers.h and handlers.cpp are the unit "handlers".

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <map>
#include <set>

namespace {
const QString sourceDir = QStringLiteral(VELSARINO_SOURCE_DIR);

// The quoted includes of a file, as written: "handlers.h", "common/numbers.h".
QStringList includes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression line(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                         QRegularExpression::MultilineOption);
    QStringList found;
    for (auto it = line.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

QFileInfoList sources(const QString& folder)
{
    QFileInfoList all;
    QDirIterator it(sourceDir + QLatin1Char('/') + folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        all << it.fileInfo();
    }
    return all;
}

using Graph = std::map<QString, std::set<QString>>;

// A loop of the graph written "a -> b -> a", or an empty string.
QString findLoop(const Graph& graph)
{
    enum class State { Unseen, Open, Done };
    std::map<QString, State> state;
    QStringList path;
    std::function<QString(const QString&)> visit = [&](const QString& unit) -> QString {
        state[unit] = State::Open;
        path << unit;
        const auto edges = graph.find(unit);
        if (edges != graph.end())
            for (const QString& next : edges->second) {
                if (state[next] == State::Open)
                    return (path.mid(path.indexOf(next)) << next).join(QStringLiteral(" -> "));
                if (state[next] == State::Unseen)
                    if (const QString loop = visit(next); !loop.isEmpty())
                        return loop;
            }
        path.removeLast();
        state[unit] = State::Done;
        return QString();
    };
    for (const auto& [unit, edges] : graph)
        if (state[unit] == State::Unseen)
            if (const QString loop = visit(unit); !loop.isEmpty())
                return loop;
    return QString();
}
} // namespace

class TestIncludes : public QObject {
    Q_OBJECT

private slots:
    void findLoopFindsOne_data()
    {
        QTest::addColumn<QStringList>("edges"); // "a>b"
        QTest::addColumn<bool>("loop");
        QTest::newRow("a chain") << QStringList{"a>b", "b>c"} << false;
        QTest::newRow("two reaching one") << QStringList{"a>c", "b>c", "a>b"} << false;
        QTest::newRow("two units that need each other") << QStringList{"a>b", "b>a"} << true;
        QTest::newRow("a longer loop") << QStringList{"a>b", "b>c", "c>d", "d>b"} << true;
    }
    void findLoopFindsOne()
    {
        QFETCH(QStringList, edges);
        QFETCH(bool, loop);
        Graph graph;
        for (const QString& e : edges)
            graph[e.section(QLatin1Char('>'), 0, 0)].insert(e.section(QLatin1Char('>'), 1, 1));
        QCOMPARE(!findLoop(graph).isEmpty(), loop);
    }

    void commonHasNoIncludeLoop()
    {
        const QFileInfoList files = sources(QStringLiteral("common"));
        QVERIFY(files.size() > 20);
        std::set<QString> units;
        for (const QFileInfo& f : files)
            units.insert(f.completeBaseName());
        Graph graph;
        for (const QFileInfo& f : files)
            for (const QString& included : includes(f.filePath())) {
                // "x.h" beside the file, or "common/x.h" from the top.
                if (included.contains(QLatin1Char('/')) && !included.startsWith(QLatin1String("common/")))
                    continue;
                const QString unit = QFileInfo(included).completeBaseName();
                if (unit != f.completeBaseName() && units.count(unit))
                    graph[f.completeBaseName()].insert(unit);
            }
        const QString loop = findLoop(graph);
        QVERIFY2(loop.isEmpty(), qPrintable(QStringLiteral("units of common/ that include each other: ") + loop));
    }

    void noWindowIncludesAnother()
    {
        // A window's unit is the one that registers it.
        static const QRegularExpression registration(QStringLiteral("^REGISTER_WINDOW\\("),
                                                     QRegularExpression::MultilineOption);
        QFileInfoList files = sources(QStringLiteral("calc")) + sources(QStringLiteral("app"));
        std::set<QString> windows;
        for (const QFileInfo& f : files) {
            QFile file(f.filePath());
            if (f.suffix() == QLatin1String("cpp") && file.open(QIODevice::ReadOnly | QIODevice::Text)
                && registration.match(QString::fromUtf8(file.readAll())).hasMatch())
                windows.insert(f.completeBaseName());
        }
        QVERIFY(windows.size() > 100);
        files += sources(QStringLiteral("common"));
        QStringList faults;
        for (const QFileInfo& f : files)
            for (const QString& included : includes(f.filePath())) {
                const QString unit = QFileInfo(included).completeBaseName();
                if (unit != f.completeBaseName() && windows.count(unit))
                    faults << f.fileName() + QStringLiteral(" includes ") + included;
            }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_APPLESS_MAIN(TestIncludes)

#include "tst_includes.moc"
