#pragma once
// Where the user saves a file: the system's save dialog, replaceable so that tests and the
// robustness sweep never wait for a dialog.

#include <QString>

#include <functional>

class QWidget;

using SaveFileChooser = std::function<QString(QWidget* parent, const QString& suggested, const QString& filter)>;

// The file the user chose, or an empty text when they cancelled.
QString chooseSaveFile(QWidget* parent, const QString& suggested, const QString& filter);
// Replaces the chooser (an empty one restores the system dialog); returns the old one.
SaveFileChooser setSaveFileChooser(SaveFileChooser chooser);
