// Every registered window, as it opens: no clipped caption, no control outside its container, no
// two captions on top of each other, no text or control within 6 pixels of the window's edge, a
// close button that shows only a picture as tall as the text buttons beside it, RISPOSTA and SMITH
// by CALCOLA. Windows are laid out by hand in twips, so this is where a caption that is a little too
// long for its box shows up.

#include "app/menutree.h"
#include "app/startup.h"
#include "common/calcwindow.h"
#include "common/labellayout.h"
#include "common/handlers.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/windowmanager.h"
#include "tests/runner/scenario.h"
#include "tests/support/testsupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>
#include <QTextStream>

#include <cmath>
#include <optional>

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

// Nothing a user sees stands closer than this to the window's edge: no text, no control.
constexpr int edgeMargin = 6; // pixels at 96 dpi

// The tight rectangle of what a widget paints, in its own coordinates at 96 dpi; empty when it
// paints nothing.
QRect inkOf(QWidget* w)
{
    const qreal ratio = w->devicePixelRatioF();
    QImage image(w->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The faintest edge of a letter's smoothing does not count.
            if (qAlpha(line[x]) < 48)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(int(std::floor(left / ratio)), int(std::floor(top / ratio))),
                 QPoint(int(std::ceil((right + 1) / ratio)) - 1, int(std::ceil((bottom + 1) / ratio)) - 1));
}

// The lines of text a label paints, in its own coordinates: the height of its font's lines and
// the width of the words, not the empty rest of its box.
QRect textLinesOf(QLabel* l)
{
    if (!l->pixmap().isNull())
        return l->rect();
    QFont font = l->font();
    QString text = l->text();
    if (auto* own = qobject_cast<Label*>(l); own && own->isFitting()) {
        const Label::Painted shown = own->painted();
        font = shown.font;
        text = shown.text;
    }
    if (text.trimmed().isEmpty())
        return {};
    // A frameless label lays its text out in its contents less its margin (only result labels,
    // which count whole, have an indent).
    const QRect area = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const int flags = int(QStyle::visualAlignment(l->layoutDirection(), l->alignment())) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    // What lies outside the label is not painted.
    return QFontMetrics(font).boundingRect(area, flags, text).intersected(l->rect());
}

// What of a control must keep clear of the window's edge, in its own coordinates. A label's box, or
// an option's, often reaches well beyond its caption: what counts there is its text (and an
// option's indicator), unless the box itself is seen (a frame, a filled background, a result panel,
// which fills its box once it holds a result). Every other control counts whole.
std::optional<QRect> seenPart(QWidget* w)
{
    if (auto* l = qobject_cast<Label*>(w); l && l->hasResultLook())
        return w->rect();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->frameWidth() > 0 || l->autoFillBackground())
            return w->rect();
        const QRect lines = textLinesOf(l);
        return lines.isEmpty() ? std::nullopt : std::optional<QRect>(lines);
    }
    if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
        const QRect ink = inkOf(w);
        return ink.isEmpty() ? std::nullopt : std::optional<QRect>(ink);
    }
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)
        || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QGroupBox*>(w) || dynamic_cast<Picture*>(w)
        || dynamic_cast<Drawing*>(w))
        return w->rect();
    return std::nullopt;
}

// A button that shows the exit picture and no caption.
bool isPictureButton(const QWidget* w)
{
    auto* b = qobject_cast<const QPushButton*>(w);
    return b && b->text().isEmpty() && !b->icon().isNull();
}

// What stands too close to the window's edge, and picture close buttons of another height than
// the text buttons beside them.
QStringList edgeFaults(CalcWindow* window)
{
    QStringList faults;
    const QList<QWidget*> controls = window->client()->findChildren<QWidget*>();
    // A window that grows to uncover a section below its edge is measured at its largest.
    const QSize size = window->largestClientSize();
    for (QWidget* w : controls) {
        if (w->window() != window || !w->isVisibleTo(window) || w->objectName().isEmpty())
            continue;
        if (const std::optional<QRect> seen = seenPart(w)) {
            // Measured in the client area, at 96 dpi: Qt scales the whole window at 144 and 192.
            const QRect inClient = seen->translated(w->mapTo(window->client(), QPoint(0, 0)));
            const QRect clear = QRect(QPoint(0, 0), size).adjusted(edgeMargin, edgeMargin, -edgeMargin, -edgeMargin);
            if (!clear.contains(inClient))
                faults << QStringLiteral("%1 stands within %2 px of the window's edge (%3,%4 %5x%6 in %7x%8)")
                              .arg(w->objectName()).arg(edgeMargin)
                              .arg(inClient.x()).arg(inClient.y()).arg(inClient.width()).arg(inClient.height())
                              .arg(size.width()).arg(size.height());
        }
        // A close button with a picture only stands as tall as the text buttons beside it.
        if (isPictureButton(w)) {
            const QRect mine(w->mapTo(window->client(), QPoint(0, 0)), w->size());
            for (QWidget* other : controls) {
                auto* b = qobject_cast<QPushButton*>(other);
                if (!b || b->text().isEmpty() || b->window() != window || !b->isVisibleTo(window))
                    continue;
                const QRect theirs(b->mapTo(window->client(), QPoint(0, 0)), b->size());
                if (theirs.top() <= mine.bottom() && mine.top() <= theirs.bottom() && theirs.height() != mine.height())
                    faults << QStringLiteral("%1 is %2 px tall beside %3, %4 px tall")
                                  .arg(w->objectName()).arg(mine.height()).arg(b->objectName()).arg(theirs.height());
            }
        }
    }
    return faults;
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

// ---------------------------------------------------------------------------------------------
// The look of labels, in every state a window is checked in.

QRect placedBox(const QWidget* w)
{
    if (auto* l = qobject_cast<const Label*>(w))
        return l->placedGeometry();
    return w->geometry();
}

bool shownIn(const QWidget* w, const QWidget* window)
{
    return w->window() == window && w->isVisibleTo(window) && !w->objectName().isEmpty();
}

QString pointSize(double size) { return QString::number(size, 'f', 1); }

// The result labels of one container standing in one column: same left edge and width as placed.
QList<QList<Label*>> resultColumns(const QWidget* window)
{
    QList<QList<Label*>> columns;
    QList<Label*> seen;
    for (Label* l : window->findChildren<Label*>()) {
        if (!l->hasResultLook() || !shownIn(l, window) || seen.contains(l))
            continue;
        QList<Label*> column;
        for (Label* m : l->parentWidget()->findChildren<Label*>(QString(), Qt::FindDirectChildrenOnly))
            if (m->hasResultLook() && shownIn(m, window) && m->placedGeometry().left() == l->placedGeometry().left()
                && m->placedGeometry().width() == l->placedGeometry().width())
                column << m;
        seen << column;
        if (column.size() > 1)
            columns << column;
    }
    return columns;
}

// The room a result still has beside it: to the next control on its rows, to the edge of the box it
// stands on, to its container's edge, keeping 6 px.
int roomLeft(const Label* l, const QList<Label*>& column)
{
    const QRect now = l->geometry();
    int limit = l->parentWidget()->width() - labellayout::edgeMargin;
    for (QWidget* s : l->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (s->isHidden() || column.contains(qobject_cast<Label*>(s)))
            continue;
        const QRect b = placedBox(s);
        const bool rowsMeet = std::min(b.bottom(), now.bottom()) >= std::max(b.top(), now.top());
        if (b.contains(l->placedGeometry()))
            limit = std::min(limit, b.right() + 1 - labellayout::edgeMargin);
        else if (b.left() > now.left() && rowsMeet)
            limit = std::min(limit, b.left() - labellayout::spacing);
    }
    return limit - (now.right() + 1);
}

// One size for a column's results, and no result shrunk while it could still widen.
QStringList columnFaults(const QWidget* window)
{
    QStringList faults;
    for (const QList<Label*>& column : resultColumns(window)) {
        QList<double> sizes;
        bool shrunk = false;
        for (Label* l : column) {
            if (l->text().isEmpty())
                continue;
            const Label::Painted p = l->painted();
            sizes << p.font.pointSizeF();
            shrunk = shrunk || p.fit != Label::Fit::Whole;
            if (l->paintedAlone().fit == Label::Fit::Whole)
                continue;
            if (const int room = roomLeft(l, column); room > 0)
                faults << QStringLiteral("%1 shrinks with %2 px of room beside it").arg(l->objectName()).arg(room);
        }
        if (!shrunk)
            continue;
        const auto [low, high] = std::minmax_element(sizes.begin(), sizes.end());
        if (*high - *low > 0.01)
            faults << QStringLiteral("the column of %1 is painted at %2 to %3 pt")
                          .arg(column.first()->objectName(), pointSize(*low), pointSize(*high));
    }
    return faults;
}

// The label that is a field's caption: the nearest on its row to its left, nothing between them but
// what stands behind both, its text no taller than two fields.
Label* captionOf(QWidget* field, const QWidget* window)
{
    const QRect f = placedBox(field);
    Label* caption = nullptr;
    for (Label* l : field->parentWidget()->findChildren<Label*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (l == field || l->isFitting() || !shownIn(l, window) || l->text().trimmed().isEmpty())
            continue;
        const QRect c = l->placedGeometry();
        const int overlap = std::min(c.bottom(), f.bottom()) - std::max(c.top(), f.top()) + 1;
        if (c.right() - 1 > f.left() || 3 * overlap < std::min(c.height(), f.height()))
            continue;
        if (!caption || c.right() > caption->placedGeometry().right())
            caption = l;
    }
    if (!caption || caption->textRect().height() > 2 * f.height())
        return nullptr;
    const QRect c = caption->placedGeometry();
    const QRect between(QPoint(c.right() + 1, std::max(c.top(), f.top())), QPoint(f.left() - 1, std::min(c.bottom(), f.bottom())));
    if (between.isValid())
        for (QWidget* w : field->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w == caption || w == field || w->isHidden())
                continue;
            const QRect b = placedBox(w);
            if (b.intersects(between) && !(b.contains(c) && b.contains(f)))
                return nullptr;
        }
    return caption;
}

bool isField(const QWidget* w)
{
    if (auto* l = qobject_cast<const Label*>(w))
        return l->hasResultLook();
    return qobject_cast<const QComboBox*>(w) || (qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QComboBox*>(w->parentWidget()));
}

// Each caption's text centred on its field's height, within a pixel.
QStringList levelFaults(const QWidget* window)
{
    QStringList faults;
    for (QWidget* field : window->findChildren<QWidget*>()) {
        if (!isField(field) || !shownIn(field, window))
            continue;
        Label* caption = captionOf(field, window);
        if (!caption)
            continue;
        const qreal text = caption->y() + caption->textRect().center().y();
        const qreal middle = field->y() + field->height() / 2.0;
        if (std::abs(text - middle) > tolerance)
            faults << QStringLiteral("%1 stands %2 px off the middle of %3")
                          .arg(caption->objectName(), QString::number(text - middle, 'f', 1), field->objectName());
    }
    return faults;
}

bool isElidedArticle(QString word)
{
    if (!word.endsWith(QLatin1Char('\'')))
        return false;
    word.chop(1);
    word = word.toUpper();
    return word == QLatin1String("L") || word == QLatin1String("UN") || word.endsWith(QLatin1String("LL"));
}

QStringList wordsOf(const QString& line)
{
    QStringList words;
    for (const QString& token : line.split(QRegularExpression(QStringLiteral("[\\s\\x{2028}]+")), Qt::SkipEmptyParts))
        if (token.contains(QRegularExpression(QStringLiteral("\\w"))))
            words << token;
    return words;
}

// No wrapped caption ends on a lone short word or on punctuation, nor parts an elided article from
// its word, as QTextLayout lays the text out at the label's width and font.
QStringList wrapFaults(const QWidget* window)
{
    QStringList faults;
    for (Label* l : window->findChildren<Label*>()) {
        if (l->window() != window || l->isFitting() || !l->wordWrap() || l->text().trimmed().isEmpty())
            continue;
        QString text = l->shownText();
        text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(text, l->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(l->textArea().width());
            lines << text.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        if (lines.size() < 2)
            continue;
        const QStringList last = wordsOf(lines.last());
        if (last.isEmpty() || (last.size() == 1 && last.first().size() <= 5))
            faults << QStringLiteral("%1 ends on the line \"%2\"").arg(l->objectName(), lines.last().trimmed());
        for (int i = 0; i + 1 < lines.size(); ++i)
            if (const QStringList words = wordsOf(lines.at(i)); !words.isEmpty() && isElidedArticle(words.last()))
                faults << QStringLiteral("%1 parts \"%2\" from its word").arg(l->objectName(), words.last());
    }
    return faults;
}

bool hasRunOfBlanks(const QString& text) { return text.contains(QRegularExpression(QStringLiteral("\\S {2,}\\S"))); }

QStringList wordsIn(const QString& text) { return text.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// Cells standing at the same places, holding every word of their rows.
QStringList alignmentFaults(const QString& name, const QList<QList<qreal>>& starts, const QStringList& texts,
                            const QList<QStringList>& cellTexts)
{
    QStringList faults;
    for (int r = 0; r < texts.size(); ++r) {
        QStringList words;
        for (const QString& cell : cellTexts.at(r))
            words << wordsIn(cell);
        if (words != wordsIn(texts.at(r)))
            faults << QStringLiteral("%1: row %2 is painted as \"%3\"").arg(name).arg(r).arg(words.join(QLatin1Char(' ')));
    }
    // Every column start of a row stands where a column of the fullest row starts.
    QList<qreal> columns;
    for (const QList<qreal>& row : starts)
        if (row.size() > columns.size())
            columns = row;
    for (int r = 0; r < starts.size(); ++r)
        for (qreal x : starts.at(r))
            if (std::none_of(columns.begin(), columns.end(), [x](qreal c) { return std::abs(c - x) < 0.5; }))
                faults << QStringLiteral("%1: a cell of row %2 stands at %3, off every column").arg(name).arg(r).arg(x);
    return faults;
}

int cellCount(const QString& text, const QString& separator)
{
    return int(text.trimmed().split(QRegularExpression(separator), Qt::SkipEmptyParts).size());
}

// Labels stacked one under the other, each showing one line and none a field's caption, whose texts
// are lined up with runs of blanks (rows cut into as many cells at their runs, or at every blank, as a neighbour row; or a
// heading with more cells than the row under it); and combo lists whose items are: painted in
// columns.
QStringList tableFaults(const QWidget* window)
{
    QStringList faults;
    QList<Label*> captions;
    for (QWidget* field : window->findChildren<QWidget*>())
        if (isField(field) && field->window() == window)
            captions << captionOf(field, window);
    QList<Label*> lines;
    for (Label* l : window->findChildren<Label*>())
        if (shownIn(l, window) && !l->isFitting() && !captions.contains(l) && hasRunOfBlanks(l->text())
            && !l->text().contains(QLatin1Char('\n'))
            && (!l->wordWrap() || QFontMetricsF(l->font()).horizontalAdvance(l->text()) <= l->textArea().width()))
            lines << l;
    const QString runs = QStringLiteral(" {2,}"), blanks = QStringLiteral(" +");
    for (Label* l : lines) {
        QList<Label*> stack{l};
        for (Label* m : lines) {
            const QRect a = l->placedGeometry(), b = m->placedGeometry();
            if (m == l || m->parentWidget() != l->parentWidget() || a.left() != b.left()
                || std::max(a.top(), b.top()) - std::min(a.bottom(), b.bottom()) > std::min(a.height(), b.height()))
                continue;
            const bool sameCells = cellCount(l->text(), runs) == cellCount(m->text(), runs)
                                   || cellCount(l->text(), blanks) == cellCount(m->text(), blanks);
            // A heading has more cells than the row under it, which has a row like it under it.
            Label* upper = a.top() < b.top() ? l : m;
            Label* lower = upper == l ? m : l;
            const bool heading = cellCount(upper->text(), runs) > cellCount(lower->text(), runs)
                                 && std::any_of(lines.begin(), lines.end(), [&](Label* o) {
                                        const QRect c = o->placedGeometry(), d = lower->placedGeometry();
                                        return o != upper && o != lower && o->parentWidget() == lower->parentWidget()
                                               && c.left() == d.left() && c.top() > d.top() && c.top() - d.bottom() <= d.height()
                                               && cellCount(o->text(), runs) == cellCount(lower->text(), runs);
                                    });
            if (sameCells || heading)
                stack << m;
        }
        if (stack.size() < 2)
            continue;
        QList<QList<qreal>> starts;
        QStringList texts;
        QList<QStringList> cellTexts;
        for (Label* m : stack) {
            const QList<Label::Cell> cells = m->tableCells();
            if (cells.isEmpty()) {
                faults << QStringLiteral("%1 is a row of a table painted as typed").arg(m->objectName());
                continue;
            }
            QList<qreal> x;
            QStringList t;
            for (const Label::Cell& c : cells) {
                x << c.at.left();
                t << c.text;
                if (c.at.right() > m->textArea().right() + 1)
                    faults << QStringLiteral("%1: \"%2\" stands outside the label").arg(m->objectName(), c.text);
            }
            starts << x;
            texts << m->text();
            cellTexts << t;
        }
        faults << alignmentFaults(l->objectName(), starts, texts, cellTexts);
    }
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        if (items.size() < 2 || !std::all_of(items.begin(), items.end(), hasRunOfBlanks))
            continue;
        auto* columns = qobject_cast<labellayout::ColumnDelegate*>(combo->itemDelegate());
        if (!columns) {
            faults << QStringLiteral("%1: its items are painted as typed").arg(combo->objectName());
            continue;
        }
        QList<QList<qreal>> starts;
        QList<QStringList> cellTexts;
        for (int i = 0; i < items.size(); ++i) {
            QList<qreal> x;
            QStringList t;
            for (const labellayout::Cell& c : columns->cells(i)) {
                x << c.x;
                t << c.text;
            }
            starts << x;
            cellTexts << t;
        }
        faults << alignmentFaults(combo->objectName(), starts, items, cellTexts);
    }
    return faults;
}

QStringList lookFaults(const QWidget* window, const QString& state)
{
    QStringList faults = columnFaults(window) + levelFaults(window) + wrapFaults(window) + tableFaults(window);
    for (QString& f : faults)
        f = state + QStringLiteral(": ") + f;
    return faults;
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
        CalcWindow* window = openAsMenuDoes(form);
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
        }
        faults << edgeFaults(window);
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

    // The same margins once the window has computed from its valid row: the texts it shows only
    // then, beside the results.
    void computedWindowKeepsClearOfTheEdge_data()
    {
        QTest::addColumn<QString>("form");
        for (const QString& form : WindowRegistry::forms())
            QTest::newRow(form.toUtf8().constData()) << form;
    }
    void computedWindowKeepsClearOfTheEdge()
    {
        QFETCH(QString, form);
        const QList<QStringList> row = firstValidRow(QStringLiteral(VELSARINO_SCENARIO_DIR), form);
        if (row.isEmpty())
            QSKIP("no valid row: the window does not compute");
        WindowManager& manager = WindowManager::instance();
        CalcWindow* window = manager.open(form, menuShowing(form).value_or(ShowAs::Modeless), manager.mainWindow());
        settle();
        QVERIFY(window);
        QPointer<CalcWindow> alive(window);
        fillValidRow(window, row);
        const QStringList faults = alive ? edgeFaults(window) : QStringList();
        manager.closeAll();
        freshMainWindow();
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
        CalcWindow* window = openAsMenuDoes(form);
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

    // Labels keep one look in every state the window is checked in: as it opens, filled with its
    // valid row and computed, and after a click on each of its pictures (some windows show their
    // fields only then): one size for a column of results and no shrinking while it could widen,
    // captions level with their fields, no lone short word at the end of a wrapped caption, tables
    // typed with blanks painted in columns.
    void labelsKeepOneLook_data() { windowFitsItsContents_data(); }
    void labelsKeepOneLook()
    {
        QFETCH(QString, form);
        WindowManager& manager = WindowManager::instance();
        QStringList faults;
        if (form == QLatin1String("FRMVELSARINO")) {
            faults << lookFaults(manager.mainWindow(), QStringLiteral("opened"));
        } else {
            const QList<QStringList> row = firstValidRow(QStringLiteral(VELSARINO_SCENARIO_DIR), form);
            auto open = [&] {
                manager.closeAll();
                freshMainWindow();
                CalcWindow* window = manager.open(form, menuShowing(form).value_or(ShowAs::Modeless), manager.mainWindow());
                settle();
                return window;
            };
            CalcWindow* window = open();
            QVERIFY(window);
            faults << lookFaults(window, QStringLiteral("opened"));
            QStringList pictures;
            for (Picture* p : window->findChildren<Picture*>())
                if (shownIn(p, window))
                    pictures << p->objectName();
            fillValidRow(window, row);
            if (manager.find(form))
                faults << lookFaults(window, QStringLiteral("computed"));
            for (const QString& name : pictures) {
                window = open();
                if (auto* picture = window->findChild<Picture*>(name))
                    picture->click();
                settle();
                if (!manager.find(form))
                    continue;
                fillValidRow(window, row);
                if (manager.find(form))
                    faults << lookFaults(window, QStringLiteral("after %1").arg(name));
            }
            freshMainWindow();
        }
        messages->clear();
        faults.removeDuplicates();
        if (!faults.isEmpty())
            QFAIL(qPrintable(faults.join(QStringLiteral("; "))));
    }

    // The results of a column filled with the longest texts the formatters write, one at a time
    // beside short ones and all at once: one size for the column, widened first where there is room.
    void resultColumnsShrinkTogether_data() { windowFitsItsContents_data(); }
    void resultColumnsShrinkTogether()
    {
        QFETCH(QString, form);
        WindowManager& manager = WindowManager::instance();
        CalcWindow* window = openAsMenuDoes(form);
        QVERIFY(window);
        QStringList faults;
        for (const QList<Label*>& column : resultColumns(window)) {
            QStringList before;
            for (Label* l : column)
                before << l->text();
            for (const QString& text : longResults()) {
                for (int i = -1; i < column.size(); ++i) {
                    for (int k = 0; k < column.size(); ++k)
                        column.at(k)->setText(i < 0 || k == i ? text : QStringLiteral("12,5"));
                    for (const QString& f : columnFaults(window))
                        faults << QStringLiteral("with \"%1\" in %2: %3")
                                      .arg(text.left(20), i < 0 ? QStringLiteral("all") : column.at(i)->objectName(), f);
                }
            }
            for (int k = 0; k < column.size(); ++k)
                column.at(k)->setText(before.at(k));
        }
        if (form != QLatin1String("FRMVELSARINO")) {
            window->close();
            settle();
        }
        messages->clear();
        faults.removeDuplicates();
        if (!faults.isEmpty())
            QFAIL(qPrintable(faults.mid(0, 12).join(QStringLiteral("; "))));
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
