#pragma once
// Where the user saves a file, or which file they open: the system's dialogs, replaceable so that
// tests and the robustness sweep never wait for a dialog.

#include <QString>

#include <functional>

class QWidget;

using SaveFileChooser = std::function<QString(QWidget* parent, const QString& suggested, const QString& filter)>;

// The file the user chose, or an empty text when they cancelled.
QString chooseSaveFile(QWidget* parent, const QString& suggested, const QString& filter);
// Replaces the chooser (an empty one restores the system dialog); returns the old one.
SaveFileChooser setSaveFileChooser(SaveFileChooser chooser);

using OpenFileChooser = std::function<QString(QWidget* parent, const QString& filter)>;

// The file the user chose to open, or an empty text when they cancelled.
QString chooseOpenFile(QWidget* parent, const QString& filter);
// Replaces the chooser (an empty one restores the system dialog); returns the old one.
OpenFileChooser setOpenFileChooser(OpenFileChooser chooser);
