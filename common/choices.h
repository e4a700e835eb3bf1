#pragma once
// Which values the user knows, and what the window computes from them: one row per option.
//
// Many calculators let the user say which quantities are known ("VOLT e OHM", "FREQUENZA e
// CAPACITA'") and then relabel their fields and results. The window declares that as one table:
//
//     const ChoiceTable known = {
//         {"INDUTTANZA e CAPACITA'", {{"INDUTTANZA :", " microH"}, {"CAPACITA' :", " pF"}, {"FREQUENZA :", " MHz"}}},
//         {"FREQUENZA e INDUTTANZA", {{"FREQUENZA :", " MHz"}, {"INDUTTANZA :", " microH"}, {"CAPACITA' :", " pF"}}},
//     };
//
// takes its option captions from it (`known[0].option`), shows a row with `showRows` when an option
// is clicked, and picks its formula by the row: `Option1.selected()`, or `shownIn(labels, ...)` where
// the window decides by the captions that stand beside its fields.

#include "controls.h"

#include <QColor>
#include <QString>

#include <initializer_list>
#include <vector>

// One line of the window: its caption and its unit (either may be empty).
struct Quantity {
    QString caption;
    QString unit = QString();
};

struct Choice {
    QString option;              // the option button's caption
    std::vector<Quantity> rows;  // the known values first, then what is computed
    QString note = QString();    // what else the choice shows: a formula, a button's caption
};

class ChoiceTable {
public:
    ChoiceTable(std::initializer_list<Choice> choices) : choices_(choices) {}

    int size() const { return int(choices_.size()); }
    const Choice& operator[](int i) const { return choices_.at(std::size_t(i)); }

    // Writes the captions of choice i into the caption labels, from index `first` on, and the units
    // into the unit labels when there are any.
    void showRows(int i, const ControlArray<Label>& captions, int first = 0) const;
    void showRows(int i, const ControlArray<Label>& captions, const ControlArray<Label>& units, int first = 0) const;

    // The choice whose captions stand in the caption labels now (the known values' rows are
    // compared, as the texts of this table), or -1 when none does.
    int shownIn(const ControlArray<Label>& captions, int knownRows, int first = 0) const;

private:
    std::vector<Choice> choices_;
};

// Gives the chosen option of a group its colour and the others theirs (the usual colour of button
// texts unless the window says otherwise).
void markChosen(const OptionGroup& group, int chosen, const QColor& colour, const QColor& others = QColor());
