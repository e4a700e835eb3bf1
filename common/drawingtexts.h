#pragma once
// What each drawing of the windows shows, in a few Italian words, for the screen reader: the
// drawings have no text of their own to read. The values written on a drawing are read apart, as
// the results are.

#include <QString>

// The words for the drawing `drawing` of the window `form`; empty for a drawing not in the table.
QString drawingText(const QString& form, const QString& drawing);
