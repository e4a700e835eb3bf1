#include "sortedlist.h"

#include <QComboBox>

namespace {
// The text as the order reads it: letters in one case, digits and blanks kept, punctuation left out.
QString orderKey(const QString& text)
{
    QString key;
    key.reserve(text.size());
    for (QChar c : text)
        if (c.isLetterOrNumber() || c.isSpace())
            key += c.toCaseFolded();
    return key;
}
} // namespace

bool listsBefore(const QString& a, const QString& b)
{
    const int byKey = QString::compare(orderKey(a), orderKey(b), Qt::CaseSensitive);
    if (byKey != 0)
        return byKey < 0;
    const int byText = QString::compare(a, b, Qt::CaseInsensitive);
    if (byText != 0)
        return byText < 0;
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

void addSorted(QComboBox* list, const QString& item)
{
    int at = list->count();
    while (at > 0 && listsBefore(item, list->itemText(at - 1)))
        --at;
    list->insertItem(at, item);
}

void readingList(QComboBox* list)
{
    list->setToolTip(QStringLiteral("clicca sulla freccia"));
    list->setCompleter(nullptr);
}
