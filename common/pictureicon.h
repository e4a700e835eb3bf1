#pragma once
// Icons drawn from the program's SVG pictures (the exit door of the close buttons, the program's
// own icon). One icon per picture for the whole program, drawn at a size only when a button or the
// desktop first asks for it and kept with the icon: windows that open and close again and again
// reuse the same pixels instead of filling Qt's pixmap cache with copies.

#include <QIcon>
#include <QString>

QIcon pictureIcon(const QString& resource);
