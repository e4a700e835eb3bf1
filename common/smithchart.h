#pragma once
// The Smith chart of the matching bench: the impedance grid normalised to the transmitter's
// resistance Z0 (resistance circles and reactance arcs with their values), the admittance grid on
// request, the SWR circles 1,5 and 2, the load, the path of the chosen network from the load to the
// centre along arcs of constant resistance (a series element) or constant conductance (a shunt one),
// and the trace of the input reflection coefficient across a band with its two ends marked. Under
// the mouse it reads R + jX and the SWR of the point.
//
// Γ is the reflection coefficient against Z0: the chart's centre is Γ = 0, its rim |Γ| = 1, the
// upper half the inductive side. What it is given it only draws; the window works it out.

#include "real.h"
#include "twoport.h"

#include <QPointF>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace smithchart {

using Complex = twoport::Complex;

// Where Γ stands on a chart of the given centre and radius (pixels), and back.
QPointF toPixel(Complex gamma, QPointF centre, double radius);
Complex fromPixel(QPointF pixel, QPointF centre, double radius);

// The points of Γ from one point to another along the arc one element moves it on: constant
// resistance for a series element, constant conductance for a shunt one (the resistance or the
// conductance of `from`), with the reactance or susceptance changing evenly in `steps` steps. Both
// ends are included. Where the arc cannot be worked out (an end at the open or short circuit point)
// the two ends alone.
std::vector<Complex> elementArc(Complex from, Complex to, bool shunt, int steps = 64);

// The circle of the normalised resistance r (or, mirrored, of the normalised conductance g): its
// centre and radius in units of Γ.
struct Circle {
    QPointF centre;
    double radius;
};
Circle resistanceCircle(double r);
// The whole circle of a normalised reactance x (≠ 0); only its part inside the chart is drawn.
Circle reactanceCircle(double x);
// Where the reactance circle of x meets the rim: Γ of a pure reactance jx.
QPointF reactanceOnRim(double x);

} // namespace smithchart

class SmithChart : public QWidget {
    Q_OBJECT

public:
    explicit SmithChart(QWidget* parent = nullptr);

    using Complex = twoport::Complex;

    // The resistance Γ is taken against, for the readout and the caption; ohm.
    void setReference(Real z0);
    void setAdmittanceGrid(bool shown);
    bool admittanceGrid() const { return admittance_; }
    // The load's Γ; nothing: no load drawn.
    void setLoad(std::optional<Complex> gamma);
    // The corners of the network's path, from the load to the transmitter (Γ at the load, then after
    // each element), and for each element whether it is a shunt one. Empty: no path.
    void setPath(const std::vector<Complex>& corners, const std::vector<bool>& shunt);
    // Γ across the band, by rising frequency, with the captions of its two ends. Empty: no trace.
    void setTrace(const std::vector<Complex>& gammas, const QString& lowEnd, const QString& highEnd);
    void clear();

    // What the readout shows at a point of the widget: "R + jX: 12,50 + j3,20 Ohm   ROS 4,000", empty
    // outside the chart.
    QString readoutAt(QPointF pixel) const;
    QString currentReadout() const { return readout_; }

    // The chart's centre and radius at a size of the widget, in pixels.
    QPointF chartCentre(const QSize& size) const;
    double chartRadius(const QSize& size) const;

    // The whole chart into any paint device (the window, an image, an SVG file).
    void render(QPainter& p, const QSize& size) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void drawGrid(QPainter& p, QPointF c, double radius, bool mirrored, const QColor& colour, bool labelled) const;

    Real z0_ = 50;
    bool admittance_ = false;
    std::optional<Complex> load_;
    std::vector<Complex> corners_;
    std::vector<bool> shunt_;
    std::vector<Complex> trace_;
    QString lowEnd_;
    QString highEnd_;
    QString readout_;
};
