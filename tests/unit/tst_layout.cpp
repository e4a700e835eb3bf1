// Every registered window, as it opens: no clipped caption, no control outside its container, no
// two captions on top of each other, RISPOSTA and SMITH by CALCOLA. Windows are laid out by hand in
// twips, so this is where a caption that is a little too long for its box shows up.

#include "app/menutree.h"
#include "app/startup.h"
#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/windowmanager.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QStyleOptionButton>
#include <QTest>

namespace {
constexpr int tolerance = 1; // pixels

bool hasText(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return !l->text().trimmed().isEmpty();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return !b->text().trimmed().isEmpty() || !b->icon().isNull();
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w))
        return true;
    return false;
}

// What does not fit in a control, or an empty string.
QString clipping(QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull())
            return QString();
        if (l->wordWrap()) {
            const int needed = l->heightForWidth(l->width());
            if (needed > l->height() + tolerance)
                return QStringLiteral("needs %1 px of height, has %2").arg(needed).arg(l->height());
            // A single word longer than the width is cut even when wrapping.
            const int margins = 2 * l->frameWidth() + 2 * std::max(l->margin(), 0) + std::max(l->indent(), 0);
            for (const QString& word : l->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                if (fm.horizontalAdvance(word) > l->width() - margins + tolerance)
                    return QStringLiteral("the word \"%1\" is wider than the label").arg(word);
            return QString();
        }
        const QSize hint = l->sizeHint();
        if (hint.width() > l->width() + tolerance || fm.height() > l->height() + tolerance)
            return QStringLiteral("needs %1x%2 px, has %3x%4").arg(hint.width()).arg(hint.height()).arg(l->width()).arg(l->height());
        return QString();
    }
    if (auto* option = dynamic_cast<OptionButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(option);
        const int indicator = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, option) + 8;
        const QRect used = fm.boundingRect(QRect(0, 0, option->width() - indicator, 10000),
                                           Qt::TextWordWrap | Qt::TextShowMnemonic, option->text());
        if (used.height() > option->height() + tolerance || used.width() > option->width() - indicator + tolerance)
            return QStringLiteral("its caption needs %1x%2 px beside the indicator, has %3x%4")
                .arg(used.width()).arg(used.height()).arg(option->width() - indicator).arg(option->height());
        return QString();
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        if (button->text().isEmpty())
            return QString();
        QString caption = button->text();
        caption.remove(QLatin1Char('&'));
        const int needed = fm.horizontalAdvance(caption) + 8;
        if (needed > button->width() + tolerance || fm.height() + 4 > button->height() + tolerance)
            return QStringLiteral("its caption needs %1 px, has %2x%3").arg(needed).arg(button->width()).arg(button->height());
        return QString();
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        const int needed = fm.horizontalAdvance(box->title()) + 16;
        if (!box->title().isEmpty() && needed > box->width() + tolerance)
            return QStringLiteral("its title needs %1 px, has %2").arg(needed).arg(box->width());
        return QString();
    }
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
        if (fm.height() + 4 > w->height() + tolerance)
            return QStringLiteral("too low for its text: %1 px").arg(w->height());
        return QString();
    }
    return QString();
}

// Buttons and drawings keep clear of the window's edge.
constexpr int edgeMargin = 6; // pixels at 96 dpi

bool keepsClearOfEdge(const QWidget* w)
{
    return qobject_cast<const QPushButton*>(w) || dynamic_cast<const Picture*>(w) || dynamic_cast<const Drawing*>(w);
}

// Long results: the longest texts the formatters write for a value around 1E15, and a value of
// 1E300 written in full.
QStringList longResults()
{
    RegionalSettings::use(RegionalSettings::italian());
    return {formatFixed(Real(-999999999999999.9), 6), formatPattern(Real(-999999999999999.9), "#,##0.#####"),
            formatGeneral(Real(-1.23456789012345e-15)), QStringLiteral("Frequenza in Khz  :  ") + formatFixed(Real(1e300), 3)};
}

// What is wrong with the painting of a long text in a label that keeps long texts readable.
QString longTextFault(Label* l)
{
    const Label::Painted shown = l->painted();
    const QFontMetrics fm(shown.font);
    if (shown.font.pointSizeF() < Label::floorPointSize - 0.01)
        return QStringLiteral("painted at %1 pt").arg(shown.font.pointSizeF());
    if (fm.height() > l->contentsRect().height() + tolerance)
        return QStringLiteral("too low for its smallest font: %1 px, needs %2").arg(l->contentsRect().height()).arg(fm.height());
    if (shown.fit == Label::Fit::Elided) {
        if (!shown.text.contains(QChar(0x2026)))
            return QStringLiteral("cut without an ellipsis");
        if (fm.horizontalAdvance(shown.text) > l->contentsRect().width() + tolerance)
            return QStringLiteral("its shortened text is still wider than the label");
    } else if (!l->fitsAt(shown.font)) {
        return QStringLiteral("the text is cut");
    }
    return QString();
}

// RISPOSTA, and the SMITH after it, stand by CALCOLA: right of the button before them in its row
// and with its size where the row has room, otherwise directly under it, covering no control.
QStringList offerFaults(CalcWindow* window)
{
    constexpr int gap = 8; // pixels between neighbours, at most
    QStringList faults;
    QWidget* before = window->findChild<QPushButton*>(QStringLiteral("cmdcalcola"));
    for (const QString& name : {QStringLiteral("cmdrisposta"), QStringLiteral("cmdsmith")}) {
        auto* offer = window->findChild<QPushButton*>(name);
        if (!offer)
            continue;
        if (!before || before->parentWidget() != offer->parentWidget()) {
            faults << name + QStringLiteral(" has no CALCOLA beside it");
            break;
        }
        const QRect a = before->geometry(), o = offer->geometry();
        const QList<QWidget*> others =
            offer->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        const auto covers = [&](const QRect& r) {
            return std::any_of(others.begin(), others.end(),
                               [&](QWidget* w) { return w != offer && w->geometry().intersects(r); });
        };
        QRect inside = offer->parentWidget()->rect();
        if (offer->parentWidget() == window->client())
            inside = QRect(QPoint(0, 0), window->largestClientSize())
                         .adjusted(edgeMargin, edgeMargin, -edgeMargin, -edgeMargin);
        const bool beside = o.top() == a.top() && o.left() > a.right() + 1 && o.left() <= a.right() + 1 + gap;
        const bool under = o.left() == a.left() && o.top() > a.bottom() + 1 && o.top() <= a.bottom() + 1 + gap;
        if (o.size() != a.size())
            faults << QStringLiteral("%1 is %2x%3 px, %4 %5x%6").arg(name).arg(o.width()).arg(o.height())
                          .arg(before->objectName()).arg(a.width()).arg(a.height());
        if (!beside && !under)
            faults << QStringLiteral("%1 stands neither beside nor under %2").arg(name, before->objectName());
        if (under) {
            const QRect row(a.right() + 1 + gap, a.top(), a.width(), a.height());
            if (inside.contains(row) && !covers(row))
                faults << QStringLiteral("%1 stands under %2 while its row has room").arg(name, before->objectName());
        }
        if (covers(o))
            faults << name + QStringLiteral(" covers a control");
        before = offer;
    }
    return faults;
}

bool isBackdrop(const QWidget* w)
{
    return dynamic_cast<const Picture*>(w) || dynamic_cast<const Drawing*>(w) || qobject_cast<const QGroupBox*>(w);
}
} // namespace

class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        messages = new RecordingMessages;
        WindowManager::instance().setQuitHandler([] {});
        freshMainWindow();
    }
    void cleanupTestCase()
    {
        WindowManager::instance().closeAll();
        delete messages;
    }

    void windowFitsItsContents_data()
    {
        QTest::addColumn<QString>("form");
        for (const QString& form : WindowRegistry::forms())
            QTest::newRow(form.toUtf8().constData()) << form;
        QTest::newRow("FRMVELSARINO") << QStringLiteral("FRMVELSARINO");
    }
    void windowFitsItsContents()
    {
        QFETCH(QString, form);
        WindowManager& manager = WindowManager::instance();
        CalcWindow* window = form == QLatin1String("FRMVELSARINO")
            ? manager.mainWindow()
            : manager.open(form, menuShowing(form).value_or(ShowAs::Modeless), manager.mainWindow());
        settle();
        QVERIFY(window);
        QStringList faults;
        const QList<QWidget*> controls = window->client()->findChildren<QWidget*>();
        for (QWidget* w : controls) {
            if (w->window() != window || !w->isVisibleTo(window) || w->objectName().isEmpty())
                continue;
            if (const QString c = clipping(w); !c.isEmpty())
                faults << QStringLiteral("%1: %2").arg(w->objectName(), c);
            QWidget* parent = w->parentWidget();
            // A window that grows to uncover a section below its edge is measured at its largest.
            const QRect room = parent == window->client() ? QRect(QPoint(0, 0), window->largestClientSize())
                                                          : parent ? parent->rect() : QRect();
            if (parent && !room.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(w->geometry()))
                faults << QStringLiteral("%1 stands outside %2").arg(w->objectName(), parent->objectName());
            if (keepsClearOfEdge(w)) {
                // Measured in the client area, at 96 dpi: Qt scales the whole window at 144.
                const QRect inClient(w->mapTo(window->client(), QPoint(0, 0)), w->size());
                const QRect clear = QRect(QPoint(0, 0), window->largestClientSize())
                                        .adjusted(edgeMargin, edgeMargin, -edgeMargin, -edgeMargin);
                if (!clear.contains(inClient))
                    faults << QStringLiteral("%1 stands within %2 px of the window's edge").arg(w->objectName()).arg(edgeMargin);
            }
        }
        for (int i = 0; i < controls.size(); ++i) {
            QWidget* a = controls.at(i);
            if (a->window() != window || !a->isVisibleTo(window) || isBackdrop(a) || !hasText(a) || a->objectName().isEmpty())
                continue;
            for (int j = i + 1; j < controls.size(); ++j) {
                QWidget* b = controls.at(j);
                if (b->parentWidget() != a->parentWidget() || !b->isVisibleTo(window) || isBackdrop(b) || !hasText(b)
                    || b->objectName().isEmpty())
                    continue;
                const QRect overlap = a->geometry().intersected(b->geometry());
                if (overlap.width() > tolerance && overlap.height() > tolerance)
                    faults << QStringLiteral("%1 and %2 overlap").arg(a->objectName(), b->objectName());
            }
        }
        faults << offerFaults(window);
        if (form != QLatin1String("FRMVELSARINO")) {
            window->close();
            settle();
        }
        messages->clear();
        if (!faults.isEmpty())
            QFAIL(qPrintable(faults.join(QStringLiteral("; "))));
    }

    // Every label that keeps long texts readable does so with the longest results the formatters
    // write: a smaller font, or the text cut in the middle, never a number that reads as another.
    void longResultsReadWhole_data() { windowFitsItsContents_data(); }
    void longResultsReadWhole()
    {
        QFETCH(QString, form);
        WindowManager& manager = WindowManager::instance();
        CalcWindow* window = form == QLatin1String("FRMVELSARINO")
            ? manager.mainWindow()
            : manager.open(form, menuShowing(form).value_or(ShowAs::Modeless), manager.mainWindow());
        settle();
        QVERIFY(window);
        QStringList faults;
        for (Label* l : window->findChildren<Label*>()) {
            if (!l->isFitting() || l->window() != window)
                continue;
            const QString before = l->text();
            for (const QString& text : longResults()) {
                l->QLabel::setText(text);
                if (const QString fault = longTextFault(l); !fault.isEmpty())
                    faults << QStringLiteral("%1 with \"%2\": %3").arg(l->objectName(), text.left(40), fault);
            }
            l->QLabel::setText(before);
        }
        if (form != QLatin1String("FRMVELSARINO")) {
            window->close();
            settle();
        }
        messages->clear();
        if (!faults.isEmpty())
            QFAIL(qPrintable(faults.join(QStringLiteral("; "))));
    }

private:
    RecordingMessages* messages = nullptr;
};

int main(int argc, char* argv[])
{
    useHeadlessPlatform();
    QApplication app(argc, argv);
    prepareTestApplication(app);
    TestLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_layout.moc"
