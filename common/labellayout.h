#pragma once
// One look for the labels of every window, whatever each window's own twips say. The window places
// its labels; these rules then move or widen a label as little as each rule needs, and change only
// where and how a text is painted, never the text itself (what a scenario's `expect` and the copy
// text read):
//
// - Results of one column shrink together. The result labels of one container with the same left
//   edge and width are a column: when a text does not fit, the column first widens as one box into
//   the free room beside all its rows, then a result that still does not fit widens alone into the
//   room beside its own row, and what must still shrink is painted at one size for the whole column.
// - A caption stands level with its field. The caption on a field's row, left of it (the nearest
//   label, nothing between them, its text no taller than two fields), has its text centred on the
//   field's height; a field is a text field, a list to choose from or a result box. What is hidden
//   does not count, and the rules run again when the window shows or hides a control.
// - A wrapped caption never leaves a lone short word or punctuation alone on its last line ("mm :",
//   "scala"), nor an elided article at the end of a line ("L'" parted from its word): its box is
//   narrowed just enough for the words to wrap otherwise.
// - Texts lined up with runs of blanks are painted lined up. Labels stacked one under the other
//   whose texts hold runs of blanks (each on one line, none of them a field's caption) are a table
//   typed on the space bar: each row is cut into cells
//   at its runs of blanks (at every blank where only that gives the rows one count) and the cells
//   are painted in columns that stand at the same place in every row, a heading row with more cells
//   than the rows under it keeping each heading over its column. A combo list's items are painted
//   the same way. A text that must wrap begins a new line at each run of six blanks or more, as it
//   did on the page it was typed for; its box grows downwards when it then needs more lines.

#include "labelrules.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>

class Label;
class QComboBox;
class QWidget;

namespace labellayout {

// Results keep this far from the edge of their container and from the control beside them.
constexpr int edgeMargin = 6; // pixels
constexpr int spacing = 6;    // pixels
using labelrules::lineBreakingRun;

// Every label of a container and of the containers inside it; also watches them from then on.
void arrange(QWidget* container);
// A control was placed or moved by its window.
void placed(QWidget* control);
// A label's text or font changed.
void textChanged(Label* label);

// The results painted at one size with this one (itself included).
QList<Label*> resultColumn(const Label* label);
// The free room, in pixels, beside a result's placed box: to the next control on its rows, to the
// edge of the box it stands on or of its container, keeping the margins above.
int roomBeside(const Label* result);

// The line a caption stands level with, or nullptr.
QWidget* fieldOf(const Label* caption);

// Wrapping: the lines of a text at a width, as the label lays them out, and whether they end
// badly (a last line of one short word or of punctuation alone, a line ending in an elided
// article).
QStringList wrappedLines(const QString& text, const QFont& font, qreal width);
bool wrapsBadly(const QStringList& lines);

using labelrules::withLineBreaks;

// The cells of a table row: each cell's text and its left edge from the start of the row.
using labelrules::Cell;
// The table a label is a row of: its cells; empty when it is no row of a table.
QList<Cell> tableRow(const Label* label);
// The columns of rows of text (a combo list's items), each row at its own font; empty when the
// rows hold no table.
QList<QList<Cell>> tableOf(const QStringList& rows, const QList<QFont>& fonts);

// Paints the items of a list whose texts are a table in columns.
class ColumnDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit ColumnDelegate(QComboBox* combo);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The cells of an item as painted, from the left edge of its text.
    QList<Cell> cells(int row) const;

private:
    QComboBox* combo_;
};
// A combo whose items form a table gets the delegate above when they are added.
void watchItems(QComboBox* combo);

} // namespace labellayout
