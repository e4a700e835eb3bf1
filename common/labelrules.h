#pragma once
// What a label asks of the rules that arrange the labels of a window (common/labellayout.h) without
// the controls depending on those rules: the rules hook themselves in here when the program
// starts. Where they are not linked in, a label stays where its window put it and is painted as
// typed.

#include <QList>
#include <QString>

class Label;
class QComboBox;
class QWidget;

namespace labelrules {

// The run of blanks in a wrapped text that begins a new line.
constexpr int lineBreakingRun = 6;
// A text with each long run of blanks turned into a line break.
QString withLineBreaks(const QString& text);

// A cell of a table row: its text and its left edge from the start of the row.
struct Cell {
    QString text;
    qreal x = 0;
    qreal width = 0;
};

struct Hooks {
    void (*placed)(QWidget* control) = nullptr;
    void (*textChanged)(Label* label) = nullptr;
    QList<Cell> (*tableRow)(const Label* label) = nullptr;
    void (*watchItems)(QComboBox* combo) = nullptr;
};
// The rules, once, at start.
void install(const Hooks& hooks);

// A control was placed or moved by its window.
void placed(QWidget* control);
// A label's text or font changed.
void textChanged(Label* label);
// The table a label is a row of: its cells; empty when it is no row of a table.
QList<Cell> tableRow(const Label* label);
// A combo whose items may form a table.
void watchItems(QComboBox* combo);

} // namespace labelrules
