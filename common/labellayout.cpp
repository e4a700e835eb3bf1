#include "labellayout.h"

#include "controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace labellayout {
namespace {

// ---------------------------------------------------------------------------------------------
// What the rules look at

bool onScreen(const QWidget* w) { return w->window()->isVisible(); }

// Where a control stands as its window placed it.
QRect placedBox(const QWidget* w)
{
    if (auto* l = qobject_cast<const Label*>(w))
        return l->placedGeometry();
    return w->geometry();
}

bool isField(const QWidget* w)
{
    if (qobject_cast<const QComboBox*>(w))
        return true;
    if (qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<const QComboBox*>(w->parentWidget());
    auto* l = qobject_cast<const Label*>(w);
    return l && l->hasResultLook();
}

int verticalOverlap(const QRect& a, const QRect& b)
{
    return std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
}

// The controls of a container, without the list findChildren would build: the rules run at every
// change of a result.
template <typename Control, typename Visit> void forEachIn(const QWidget* container, Visit visit)
{
    if (!container)
        return;
    for (QObject* o : container->children())
        if (auto* c = qobject_cast<Control*>(o))
            visit(c);
}

void setBox(Label* l, const QRect& box)
{
    if (l->geometry() != box)
        l->setGeometry(box);
}

// ---------------------------------------------------------------------------------------------
// Results of one column

// The width a result needs at its own font: none beyond its placed box when its text fits there,
// else the text's with as much room after it as before.
int neededWidth(const Label* l)
{
    if (l->text().isEmpty())
        return 0;
    const int padding = l->width() - l->textArea().width();
    const QFontMetrics fm(l->font());
    const int flags = l->textFlags() & ~Qt::TextWordWrap;
    const int text = fm.boundingRect(QRect(0, 0, 100000, 100000), flags, l->text()).width();
    if (padding + text - 1 <= l->placedGeometry().width())
        return 0;
    return padding + text + std::max(l->indent(), 0);
}

int roomBeside(const Label* result, const QList<Label*>& column)
{
    const QRect p = result->placedGeometry();
    QWidget* parent = result->parentWidget();
    if (!parent)
        return 0;
    int limit = parent->width() - edgeMargin;
    forEachIn<QWidget>(parent, [&](QWidget* s) {
        if (s->isHidden() || s == result)
            return;
        const QRect b = placedBox(s);
        if (b.contains(p))
            limit = std::min(limit, b.right() + 1 - edgeMargin); // the box it stands on
        else if (b.left() > p.left() && verticalOverlap(b, p) > 0 && !column.contains(qobject_cast<Label*>(s)))
            limit = std::min(limit, b.left() - spacing);
    });
    return std::max(limit - (p.right() + 1), 0);
}

void arrangeColumn(Label* label)
{
    const QList<Label*> column = resultColumn(label);
    const int placed = label->placedGeometry().width();
    // The column widens as one box as far as the room of all its rows and its longest text go; a
    // result that still does not fit then widens alone into the room of its own row.
    QList<int> needed, room;
    for (Label* m : column) {
        needed << neededWidth(m);
        room << (needed.last() > placed ? roomBeside(m, column) : 0);
    }
    const int most = *std::max_element(needed.begin(), needed.end());
    int together = placed;
    if (most > placed) {
        int shared = INT_MAX;
        for (Label* m : column)
            shared = std::min(shared, roomBeside(m, column));
        together = std::min(most, placed + shared);
    }
    for (int i = 0; i < column.size(); ++i) {
        Label* m = column.at(i);
        const int width = needed.at(i) > together ? std::min(needed.at(i), placed + room.at(i)) : together;
        const QRect box(m->placedGeometry().topLeft(), QSize(std::max(width, together), m->placedGeometry().height()));
        if (m->geometry() != box)
            m->setGeometry(box);
        else if (m != label)
            m->update(); // the column's size may follow this text
    }
}

// ---------------------------------------------------------------------------------------------
// Captions: wrapping, then level with the field

bool isElidedArticle(QString word)
{
    if (!word.endsWith(QLatin1Char('\'')) && !word.endsWith(QChar(0x2019)))
        return false;
    word.chop(1);
    word = word.toUpper();
    return word == QLatin1String("L") || word == QLatin1String("UN") || word == QLatin1String("D")
           || word == QLatin1String("QUEST") || word == QLatin1String("NESSUN") || word.endsWith(QLatin1String("LL"));
}

QStringList wordsOf(const QString& line)
{
    QStringList words;
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{2028}]+"));
    for (const QString& token : line.split(blanks, Qt::SkipEmptyParts))
        if (std::any_of(token.begin(), token.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            words << token;
    return words;
}

int blockHeight(const QString& text, const QFont& font, int width)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | Qt::AlignLeft, text).height();
}

// The box of a wrapped caption narrowed, as little as it takes, so that its words wrap well; taller
// by the lines it then needs when its own height is too short for them.
QRect wrappedWell(const Label* l, const QRect& placed)
{
    const QString text = l->shownText();
    const QFont font = l->font();
    const int areaWidth = placed.width() - (l->width() - l->textArea().width());
    const int areaHeight = placed.height() - (l->height() - l->textArea().height());
    if (areaWidth <= 0 || (!text.contains(QLatin1Char('\n')) && QFontMetricsF(font).horizontalAdvance(text) <= areaWidth))
        return placed; // one line: nothing wraps

    // The answer for each text, font and box, found once: narrower by, taller by.
    static QHash<QString, QSize> known;
    const QString key = text + QChar(0x1F) + font.key() + QChar(0x1F) + QString::number(areaWidth) + QLatin1Char('x')
                        + QString::number(areaHeight);
    auto it = known.find(key);
    if (it == known.end()) {
        QSize change(0, 0);
        bool found = !wrapsBadly(wrappedLines(text, font, areaWidth));
        for (const bool mayGrow : {false, true}) {
            for (int w = areaWidth - 1; w >= areaWidth / 2 && !found; --w) {
                const int height = blockHeight(text, font, w);
                if ((mayGrow || height <= areaHeight + 1) && !wrapsBadly(wrappedLines(text, font, w))) {
                    change = QSize(areaWidth - w, std::max(0, height - areaHeight));
                    found = true;
                }
            }
            if (found)
                break;
        }
        it = known.insert(key, change);
    }
    return QRect(placed.topLeft(), QSize(placed.width() - it->width(), placed.height() + it->height()));
}

void arrangeCaption(Label* l)
{
    const QRect placed = l->placedGeometry();
    const bool hasText = !l->text().trimmed().isEmpty();
    QRect box = hasText && l->wordWrap() ? wrappedWell(l, placed) : placed;
    setBox(l, box);
    if (hasText && l->wordWrap() && l->shownText() != l->text()) {
        // The lines begun at long runs of blanks: the box grows downwards to hold them.
        const int needed = l->heightForWidth(box.width());
        if (needed > box.height()) {
            box.setHeight(needed);
            setBox(l, box);
        }
    }
    if (!hasText)
        return;
    if (QWidget* field = fieldOf(l)) {
        const QRect f = field->geometry();
        const qreal fieldCentre = f.top() + f.height() / 2.0;
        const qreal textCentre = box.top() + l->textRect().center().y();
        box.translate(0, int(std::lround(fieldCentre - textCentre)));
        setBox(l, box);
    }
}

void arrangeChildren(QWidget* parent)
{
    QList<const Label*> done;
    for (Label* l : parent->findChildren<Label*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (l->hasResultLook()) {
            if (done.contains(l))
                continue;
            const QList<Label*> column = resultColumn(l);
            for (const Label* m : column)
                done << m;
            arrangeColumn(l);
        } else if (!l->isFitting()) {
            arrangeCaption(l);
        }
    }
}

// Controls shown or hidden by their window change the columns and what stands between a caption
// and its field.
class Watcher : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) {
            auto* w = static_cast<QWidget*>(o);
            if (w->parentWidget() && onScreen(w))
                arrangeChildren(w->parentWidget());
        }
        return false;
    }
};

Watcher& watcher()
{
    static Watcher w;
    return w;
}

// ---------------------------------------------------------------------------------------------
// Tables typed with blanks

const QRegularExpression& runOfBlanks()
{
    static const QRegularExpression run(QStringLiteral("\\S {2,}\\S"));
    return run;
}

bool hasRun(const QString& text)
{
    return text.contains(QLatin1String("  ")) && !text.contains(QLatin1Char('\n')) && runOfBlanks().match(text).hasMatch();
}

// A label whose text stands on one line in its box.
bool oneLine(const Label* l)
{
    return !l->wordWrap() || QFontMetricsF(l->font()).horizontalAdvance(l->text()) <= l->textArea().width();
}

struct Piece {
    QString text;
    int start;
};

// A row cut into cells at each run of at least minRun blanks.
QList<Piece> cut(const QString& row, int minRun)
{
    QList<Piece> pieces;
    const int n = int(row.size());
    int i = 0;
    while (i < n) {
        while (i < n && row.at(i) == QLatin1Char(' '))
            ++i;
        if (i >= n)
            break;
        const int start = i;
        int end = i;
        while (i < n) {
            if (row.at(i) != QLatin1Char(' ')) {
                end = ++i;
                continue;
            }
            int j = i;
            while (j < n && row.at(j) == QLatin1Char(' '))
                ++j;
            i = j;
            if (j - end >= minRun || j >= n)
                break;
        }
        pieces.push_back({row.mid(start, end - start), start});
    }
    return pieces;
}

struct TableShape {
    int minRun = 0;
    int first = -1; // the first row, a heading when it has more cells than the rest
    int last = -1;
    bool heading = false;
    int rows() const { return last - first + 1; }
};

// The table that row i belongs to, with cells cut at runs of minRun blanks, if any.
TableShape shapeAround(const QStringList& rows, int i, int minRun)
{
    QList<int> counts;
    for (const QString& r : rows)
        counts << int(cut(r, minRun).size());
    auto body = [&](int row) {
        TableShape s{minRun, row, row, false};
        if (counts.at(row) < 2)
            return TableShape{};
        while (s.first > 0 && counts.at(s.first - 1) == counts.at(row))
            --s.first;
        while (s.last + 1 < rows.size() && counts.at(s.last + 1) == counts.at(row))
            ++s.last;
        if (s.first > 0 && counts.at(s.first - 1) > counts.at(row)) {
            --s.first;
            s.heading = true;
        }
        return s.rows() >= 2 ? s : TableShape{};
    };
    TableShape s = body(i);
    if (s.first < 0 && i + 1 < rows.size()) {
        // Row i may be the heading of the rows under it.
        const TableShape below = body(i + 1);
        if (below.first == i)
            s = below;
    }
    return s;
}

TableShape bestShape(const QStringList& rows, int i)
{
    const TableShape byRuns = shapeAround(rows, i, 2);
    const TableShape byBlanks = shapeAround(rows, i, 1);
    if (byBlanks.first >= 0 && (byRuns.first < 0 || byBlanks.rows() > byRuns.rows()))
        return byBlanks;
    return byRuns;
}

// The cells of the rows of a table shape, in columns.
QList<QList<Cell>> layOut(const QStringList& rows, const QList<QFont>& fonts, const TableShape& shape)
{
    struct Natural {
        QString text;
        qreal x;
        qreal width;
    };
    QList<QList<Natural>> table;
    qreal gap = 0;
    for (int r = shape.first; r <= shape.last; ++r) {
        const QFontMetricsF fm(fonts.at(r));
        // Two blanks between columns typed as such; four where every blank cut a cell, so that
        // the columns still read as columns.
        gap = std::max(gap, fm.horizontalAdvance(QString(shape.minRun > 1 ? 2 : 4, QLatin1Char(' '))));
        QList<Natural> row;
        for (const Piece& p : cut(rows.at(r), shape.minRun))
            row.push_back({p.text, fm.horizontalAdvance(rows.at(r).left(p.start)), fm.horizontalAdvance(p.text)});
        table.push_back(row);
    }
    const int bodyStart = shape.heading ? 1 : 0;
    const int columns = int(table.at(bodyStart).size());
    if (shape.heading) {
        // Each heading stands over the column it is nearest to, counted in characters as it was
        // typed; headings over one column join.
        QList<int> typedAt(columns, 0);
        for (int r = shape.first + 1; r <= shape.last; ++r) {
            const QList<Piece> cells = cut(rows.at(r), shape.minRun);
            for (int k = 0; k < columns; ++k)
                typedAt[k] = std::max(typedAt[k], int(cells.at(k).start));
        }
        const QString& text = rows.at(shape.first);
        const QFontMetricsF fm(fonts.at(shape.first));
        const QList<Piece> pieces = cut(text, shape.minRun);
        QList<Natural> heading(columns, Natural{QString(), 0, 0});
        QList<int> firstPiece(columns, -1), lastPiece(columns, -1);
        int column = 0;
        for (int p = 0; p < pieces.size(); ++p) {
            const int at = pieces.at(p).start;
            while (column + 1 < columns && std::abs(typedAt.at(column + 1) - at) < std::abs(typedAt.at(column) - at))
                ++column;
            if (firstPiece.at(column) < 0)
                firstPiece[column] = p;
            lastPiece[column] = p;
        }
        for (int k = 0; k < columns; ++k) {
            if (firstPiece.at(k) < 0)
                continue;
            const Piece& a = pieces.at(firstPiece.at(k));
            const Piece& b = pieces.at(lastPiece.at(k));
            const QString joined = text.mid(a.start, b.start + b.text.size() - a.start);
            heading[k] = {joined, fm.horizontalAdvance(text.left(a.start)), fm.horizontalAdvance(joined)};
        }
        table[0] = heading;
    }
    // A column stands where its cells were typed, the furthest of them, and clear of the column
    // before it. Cells cut at every blank were typed with no columns in mind past the first run of
    // blanks: from the third column on they stand one (wider) gap after the column before.
    QList<qreal> x(columns, 0);
    for (int k = 0; k < columns; ++k) {
        qreal at = 0;
        if (shape.minRun > 1 || k < 2)
            for (const QList<Natural>& row : table)
                at = std::max(at, row.at(k).text.isEmpty() ? 0 : row.at(k).x);
        if (k > 0) {
            qreal widest = 0;
            for (const QList<Natural>& row : table)
                widest = std::max(widest, row.at(k - 1).width);
            at = std::max(at, x.at(k - 1) + widest + gap);
        }
        x[k] = at;
    }
    QList<QList<Cell>> out;
    for (const QList<Natural>& row : table) {
        QList<Cell> cells;
        for (int k = 0; k < columns; ++k)
            if (!row.at(k).text.isEmpty())
                cells.push_back({row.at(k).text, x.at(k), row.at(k).width});
        out.push_back(cells);
    }
    return out;
}

// Labels of one container that stand one under the other at the same left edge, their texts
// holding runs of blanks: the rows a label's table is made of, top to bottom.
QList<const Label*> stackedRows(const Label* label)
{
    QList<const Label*> rows;
    // A caption of a field is no row of a table, whatever blanks it holds.
    if (label->isFitting() || !hasRun(label->text()) || !oneLine(label) || !label->parentWidget() || fieldOf(label))
        return rows;
    const int left = label->placedGeometry().left();
    QList<const Label*> candidates;
    for (const Label* l : label->parentWidget()->findChildren<Label*>(QString(), Qt::FindDirectChildrenOnly))
        if (!l->isFitting() && !l->isHidden() && hasRun(l->text()) && oneLine(l)
            && std::abs(l->placedGeometry().left() - left) <= 1 && !fieldOf(l))
            candidates << l;
    std::sort(candidates.begin(), candidates.end(),
              [](const Label* a, const Label* b) { return a->placedGeometry().top() < b->placedGeometry().top(); });
    // Rows follow each other with less than a row's height between them.
    QList<const Label*> chain;
    for (const Label* l : candidates) {
        if (!chain.isEmpty()) {
            const QRect above = chain.last()->placedGeometry();
            if (l->placedGeometry().top() - above.bottom() > above.height()) {
                if (chain.contains(label))
                    break;
                chain.clear();
            }
        }
        chain << l;
    }
    return chain.contains(label) ? chain : QList<const Label*>();
}

} // namespace

// ---------------------------------------------------------------------------------------------

void arrange(QWidget* container)
{
    QList<QWidget*> all = container->findChildren<QWidget*>();
    all.prepend(container);
    for (QWidget* w : all) {
        w->installEventFilter(&watcher());
        if (w->findChild<Label*>(QString(), Qt::FindDirectChildrenOnly))
            arrangeChildren(w);
    }
}

void placed(QWidget* control)
{
    if (!control->parentWidget() || !onScreen(control))
        return;
    // A label moved by its window is arranged again itself; any other control may be a field or
    // stand between a caption and its field.
    if (auto* label = qobject_cast<Label*>(control))
        textChanged(label);
    else
        arrangeChildren(control->parentWidget());
}

void textChanged(Label* label)
{
    if (!label->parentWidget() || !onScreen(label))
        return;
    if (label->hasResultLook()) {
        arrangeColumn(label);
        return;
    }
    if (label->isFitting())
        return;
    arrangeCaption(label);
    // The rows of a table are painted in the columns of all of them.
    const int left = label->placedGeometry().left();
    for (Label* l : label->parentWidget()->findChildren<Label*>(QString(), Qt::FindDirectChildrenOnly))
        if (l != label && !l->isFitting() && l->placedGeometry().left() == left)
            l->update();
}

QList<Label*> resultColumn(const Label* label)
{
    QList<Label*> column;
    if (!label->hasResultLook() || label->isHidden() || !label->parentWidget()) {
        column << const_cast<Label*>(label);
        return column;
    }
    const QRect placed = label->placedGeometry();
    forEachIn<Label>(label->parentWidget(), [&](Label* l) {
        if (l->hasResultLook() && !l->isHidden() && l->placedGeometry().left() == placed.left()
            && l->placedGeometry().width() == placed.width())
            column << l;
    });
    return column;
}

int roomBeside(const Label* result) { return roomBeside(result, resultColumn(result)); }

QWidget* fieldOf(const Label* caption)
{
    if (caption->isFitting() || caption->hasResultLook() || !caption->parentWidget())
        return nullptr;
    const QRect c = caption->placedGeometry();
    const QList<QWidget*> siblings = caption->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QWidget* field = nullptr;
    QRect f;
    for (QWidget* w : siblings) {
        if (w == caption || w->isHidden() || !isField(w))
            continue;
        const QRect b = placedBox(w);
        if (b.left() < c.right() - 1 || 3 * verticalOverlap(b, c) < std::min(b.height(), c.height()))
            continue;
        if (!field || b.left() < f.left()) {
            field = w;
            f = b;
        }
    }
    if (!field)
        return nullptr;
    // No other caption stands nearer the field on its row.
    for (QWidget* w : siblings) {
        auto* other = qobject_cast<Label*>(w);
        if (!other || other == caption || other->isHidden() || other->isFitting() || other->text().trimmed().isEmpty())
            continue;
        const QRect o = other->placedGeometry();
        if (o.right() > c.right() && o.right() - 1 <= f.left() && 3 * verticalOverlap(o, f) >= std::min(o.height(), f.height()))
            return nullptr;
    }
    // Nothing stands between them but what stands behind both.
    const QRect between(QPoint(c.right() + 1, std::max(c.top(), f.top())), QPoint(f.left() - 1, std::min(c.bottom(), f.bottom())));
    if (between.isValid())
        for (QWidget* w : siblings) {
            if (w == caption || w == field || w->isHidden())
                continue;
            const QRect b = placedBox(w);
            if (b.intersects(between) && !(b.contains(c) && b.contains(f)))
                return nullptr;
        }
    // A caption is a line or two: a paragraph beside a field is no caption.
    return caption->textRect().height() > 2 * f.height() ? nullptr : field;
}

QStringList wrappedLines(const QString& text, const QFont& font, qreal width)
{
    QString t = text;
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(t, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << t.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

bool wrapsBadly(const QStringList& lines)
{
    if (lines.size() < 2)
        return false;
    const QStringList last = wordsOf(lines.last());
    if (last.isEmpty() || (last.size() == 1 && last.first().size() <= 5))
        return true;
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QStringList words = wordsOf(lines.at(i));
        if (!words.isEmpty() && isElidedArticle(words.last()))
            return true;
    }
    return false;
}

QList<Cell> tableRow(const Label* label)
{
    if (!hasRun(label->text()))
        return {};
    const QList<const Label*> stack = stackedRows(label);
    if (stack.size() < 2)
        return {};
    QStringList rows;
    QList<QFont> fonts;
    for (const Label* l : stack) {
        rows << l->text();
        fonts << l->font();
    }
    const int i = int(stack.indexOf(label));
    const TableShape shape = bestShape(rows, i);
    if (shape.first < 0)
        return {};
    const QList<QList<Cell>> table = layOut(rows, fonts, shape);
    // A table wider than its rows is no table: it is painted as typed.
    for (int r = shape.first; r <= shape.last; ++r) {
        const QList<Cell>& cells = table.at(r - shape.first);
        if (!cells.isEmpty() && cells.last().x + cells.last().width > stack.at(r)->textArea().width() + 1)
            return {};
    }
    return table.at(i - shape.first);
}

QList<QList<Cell>> tableOf(const QStringList& rows, const QList<QFont>& fonts)
{
    if (rows.size() < 2 || !std::all_of(rows.begin(), rows.end(), [](const QString& r) { return hasRun(r); }))
        return {};
    const TableShape shape = bestShape(rows, 0);
    if (shape.first != 0 || shape.last != rows.size() - 1)
        return {};
    return layOut(rows, fonts, shape);
}

// ---------------------------------------------------------------------------------------------
// Lists

ColumnDelegate::ColumnDelegate(QComboBox* combo) : QStyledItemDelegate(combo), combo_(combo) {}

QList<Cell> ColumnDelegate::cells(int row) const
{
    QStringList rows;
    for (int i = 0; i < combo_->count(); ++i)
        rows << combo_->itemText(i);
    const QList<QList<Cell>> table = tableOf(rows, QList<QFont>(rows.size(), combo_->font()));
    return row >= 0 && row < table.size() ? table.at(row) : QList<Cell>();
}

void ColumnDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QList<Cell> row = cells(index.row());
    if (row.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    painter->save();
    painter->setFont(opt.font);
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    for (const Cell& c : row)
        painter->drawText(QRectF(textRect.left() + margin + c.x, textRect.top(), c.width + 2, textRect.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, c.text);
    painter->restore();
}

QSize ColumnDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QList<Cell> row = cells(index.row());
    if (!row.isEmpty()) {
        const QFontMetrics fm(option.font);
        size.setWidth(std::max(size.width(), int(std::ceil(row.last().x + row.last().width)) + 2 * fm.averageCharWidth()));
    }
    return size;
}

void watchItems(QComboBox* combo)
{
    QObject::connect(combo->model(), &QAbstractItemModel::rowsInserted, combo,
                     [combo](const QModelIndex&, int first, int last) {
                         if (qobject_cast<ColumnDelegate*>(combo->itemDelegate()))
                             return;
                         bool table = false;
                         for (int i = first; i <= last && !table; ++i)
                             table = hasRun(combo->itemText(i));
                         if (!table)
                             return;
                         QStringList rows;
                         for (int i = 0; i < combo->count(); ++i)
                             rows << combo->itemText(i);
                         if (!tableOf(rows, QList<QFont>(rows.size(), combo->font())).isEmpty())
                             combo->setItemDelegate(new ColumnDelegate(combo));
                     });
}

// The controls reach these rules through their hooks.
const bool installed = (labelrules::install({placed, textChanged, tableRow, watchItems}), true);

} // namespace labellayout
