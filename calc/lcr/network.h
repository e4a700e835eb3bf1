#pragma once
// Circuit sketches of the impedance windows: two to four parts between an input pair of terminals,
// in one chain (series) or in branches side by side (parallel), each part with its letter beside it.

#include "common/controls.h"

#include <QString>

#include <initializer_list>
#include <vector>

class QPainter;

namespace network {

enum class Kind { R, L, C };

struct Part {
    Kind kind;
    QString name; // the letter written above the part; empty where a label of the window stands instead
};

using Branch = std::vector<Part>;

// Height of a sketch with the given number of branches, in twips.
int heightFor(int branches);

// Paints the branches between two terminals across a box of the given width: one branch is a plain
// chain from terminal to terminal, more branches stand one under the other between two bus wires.
void paint(QPainter& p, int width, const std::vector<Branch>& branches);

// Where the letter of a part is written (the box above it), to put a window's own label there.
Twips letterBox(int width, const std::vector<Branch>& branches, int branch, int part);

// Any part between two points on a horizontal or vertical line.
void drawPart(QPainter& p, Kind kind, QPointF a, QPointF b);

} // namespace network
