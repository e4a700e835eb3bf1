#include "smithchart.h"

#include "matching.h"
#include "numbers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <complex>

namespace smithchart {

namespace {
using Plain = std::complex<double>;
Plain plain(Complex z) { return {z.re.value(), z.im.value()}; }
Complex checkedComplex(Plain z) { return {Real(z.real()), Real(z.imag())}; }
bool finite(Plain z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }
} // namespace

QPointF toPixel(Complex gamma, QPointF centre, double radius)
{
    return {centre.x() + gamma.re.value() * radius, centre.y() - gamma.im.value() * radius};
}

Complex fromPixel(QPointF pixel, QPointF centre, double radius)
{
    return {Real((pixel.x() - centre.x()) / radius), Real((centre.y() - pixel.y()) / radius)};
}

std::vector<Complex> elementArc(Complex from, Complex to, bool shunt, int steps)
{
    // A shunt element is a series one seen from the admittance side: Γ of y is -Γ of z.
    const double sign = shunt ? -1 : 1;
    const Plain a = sign * plain(from);
    const Plain b = sign * plain(to);
    const Plain one(1, 0);
    const Plain za = (one + a) / (one - a);
    const Plain zb = (one + b) / (one - b);
    if (!finite(za) || !finite(zb) || steps < 1)
        return {from, to};
    std::vector<Complex> points;
    points.reserve(std::size_t(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const Plain z(za.real(), za.imag() + (zb.imag() - za.imag()) * t);
        const Plain g = sign * (z - one) / (z + one);
        if (!finite(g))
            return {from, to};
        points.push_back(checkedComplex(g));
    }
    points.back() = to;
    return points;
}

Circle resistanceCircle(double r) { return {QPointF(r / (1 + r), 0), 1 / (1 + r)}; }

Circle reactanceCircle(double x) { return {QPointF(1, 1 / x), 1 / std::abs(x)}; }

QPointF reactanceOnRim(double x)
{
    const Plain g = (Plain(0, x) - 1.0) / (Plain(0, x) + 1.0);
    return {g.real(), g.imag()};
}

} // namespace smithchart

namespace {
const QColor gridColour(200, 200, 200);
const QColor majorGridColour(150, 150, 150);
const QColor admittanceColour(225, 160, 160);
const QColor swrColour(200, 110, 0);
const QColor loadColour(190, 40, 30);
const QColor pathColour(0, 130, 60);
const QColor traceColour(0, 70, 170);

// The values written on the grid, and the circles drawn without a value between them.
constexpr double majorValues[] = {0.2, 0.5, 1, 2, 5};
constexpr double minorValues[] = {0.1, 0.3, 0.4, 0.6, 0.7, 0.8, 0.9, 1.5, 3, 4, 10, 20};
} // namespace

SmithChart::SmithChart(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void SmithChart::setReference(Real z0)
{
    z0_ = z0;
    update();
}

void SmithChart::setAdmittanceGrid(bool shown)
{
    admittance_ = shown;
    update();
}

void SmithChart::setLoad(std::optional<Complex> gamma)
{
    load_ = gamma;
    update();
}

void SmithChart::setPath(const std::vector<Complex>& corners, const std::vector<bool>& shunt)
{
    corners_ = corners;
    shunt_ = shunt;
    update();
}

void SmithChart::setTrace(const std::vector<Complex>& gammas, const QString& lowEnd, const QString& highEnd)
{
    trace_ = gammas;
    lowEnd_ = lowEnd;
    highEnd_ = highEnd;
    update();
}

void SmithChart::clear()
{
    load_.reset();
    corners_.clear();
    shunt_.clear();
    trace_.clear();
    update();
}

QPointF SmithChart::chartCentre(const QSize& size) const
{
    return {size.width() / 2.0, size.height() / 2.0};
}

double SmithChart::chartRadius(const QSize& size) const
{
    // Room outside the rim for the reactance values.
    const double h = QFontMetricsF(font()).height();
    return std::max(10.0, std::min(size.width(), size.height()) / 2.0 - h * 1.5);
}

QString SmithChart::readoutAt(QPointF pixel) const
{
    const Complex gamma = smithchart::fromPixel(pixel, chartCentre(size()), chartRadius(size()));
    const auto text = matching::withoutFault([&]() -> QString {
        if (twoport::magnitude(gamma) >= 1)
            return QString();
        const std::optional<Complex> z = matching::impedance(gamma, z0_);
        const std::optional<Real> s = matching::swr(gamma);
        if (!z)
            return QString();
        const QString swr = s && *s < 99 ? formatFixed(*s, 3) : QStringLiteral("OLTRE 99");
        return "R + jX: " + formatFixed(z->re, 2) + (z->im < 0 ? " - j" : " + j") + formatFixed(abs(z->im), 2)
               + " Ohm   ROS " + swr;
    });
    return text.value_or(QString());
}

void SmithChart::drawGrid(QPainter& p, QPointF c, double radius, bool mirrored, const QColor& colour,
                          bool labelled) const
{
    const double side = mirrored ? -1 : 1;
    const auto circle = [&](const smithchart::Circle& k) {
        const QPointF centre(c.x() + side * k.centre.x() * radius, c.y() - side * k.centre.y() * radius);
        p.drawEllipse(centre, k.radius * radius, k.radius * radius);
    };
    QPainterPath rim;
    rim.addEllipse(c, radius, radius);
    p.save();
    p.setClipPath(rim, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    for (const bool major : {false, true}) {
        QPen pen(major ? (mirrored ? colour.darker(115) : majorGridColour) : colour, major ? 1.0 : 0.7);
        pen.setCosmetic(true);
        p.setPen(pen);
        const auto draw = [&](double v) {
            circle(smithchart::resistanceCircle(v));
            circle(smithchart::reactanceCircle(v));
            circle(smithchart::reactanceCircle(-v));
        };
        if (major)
            for (double v : majorValues)
                draw(v);
        else
            for (double v : minorValues)
                draw(v);
    }
    // The real axis.
    p.drawLine(QPointF(c.x() - radius, c.y()), QPointF(c.x() + radius, c.y()));
    p.restore();
    if (!labelled)
        return;

    // The resistances along the real axis, the reactances outside the rim.
    const QFontMetricsF fm(p.font());
    p.setPen(QColor(90, 90, 90));
    for (double r : majorValues) {
        const double x = c.x() + (r - 1) / (r + 1) * radius;
        const QString t = formatGeneral(Real(r));
        p.drawText(QPointF(x - fm.horizontalAdvance(t) - 2, c.y() - fm.descent() - 1), t);
    }
    for (double x : majorValues)
        for (const double s : {1.0, -1.0}) {
            const QPointF on = smithchart::reactanceOnRim(s * x);
            const QString t = (s < 0 ? "-j" : "j") + formatGeneral(Real(x));
            const QPointF out(c.x() + on.x() * (radius + fm.height() * 0.7), c.y() - on.y() * (radius + fm.height() * 0.7));
            const QSizeF box(fm.horizontalAdvance(t), fm.height());
            p.drawText(QRectF(out - QPointF(box.width() / 2, box.height() / 2), box), Qt::AlignCenter, t);
        }
    const QString zero = formatGeneral(Real(0));
    p.drawText(QPointF(c.x() - radius - fm.horizontalAdvance(zero) - 3, c.y() + fm.ascent() / 2 - 1), zero);
    p.drawText(QPointF(c.x() + radius + 3, c.y() + fm.ascent() / 2 - 1), QString(QChar(0x221E)));
}

void SmithChart::render(QPainter& p, const QSize& size) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    p.setFont(font());
    const QFontMetricsF fm(p.font());
    const double h = fm.height();
    const QPointF c = chartCentre(size);
    const double radius = chartRadius(size);
    const auto at = [&](Complex g) { return smithchart::toPixel(g, c, radius); };

    if (admittance_)
        drawGrid(p, c, radius, true, admittanceColour, false);
    drawGrid(p, c, radius, false, gridColour, true);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, radius, radius);

    // The SWR circles.
    for (const auto& [s, text] : {std::pair{1.5, formatFixed(Real(1.5), 1)}, std::pair{2.0, formatGeneral(Real(2))}}) {
        const double k = (s - 1) / (s + 1) * radius;
        p.setPen(QPen(swrColour, 1.2, Qt::DashLine));
        p.drawEllipse(c, k, k);
        const QString caption = "ROS " + text;
        p.setPen(swrColour);
        p.drawText(QPointF(c.x() + k * 0.72 + 2, c.y() - k * 0.72 - 2), caption);
    }

    // The trace across the band, its ends marked and captioned.
    if (trace_.size() >= 2) {
        QPainterPath path(at(trace_.front()));
        for (std::size_t i = 1; i < trace_.size(); ++i)
            path.lineTo(at(trace_[i]));
        p.setPen(QPen(traceColour, 2));
        p.drawPath(path);
        p.setBrush(traceColour);
        const QPointF low = at(trace_.front());
        const QPointF high = at(trace_.back());
        p.drawRect(QRectF(low - QPointF(h * 0.22, h * 0.22), QSizeF(h * 0.44, h * 0.44)));
        p.setBrush(Qt::white);
        p.drawEllipse(high, h * 0.25, h * 0.25);
        p.setBrush(Qt::NoBrush);
        const auto caption = [&](QPointF point, QPointF other, const QString& text) {
            const double w = fm.horizontalAdvance(text);
            // Beyond the end, away from the other end, so that the caption leaves the trace.
            const double dx = point.x() < other.x() ? -w - h * 0.4 : h * 0.4;
            const double dy = point.y() < other.y() ? -h * 0.3 : h;
            // Inside the widget, however near the rim the end lies.
            const double left = std::clamp(point.x() + dx, 1.0, std::max(1.0, size.width() - w - 1));
            const QRectF box(left, point.y() + dy - fm.ascent(), w, h);
            p.fillRect(box.adjusted(-1, 0, 1, 0), QColor(255, 255, 255, 210));
            p.drawText(QPointF(box.left(), box.top() + fm.ascent()), text);
        };
        p.setPen(traceColour);
        caption(low, high, lowEnd_);
        caption(high, low, highEnd_);
    }

    // The network's path: arc by arc from the load to the centre.
    if (corners_.size() >= 2) {
        QPainterPath path(at(corners_.front()));
        for (std::size_t i = 0; i + 1 < corners_.size(); ++i) {
            const bool shunt = i < shunt_.size() && shunt_[i];
            for (const Complex& g : smithchart::elementArc(corners_[i], corners_[i + 1], shunt))
                path.lineTo(at(g));
        }
        p.setPen(QPen(pathColour, 2.2));
        p.drawPath(path);
        p.setBrush(pathColour);
        for (std::size_t i = 1; i + 1 < corners_.size(); ++i)
            p.drawEllipse(at(corners_[i]), h * 0.2, h * 0.2);
        p.setBrush(Qt::NoBrush);
    }

    if (load_) {
        const QPointF point = at(*load_);
        p.setPen(QPen(loadColour, 1.5));
        p.setBrush(loadColour);
        p.drawEllipse(point, h * 0.28, h * 0.28);
        p.setBrush(Qt::NoBrush);
        p.drawText(QPointF(point.x() + h * 0.4, point.y() + h * 0.9), QStringLiteral("carico"));
    }

    // What the grid is normalised to.
    p.setPen(Qt::black);
    const QString reference = "Z0 = " + formatGeneral(z0_) + " Ohm";
    p.drawText(QPointF(2, size.height() - fm.descent() - 2), reference);
    p.restore();
}

void SmithChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    render(p, size());
    if (!readout_.isEmpty()) {
        const QFontMetricsF fm(font());
        const double w = fm.horizontalAdvance(readout_);
        const QRectF box(2, 2, w + fm.height() * 0.5, fm.height() * 1.2);
        p.fillRect(box, QColor(255, 255, 225));
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, readout_);
    }
}

void SmithChart::mouseMoveEvent(QMouseEvent* e)
{
    readout_ = readoutAt(e->position());
    update();
}

void SmithChart::leaveEvent(QEvent*)
{
    readout_.clear();
    update();
}
