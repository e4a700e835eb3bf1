#include "network.h"

#include "common/schematic.h"

#include <QPainter>

#include <algorithm>

namespace network {
namespace {
constexpr double terminalInset = 150;
constexpr double busInset = 600;
constexpr double rowHeight = 720;
constexpr double topSpace = 420; // room for the letters above the first row

double rowY(int branches, int row)
{
    if (branches <= 1)
        return topSpace + 180;
    return topSpace + 120 + row * rowHeight;
}

// The stretch of wire a branch runs along, and the span of each part inside it.
struct Span {
    double from;
    double to;
};

Span branchSpan(int width, int branches)
{
    if (branches <= 1)
        return {terminalInset, width - terminalInset};
    return {busInset, width - busInset};
}

Span partSpan(Span branch, int count, int index)
{
    const double step = (branch.to - branch.from) / count;
    const double margin = step > 1000 ? (step - 800) / 2 : 100;
    return {branch.from + step * index + margin, branch.from + step * (index + 1) - margin};
}
} // namespace

int heightFor(int branches)
{
    if (branches <= 1)
        return int(topSpace + 180 + 300);
    return int(topSpace + 120 + (branches - 1) * rowHeight + 300);
}

void drawPart(QPainter& p, Kind kind, QPointF a, QPointF b)
{
    switch (kind) {
    case Kind::R: schematic::resistor(p, a, b); break;
    case Kind::L: schematic::inductor(p, a, b); break;
    case Kind::C: schematic::capacitor(p, a, b); break;
    }
}

Twips letterBox(int width, const std::vector<Branch>& branches, int branch, int part)
{
    const int n = int(branches.size());
    const Span whole = branchSpan(width, n);
    const int count = int(branches[branch].size());
    const Span s = partSpan(whole, count, part);
    const double middle = (s.from + s.to) / 2;
    const double room = std::min((whole.to - whole.from) / count - 60, 2400.0);
    const double y = rowY(n, branch);
    return {int(middle - room / 2), int(y - 450), int(room), 255};
}

void paint(QPainter& p, int width, const std::vector<Branch>& branches)
{
    schematic::begin(p);
    const int n = int(branches.size());
    const double middle = n <= 1 ? rowY(1, 0) : (rowY(n, 0) + rowY(n, n - 1)) / 2;
    const QPointF in(terminalInset, middle);
    const QPointF out(width - terminalInset, middle);
    const Span span = branchSpan(width, n);
    if (n > 1) {
        schematic::wire(p, {in, QPointF(span.from, middle)});
        schematic::wire(p, {QPointF(span.to, middle), out});
        schematic::wire(p, {QPointF(span.from, rowY(n, 0)), QPointF(span.from, rowY(n, n - 1))});
        schematic::wire(p, {QPointF(span.to, rowY(n, 0)), QPointF(span.to, rowY(n, n - 1))});
        schematic::junction(p, QPointF(span.from, middle));
        schematic::junction(p, QPointF(span.to, middle));
    }
    for (int b = 0; b < n; ++b) {
        const double y = rowY(n, b);
        const int count = int(branches[b].size());
        double at = span.from;
        for (int i = 0; i < count; ++i) {
            const Span s = partSpan(span, count, i);
            schematic::wire(p, {QPointF(at, y), QPointF(s.from, y)});
            drawPart(p, branches[b][i].kind, QPointF(s.from, y), QPointF(s.to, y));
            at = s.to;
            if (!branches[b][i].name.isEmpty()) {
                const Twips box = letterBox(width, branches, b, i);
                schematic::text(p, QRectF(box.left, box.top, box.width, box.height), Qt::AlignCenter,
                                branches[b][i].name);
            }
        }
        schematic::wire(p, {QPointF(at, y), QPointF(span.to, y)});
    }
    schematic::terminal(p, in);
    schematic::terminal(p, out);
}

} // namespace network
