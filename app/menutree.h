#pragma once
// The menu tree of the main window: every calculator of the program is one entry of it.

#include "common/calcwindow.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QMenuBar;

struct TopMenu {
    const char* caption;
    const char* control;
};

struct MenuEntry {
    const char* topControl; // the top-level menu it stands in
    const char* submenus;   // nested submenu captions, " > " between them; empty for a direct entry
    const char* caption;
    const char* control;    // the objectName of the entry
    const char* form;       // the window it opens
    ShowAs shown;
    const char* keywords = ""; // words users type for it that its captions lack ("SWR", "coax")
};

const std::vector<TopMenu>& topMenus();
const std::vector<MenuEntry>& menuEntries();
// The top-level entry without submenu, "Leggimi".
const MenuEntry& readmeEntry();

// How the menu shows a form (the first entry that opens it); none for a form no entry opens.
std::optional<ShowAs> menuShowing(const QString& form);

// Builds the menu bar as the main window first shows it: the top-level menus, still empty, and
// "Leggimi". Entries whose window is registered open it, the others stay disabled with the tooltip
// "non ancora disponibile".
void buildMenuBar(QMenuBar* bar, QWidget* mainWindow);

// Puts every entry into the menus, once; later calls do nothing. The main window calls it right
// after its first paint, a menu about to open calls it, and so does whatever reaches the entries
// before that: the search, the scenario runner, a test.
void fillMenus(QMenuBar* bar);

// The captions from the top menu down to the entry, as the menus show them.
QStringList menuPath(const MenuEntry& e);

inline const QString notYetAvailable = QStringLiteral("non ancora disponibile");
