// What is written on a drawing stays readable: every value and caption keeps clear of the drawing's
// strokes and of its edge, every label over a drawing belongs to it (so it moves with it and no
// label escapes these checks), and all of them share the drawing's look. Every registered window
// is checked as it opens and again after the first valid row of its scenario file and its
// calculate button, so that the values have the lengths they really take; CTest runs it at 96,
// 144 and 192 dots per inch.

#include "app/menutree.h"
#include "common/calcwindow.h"
#include "common/imageink.h"
#include "common/registry.h"
#include "common/schematic.h"
#include "common/windowmanager.h"
#include "tests/runner/scenario.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTest>
#include <QTextStream>

#include <cmath>

namespace {
// In pixels at 96 dots per inch.
constexpr int clearOfInk = 2;
constexpr int clearOfEdge = 4;

// A pixel of the drawing is ink when it stands out from the white panel; the light fills of shapes
// (the inside of a can, an insulator) are not ink, their outlines are.
bool isInk(QRgb pixel) { return qGray(pixel) < 170; }

// The pixels the letters of a label cover, in the label's device pixels: the label painted alone,
// with no background.
QRect letters(QWidget* label, double ratio)
{
    QImage sheet(label->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(Qt::transparent);
    label->render(&sheet, QPoint(), QRegion(), {});
    return inkBounds(sheet);
}

struct Text {
    QString name; // the label's name, or the caption itself
    QRect ink;    // in the drawing's device pixels
};

// What is wrong with one text on a drawing, or an empty string.
QString crowding(const QImage& drawing, const QRect& ink, double ratio)
{
    const QRect all(QPoint(0, 0), drawing.size());
    const int edge = int(std::lround(clearOfEdge * ratio));
    const int gaps[] = {ink.left(), ink.top(), all.right() - ink.right(), all.bottom() - ink.bottom()};
    const int edgeGap = *std::min_element(std::begin(gaps), std::end(gaps));
    if (edgeGap < edge)
        return QStringLiteral("%1 px from the edge").arg(std::max(0.0, edgeGap / ratio), 0, 'f', 1);
    const int reach = int(std::lround(clearOfInk * ratio));
    const QRect around = ink.adjusted(-reach, -reach, reach, reach).intersected(all);
    int nearest = reach + 1;
    for (int y = around.top(); y <= around.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
        for (int x = around.left(); x <= around.right(); ++x) {
            if (!isInk(line[x]))
                continue;
            const int dx = x < ink.left() ? ink.left() - x : x > ink.right() ? x - ink.right() : 0;
            const int dy = y < ink.top() ? ink.top() - y : y > ink.bottom() ? y - ink.bottom() : 0;
            nearest = std::min(nearest, std::max(dx, dy) - 1);
        }
    }
    if (nearest < reach)
        return nearest < 0 ? QStringLiteral("on a stroke")
                           : QStringLiteral("%1 px from a stroke").arg(nearest / ratio, 0, 'f', 1);
    return QString();
}

QList<QStringList> scenarioLines(const QString& form)
{
    QList<QStringList> lines;
    QFile f(QDir(QStringLiteral(VELSARINO_SCENARIO_DIR)).filePath(form + QStringLiteral(".txt")));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd())
        if (const auto words = splitScenarioLine(in.readLine().trimmed()); words && !words->isEmpty())
            lines << *words;
    return lines;
}

// The steps of the scenario case that holds the file's first valid row, up to that row: what
// brings the window to computing (a choice to click first, for some).
QList<QStringList> toFirstValidRow(const QList<QStringList>& lines)
{
    QList<QStringList> steps;
    for (const QStringList& words : lines) {
        if (words.at(0) == QLatin1String("case"))
            steps.clear();
        else if (words.at(0) != QLatin1String("locale"))
            steps << words;
        if (words.at(0) == QLatin1String("valid"))
            return steps;
    }
    return {};
}

// The colours a window's scenario file pins on its labels: those keep their own.
QMap<QString, QColor> pinnedColours(const QList<QStringList>& lines)
{
    QMap<QString, QColor> pinned;
    for (const QStringList& words : lines)
        if (words.at(0) == QLatin1String("expect-color") && words.size() >= 3)
            pinned.insert(words.at(1), QColor(unquoted(words.at(2))));
    return pinned;
}

// The first button whose caption says it calculates.
Button* calculateButton(CalcWindow* window)
{
    for (Button* b : window->findChildren<Button*>()) {
        QString caption = b->text();
        caption.remove(QLatin1Char(' '));
        if (b->role() == Button::Role::Action && b->isVisibleTo(window) && b->isEnabled()
            && caption.contains(QLatin1String("CALCOLA"), Qt::CaseInsensitive))
            return b;
    }
    return nullptr;
}

QString describe(const QString& state, const QWidget* drawing, const QString& what, const QString& fault)
{
    return QStringLiteral("[%1] %2: %3 %4").arg(state, drawing->objectName(), what, fault);
}
} // namespace

class TestDrawings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { WindowManager::instance().setQuitHandler([] {}); }
    void cleanupTestCase() { WindowManager::instance().closeAll(); }

    void writingOnDrawingsStaysClear_data()
    {
        QTest::addColumn<QString>("form");
        for (const QString& form : WindowRegistry::forms())
            QTest::newRow(form.toUtf8().constData()) << form;
    }
    void writingOnDrawingsStaysClear()
    {
        QFETCH(QString, form);
        const QList<QStringList> lines = scenarioLines(form);
        const QMap<QString, QColor> pinned = pinnedColours(lines);
        QStringList faults;

        QVERIFY(runner.runOpenCase(form, {{QStringLiteral("open"), form}}));
        QVERIFY(runner.currentWindow());
        check(QStringLiteral("opening"), pinned, faults);
        runner.closeCase();

        if (const QList<QStringList> steps = toFirstValidRow(lines); !steps.isEmpty()) {
            QVERIFY(runner.runOpenCase(form, steps));
            if (Button* calculate = calculateButton(runner.currentWindow()))
                QVERIFY(runner.runStep({QStringLiteral("click"), calculate->objectName()}));
            check(QStringLiteral("computed"), pinned, faults);
            runner.closeCase();
        }
        if (!faults.isEmpty())
            QFAIL(qPrintable(faults.join(QStringLiteral("\n    "))));
    }

private:
    void check(const QString& state, const QMap<QString, QColor>& pinned, QStringList& faults)
    {
        CalcWindow* window = runner.currentWindow();
        if (const QString folder = qEnvironmentVariable("VELSARINO_DRAWINGS_SHOW"); !folder.isEmpty())
            window->grab().save(QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(window->objectName(), state)));
        QList<QWidget*> drawings;
        for (QWidget* w : window->client()->findChildren<QWidget*>())
            if (isDrawing(w) && w->isVisibleTo(window) && w->window() == window)
                drawings << w;

        // A label standing over a drawing is written on it; no other control hides under or over it.
        for (QWidget* w : window->client()->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || !w->isVisibleTo(window) || isDrawing(w) || isDrawing(w->parentWidget()))
                continue;
            if (auto* l = qobject_cast<QLabel*>(w); l && l->text().trimmed().isEmpty())
                continue;
            const QRect at(w->mapTo(window->client(), QPoint(0, 0)), w->size());
            for (QWidget* d : drawings) {
                if (w->isAncestorOf(d))
                    continue;
                const QRect overlap = at.intersected(QRect(d->mapTo(window->client(), QPoint(0, 0)), d->size()));
                if (overlap.width() > 1 && overlap.height() > 1)
                    faults << describe(state, d, w->objectName(), QStringLiteral("stands over it but is not written on it"));
            }
        }

        const QFont type = [] {
            QFont f = QApplication::font();
            f.setBold(true);
            return f;
        }();
        for (QWidget* d : drawings) {
            const double ratio = d->devicePixelRatioF();
            QImage sheet(d->size() * ratio, QImage::Format_ARGB32_Premultiplied);
            sheet.setDevicePixelRatio(ratio);
            sheet.fill(Qt::white);
            std::vector<Text> texts;
            {
                schematic::CaptionProbe probe;
                d->render(&sheet, QPoint(), QRegion(), QWidget::DrawWindowBackground);
                for (const auto& caption : probe.captions())
                    if (!caption.ink.isEmpty())
                        texts.push_back({QStringLiteral("caption \"%1\"").arg(caption.text), caption.ink});
            }
            for (Label* l : d->findChildren<Label*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (!l->isVisibleTo(window))
                    continue;
                // One look for what is written on a drawing, but where a scenario pins a colour.
                if (l->font() != type)
                    faults << describe(state, d, l->objectName(), QStringLiteral("is not in the drawing's type"));
                const QColor colour = foreColor(l);
                if (pinned.contains(l->objectName()) ? colour != pinned.value(l->objectName())
                                                     : colour != drawingValueColor && colour != drawingInkColor)
                    faults << describe(state, d, l->objectName(), QStringLiteral("has its own colour %1").arg(colour.name()));
                if (l->hasResultLook() || !l->isFitting() || l->autoFillBackground())
                    faults << describe(state, d, l->objectName(), QStringLiteral("does not have the look of a value"));
                if (l->text().trimmed().isEmpty())
                    continue;
                const QRect ink = letters(l, ratio);
                if (!ink.isEmpty()) {
                    const QPoint at = l->mapTo(d, QPoint(0, 0)) * ratio;
                    texts.push_back({QStringLiteral("%1 \"%2\"").arg(l->objectName(), l->text()), ink.translated(at)});
                }
            }
            for (const Text& t : texts)
                if (const QString fault = crowding(sheet, t.ink, ratio); !fault.isEmpty())
                    faults << describe(state, d, t.name, fault);
            showMeasures(sheet, texts, state, d);
        }
    }

    // With VELSARINO_DRAWINGS_SHOW=folder, each window as measured and each of its drawings without
    // its texts, their places framed, for a look.
    static void showMeasures(QImage sheet, const std::vector<Text>& texts, const QString& state, const QWidget* d)
    {
        const QString folder = qEnvironmentVariable("VELSARINO_DRAWINGS_SHOW");
        if (folder.isEmpty())
            return;
        sheet.setDevicePixelRatio(1);
        QPainter p(&sheet);
        p.setPen(QColor(0, 160, 0));
        for (const Text& t : texts)
            p.drawRect(t.ink.adjusted(0, 0, -1, -1));
        p.end();
        sheet.save(QDir(folder).filePath(QStringLiteral("%1-%2-%3.png").arg(d->window()->objectName(), d->objectName(), state)));
    }

    ScenarioRunner runner;
};

int main(int argc, char* argv[])
{
    useHeadlessPlatform();
    QApplication app(argc, argv);
    prepareTestApplication(app);
    TestDrawings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_drawings.moc"
