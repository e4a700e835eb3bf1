#include "choices.h"

void ChoiceTable::showRows(int i, const ControlArray<Label>& captions, int first) const
{
    const Choice& c = (*this)[i];
    for (int row = 0; row < int(c.rows.size()); ++row)
        if (captions.has(first + row))
            captions(first + row)->setText(c.rows[std::size_t(row)].caption);
}

void ChoiceTable::showRows(int i, const ControlArray<Label>& captions, const ControlArray<Label>& units, int first) const
{
    showRows(i, captions, first);
    const Choice& c = (*this)[i];
    for (int row = 0; row < int(c.rows.size()); ++row)
        if (units.has(first + row))
            units(first + row)->setText(c.rows[std::size_t(row)].unit);
}

int ChoiceTable::shownIn(const ControlArray<Label>& captions, int knownRows, int first) const
{
    for (int i = 0; i < size(); ++i) {
        const Choice& c = (*this)[i];
        bool same = true;
        for (int row = 0; row < knownRows && same; ++row)
            same = row < int(c.rows.size()) && captions.has(first + row)
                && captions(first + row)->text() == c.rows[std::size_t(row)].caption;
        if (same)
            return i;
    }
    return -1;
}

void markChosen(const OptionGroup& group, int chosen, const QColor& colour, const QColor& others)
{
    const QColor rest = others.isValid() ? others : systemButtonTextColor();
    for (const auto& [index, option] : group.items())
        setForeColor(option, index == chosen ? colour : rest);
}
