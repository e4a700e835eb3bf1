#pragma once
// What a window shows, as plain text for the clipboard: its title on the first line, then its
// visible texts in reading order, one line per row of controls.

#include <QString>

class QWidget;

// Controls whose vertical extents overlap make one row, their texts joined by a tab from left to
// right. Captions, filled fields, the chosen option of each group, the chosen list or combo item and
// every result in full; buttons, pictures and long explanatory paragraphs are left out. Every line
// ends with a line feed.
QString dataAndResults(const QWidget* window, const QWidget* client);

inline const QString copyDataAndResultsCaption = QStringLiteral("Copia dati e risultati");
