#pragma once
// Finding a calculator by typing: the search field at the right end of the main window's menu bar
// and the list of entries that drops under it.

#include "menutree.h"

#include <QString>

#include <vector>

class CalcWindow;

struct SearchHit {
    QString path;            // the menu path, captions joined by " > " as the menus show them
    const MenuEntry* entry;
};

// Lower case, accents and apostrophes' look-alikes left out: "Capacità" and "CAPACITA" read alike.
QString foldForSearch(const QString& text);

// What a folded typed word is looked for as: a word of five letters or more loses its last vowel, so
// that "magnetico" finds "magnetica" and "dipolo" finds "Dipoli".
QString searchStem(const QString& folded);

// Every entry, in menu order, whose captions (with the menus above it) and keywords hold each typed
// word, or its stem; none for an empty text.
std::vector<SearchHit> searchMenu(const QString& typed);

// Puts the search field `txtcerca` and its list `lstcerca` on the main window, with Ctrl+F.
void addMenuSearch(CalcWindow* mainWindow);
