#include "responseplot.h"

#include "numbers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
const QColor curveColours[] = {QColor(0, 70, 170), QColor(190, 40, 30), QColor(0, 130, 60)};
const QColor gridColour(215, 215, 215);
const QColor levelColour(200, 110, 0);
const QColor markerColour(120, 0, 140);
const QColor shadeColour(255, 236, 180);

double lg(Real v) { return log10(v).value(); }
} // namespace

ResponsePlot::ResponsePlot(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void ResponsePlot::setAxes(const Axes& axes)
{
    axes_ = axes;
    update();
}

void ResponsePlot::setCurves(const std::vector<Curve>& curves)
{
    curves_ = curves;
    update();
}

void ResponsePlot::setDashedCurves(const std::vector<Curve>& curves)
{
    dashed_ = curves;
    update();
}

void ResponsePlot::setBands(const std::vector<Band>& bands)
{
    bands_ = bands;
    update();
}

void ResponsePlot::setMarkers(const std::vector<Marker>& markers)
{
    markers_ = markers;
    update();
}

void ResponsePlot::setLevel(Real y, const QString& text)
{
    levels_.clear();
    if (!text.isEmpty())
        levels_.push_back({y, text});
    update();
}

void ResponsePlot::setLevels(const std::vector<Level>& levels)
{
    levels_ = levels;
    update();
}

void ResponsePlot::setShade(Real from, Real to)
{
    shadeFrom_ = from;
    shadeTo_ = to;
    update();
}

void ResponsePlot::setNotes(const QStringList& lines)
{
    notes_ = lines;
    update();
}

void ResponsePlot::clear()
{
    curves_.clear();
    dashed_.clear();
    bands_.clear();
    markers_.clear();
    notes_.clear();
    levels_.clear();
    shadeFrom_ = shadeTo_ = 0;
    readout_.clear();
    update();
}

QString ResponsePlot::fourFigures(Real v)
{
    if (v == 0)
        return formatFixed(Real(0), 0);
    int magnitude = int(std::floor(lg(abs(v))));
    if (abs(v) >= pow(10, magnitude + 1)) // log10(1000) may come out a hair below 3
        ++magnitude;
    int decimals = std::clamp(3 - magnitude, 0, 6);
    // 999,96 becomes 1.000,0 when rounded: one figure more in front, one decimal less.
    if (decimals > 0 && abs(roundFixed(v, decimals)) >= pow(10, magnitude + 1))
        --decimals;
    return formatFixed(v, decimals);
}

QString ResponsePlot::hundredths(Real v)
{
    // No "-0,00" for a loss too small to show.
    return formatFixed(roundFixed(v, 2) == 0 ? Real(0) : v, 2);
}

QString ResponsePlot::readout(Real x) const
{
    if (curves_.empty() || curves_.front().points.empty())
        return QString();
    const auto& pts = curves_.front().points;
    // Straight between the samples on the axis as drawn.
    const auto position = [this](Real v) { return axes_.xLog ? log10(v) : v; };
    Real y = pts.front().y;
    if (x >= pts.back().x) {
        y = pts.back().y;
    } else {
        for (std::size_t i = 1; i < pts.size(); ++i) {
            if (pts[i].x < x)
                continue;
            const Real t = (position(x) - position(pts[i - 1].x)) / (position(pts[i].x) - position(pts[i - 1].x));
            y = x <= pts.front().x ? pts.front().y : pts[i - 1].y + (pts[i].y - pts[i - 1].y) * t;
            break;
        }
    }
    return fourFigures(x) + " " + axes_.xUnit + "   " + (axes_.yLog ? fourFigures(y) : hundredths(y)) + " "
           + axes_.yUnit;
}

QRectF ResponsePlot::plotArea(const QSize& size, const QFontMetricsF& fm) const
{
    const double h = fm.height();
    double widest = fm.horizontalAdvance(QStringLiteral("-000,0"));
    for (Real y : {axes_.yFrom, axes_.yTo})
        widest = std::max(widest, fm.horizontalAdvance(formatGeneral(y)));
    const double left = widest + h * 1.8;
    const double top = h * 1.6;
    const double right = fm.horizontalAdvance(QStringLiteral("0000")) * 0.8;
    const double bottom = h * 2.8;
    return QRectF(left, top, std::max(10.0, size.width() - left - right), std::max(10.0, size.height() - top - bottom));
}

double ResponsePlot::xPixel(Real x, const QRectF& a) const
{
    if (!axes_.xLog)
        return a.left() + ((x - axes_.xFrom) / (axes_.xTo - axes_.xFrom)).value() * a.width();
    const double from = lg(axes_.xFrom);
    const double to = lg(axes_.xTo);
    return a.left() + (lg(x) - from) / (to - from) * a.width();
}

Real ResponsePlot::xAt(double pixel, const QRectF& a) const
{
    const Real t = (pixel - a.left()) / a.width();
    if (!axes_.xLog)
        return axes_.xFrom + (axes_.xTo - axes_.xFrom) * t;
    return pow(10, log10(axes_.xFrom) + (log10(axes_.xTo) - log10(axes_.xFrom)) * t);
}

void ResponsePlot::drawFrequencyGrid(QPainter& p, const QRectF& a, const QSize& size) const
{
    const QFontMetricsF fm(p.font());
    const double h = fm.height();
    QPen grid(gridColour, 1);
    grid.setCosmetic(true);
    const auto tick = [&](Real x, bool strong, bool labelled) {
        const double px = xPixel(x, a);
        grid.setColor(strong ? gridColour.darker(125) : gridColour);
        p.setPen(grid);
        p.drawLine(QPointF(px, a.top()), QPointF(px, a.bottom()));
        p.setPen(Qt::black);
        p.drawLine(QPointF(px, a.bottom()), QPointF(px, a.bottom() + (strong ? h * 0.35 : h * 0.2)));
        if (labelled) {
            const QString t = formatGeneral(x);
            const double w = fm.horizontalAdvance(t);
            p.drawText(QPointF(std::clamp(px - w / 2, 0.0, size.width() - w), a.bottom() + h * 0.4 + fm.ascent()), t);
        }
    };
    if (!axes_.xLog) {
        // Round steps of 1, 2 or 5 times a power of ten, as many as the labels leave room for.
        const Real span = axes_.xTo - axes_.xFrom;
        const double room = std::max(2.0, a.width() / (fm.horizontalAdvance(formatGeneral(axes_.xTo)) + h * 2));
        Real step = pow(10, floorNumber(log10(span / room)));
        for (int m : {1, 2, 5, 10})
            if (span / (step * m) <= room) {
                step = step * m;
                break;
            }
        for (Real k = -floorNumber(-axes_.xFrom / step); k * step <= axes_.xTo * (1 + 1e-12); k = k + 1)
            tick(roundFixed(k * step, 6), false, true);
        return;
    }
    // 1, 2 and 5 of every decade, all labelled when there is room, otherwise the decades alone.
    const int firstDecade = int(std::floor(lg(axes_.xFrom)));
    const int lastDecade = int(std::ceil(lg(axes_.xTo)));
    const double decadeWidth = a.width() / (lg(axes_.xTo) - lg(axes_.xFrom));
    const bool labelAll = decadeWidth > fm.horizontalAdvance(QStringLiteral("0000 0000 0000"));
    for (int d = firstDecade; d <= lastDecade; ++d) {
        for (int m = 1; m <= 9; ++m) {
            const Real x = Real(m) * pow(10, d);
            if (x < axes_.xFrom * 0.9999 || x > axes_.xTo * 1.0001)
                continue;
            tick(x, m == 1, m == 1 || ((m == 2 || m == 5) && labelAll));
        }
    }
}

double ResponsePlot::yPixel(Real y, const QRectF& a) const
{
    if (axes_.yLog) {
        const double from = lg(axes_.yFrom);
        const double t = (lg(std::max(y, axes_.yFrom / 10)) - from) / (lg(axes_.yTo) - from);
        return a.bottom() - t * a.height();
    }
    const double t = ((y - axes_.yFrom) / (axes_.yTo - axes_.yFrom)).value();
    return a.bottom() - t * a.height();
}

void ResponsePlot::render(QPainter& p, const QSize& size) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    p.setFont(font());
    const QFontMetricsF fm(p.font());
    const QRectF a = plotArea(size, fm);
    const double h = fm.height();

    // The band, under everything else.
    if (shadeFrom_ < shadeTo_) {
        const double left = std::clamp(xPixel(std::max(shadeFrom_, axes_.xFrom), a), a.left(), a.right());
        const double right = std::clamp(xPixel(std::min(shadeTo_, axes_.xTo), a), a.left(), a.right());
        p.fillRect(QRectF(left, a.top(), right - left, a.height()), shadeColour);
    }
    // Grid and ticks of the frequency axis.
    drawFrequencyGrid(p, a, size);
    QPen grid(gridColour, 1);
    grid.setCosmetic(true);
    // The other axis: steps on a linear one, 1, 2 and 5 of every decade on a logarithmic one.
    std::vector<std::pair<Real, bool>> yTicks; // value, labelled
    if (axes_.yLog) {
        const int first = int(std::floor(lg(axes_.yFrom)));
        const int last = int(std::ceil(lg(axes_.yTo)));
        const double decadeHeight = a.height() / (lg(axes_.yTo) - lg(axes_.yFrom));
        for (int d = first; d <= last; ++d)
            for (int m : {1, 2, 5})
                if (const Real y = Real(m) * pow(10, d); y >= axes_.yFrom * 0.9999 && y <= axes_.yTo * 1.0001)
                    yTicks.push_back({y, m == 1 || decadeHeight > h * 5});
    } else {
        for (Real y = axes_.yFrom; y <= axes_.yTo + axes_.yStep * 0.001; y += axes_.yStep)
            yTicks.push_back({y, true});
    }
    for (const auto& [y, labelled] : yTicks) {
        const double py = yPixel(y, a);
        grid.setColor(gridColour);
        p.setPen(grid);
        p.drawLine(QPointF(a.left(), py), QPointF(a.right(), py));
        p.setPen(Qt::black);
        p.drawLine(QPointF(a.left() - h * 0.3, py), QPointF(a.left(), py));
        if (!labelled)
            continue;
        const QString t = formatGeneral(y);
        p.drawText(QPointF(a.left() - h * 0.4 - fm.horizontalAdvance(t), py + fm.ascent() / 2 - fm.descent() / 2), t);
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(a);
    // Axis titles.
    p.drawText(QPointF(a.center().x() - fm.horizontalAdvance(axes_.xTitle) / 2, size.height() - fm.descent() - 2),
               axes_.xTitle);
    p.save();
    p.translate(fm.ascent(), a.center().y() + fm.horizontalAdvance(axes_.yTitle) / 2);
    p.rotate(-90);
    p.drawText(QPointF(0, 0), axes_.yTitle);
    p.restore();

    // Notes and the legend, in the upper right corner of the area, on a white ground.
    QStringList lines = notes_;
    if (curves_.size() > 1)
        for (const Curve& c : curves_)
            lines << c.name;
    QRectF box;
    if (!lines.isEmpty()) {
        double w = 0;
        for (const QString& l : lines)
            w = std::max(w, fm.horizontalAdvance(l));
        // In a corner the curve leaves free: low on the side where the curve stays high.
        QSizeF boxSize(w + h * 0.5, h * double(lines.size()) + h * 0.3);
        QPointF corner(a.right() - boxSize.width() - h * 0.3, a.top() + h * 0.3);
        if (!axes_.yLog && !curves_.empty() && !curves_.front().points.empty()) {
            const Real middle = (axes_.yFrom + axes_.yTo) / 2;
            const bool highLeft = curves_.front().points.front().y > middle;
            const bool highRight = curves_.front().points.back().y > middle;
            if (highRight || highLeft)
                corner.setY(a.bottom() - boxSize.height() - h * 0.3);
            if (!highRight && highLeft)
                corner.setX(a.left() + h * 0.3);
        }
        box = QRectF(corner, boxSize);
    }

    p.save();
    p.setClipRect(a.adjusted(-1, -1, 1, 1));
    // A value as drawn: a deep notch leaves through the bottom of a linear axis.
    const auto drawnY = [&](Real y) { return yPixel(axes_.yLog ? y : std::max(y, axes_.yFrom - axes_.yStep), a); };
    // The bands, under the lines: between the low values, left to right, and the high ones back.
    for (std::size_t c = 0; c < bands_.size(); ++c) {
        if (bands_[c].empty())
            continue;
        QPainterPath band;
        band.moveTo(xPixel(bands_[c].front().x, a), drawnY(bands_[c].front().low));
        for (const BandPoint& b : bands_[c])
            band.lineTo(xPixel(b.x, a), drawnY(b.low));
        for (auto b = bands_[c].rbegin(); b != bands_[c].rend(); ++b)
            band.lineTo(xPixel(b->x, a), drawnY(b->high));
        band.closeSubpath();
        QColor tint = curveColours[c % 3];
        tint.setAlpha(60);
        p.fillPath(band, tint);
    }
    // The reference levels.
    for (const Level& level : levels_) {
        QPen dashed(levelColour, 1.2, Qt::DashLine);
        p.setPen(dashed);
        const double py = yPixel(level.y, a);
        p.drawLine(QPointF(a.left(), py), QPointF(a.right(), py));
        p.drawText(QPointF(a.left() + h * 0.3, py - fm.descent() - 1), level.text);
    }
    // The design frequencies.
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        const double px = xPixel(markers_[i].x, a);
        p.setPen(QPen(markerColour, 1.2, Qt::DotLine));
        p.drawLine(QPointF(px, a.top()), QPointF(px, a.bottom()));
        p.setPen(markerColour);
        const double w = fm.horizontalAdvance(markers_[i].text);
        const double ty = a.bottom() - h * (0.4 + 1.1 * double(i));
        double tx = px + h * 0.25;
        // Left of the line when the right side is out of the area or under the notes.
        if (tx + w > a.right() || QRectF(tx, ty - fm.ascent(), w, h).intersects(box))
            tx = px - w - h * 0.25;
        p.drawText(QPointF(tx, ty), markers_[i].text);
    }
    // The curves, clipped to the area (a deep notch leaves through the bottom); the dashed ones first,
    // so that where both run together the solid one shows.
    const auto drawCurve = [&](const Curve& curve, const QPen& pen) {
        QPainterPath path;
        bool first = true;
        for (const twoport::Point& pt : curve.points) {
            const QPointF q(xPixel(pt.x, a), drawnY(pt.y));
            if (first)
                path.moveTo(q);
            else
                path.lineTo(q);
            first = false;
        }
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    };
    for (std::size_t c = 0; c < dashed_.size(); ++c)
        drawCurve(dashed_[c], QPen(curveColours[c % 3], 1.6, Qt::DashLine));
    for (std::size_t c = 0; c < curves_.size(); ++c)
        drawCurve(curves_[c], QPen(curveColours[c % 3], 2));
    p.restore();

    if (!box.isEmpty()) {
        p.fillRect(box, QColor(255, 255, 255, 230));
        for (int i = 0; i < lines.size(); ++i) {
            const int curve = i - int(notes_.size());
            p.setPen(curve >= 0 ? curveColours[curve % 3] : QColor(Qt::black));
            p.drawText(QPointF(box.left() + h * 0.25, box.top() + h * 0.15 + h * i + fm.ascent()), lines.at(i));
        }
    }
    p.restore();
}

void ResponsePlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    render(p, size());
    if (cursorX_ >= 0 && !readout_.isEmpty()) {
        const QFontMetricsF fm(font());
        const QRectF a = plotArea(size(), fm);
        p.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
        p.drawLine(QPointF(cursorX_, a.top()), QPointF(cursorX_, a.bottom()));
        const double w = fm.horizontalAdvance(readout_);
        const QRectF box(a.left() + fm.height() * 0.3, a.top() - fm.height() * 1.4, w + fm.height() * 0.5,
                         fm.height() * 1.2);
        p.fillRect(box, QColor(255, 255, 225));
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, readout_);
    }
}

void ResponsePlot::mouseMoveEvent(QMouseEvent* e)
{
    const QFontMetricsF fm(font());
    const QRectF a = plotArea(size(), fm);
    const QPointF pos = e->position();
    if (curves_.empty() || pos.x() < a.left() || pos.x() > a.right() || pos.y() < a.top() || pos.y() > a.bottom()) {
        cursorX_ = -1;
        readout_.clear();
    } else {
        cursorX_ = int(pos.x());
        readout_ = readout(xAt(pos.x(), a));
    }
    update();
}

void ResponsePlot::leaveEvent(QEvent*)
{
    cursorX_ = -1;
    readout_.clear();
    update();
}
