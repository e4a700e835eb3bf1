#pragma once
// Lists to read, and lists that keep their items in alphabetical order whatever the order they are
// added in, as the glossary and the material lists do.
//
// The order reads the text as a dictionary does: capitals and small letters alike, and the
// punctuation of an abbreviation ("A/D", "n.c.", "R.M.S") left out, so that "n.c." stands beside
// "NC" and "A/D" among the words beginning with AD. Texts that differ only in punctuation or case
// then follow the order of their characters.

#include <QString>

class QComboBox;

// True when a comes before b in the list.
bool listsBefore(const QString& a, const QString& b);
// A drop-down list the user only reads: its tooltip says how to open it, and what the user types
// into its text stays as typed, never completed from the list.
void readingList(QComboBox* list);
// Adds an item where the order puts it, after the items that sort equal to it.
void addSorted(QComboBox* list, const QString& item);
