#pragma once
// "Salva immagine" of the windows that draw graphs: the graphs as they stand, as a PNG picture of
// the screen or an SVG drawing (by the name's ending; a name without either gets ".png"). Nothing
// happens when the user cancels the save dialog; a file that cannot be written gets a message.

#include <QString>

#include <vector>

class QWidget;

inline const QString imageNotSavedText = QStringLiteral("IMPOSSIBILE SALVARE L'IMMAGINE");

// The visible ones among `graphs` (children of `client`, side by side or one over the other), in
// the rectangle that holds them all. `suggested` is the name the dialog offers, `title` the SVG's.
void saveGraphsImage(QWidget* client, const std::vector<QWidget*>& graphs, const QString& suggested,
                     const QString& title);
