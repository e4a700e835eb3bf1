#pragma once
// A frequency-response graph: a logarithmic frequency axis (or a linear one, for a band), a linear
// axis of decibels (or of any quantity, on a linear or a logarithmic axis), a grid with ticks
// written in the regional number format, the curves, the design frequencies marked, dashed
// reference levels (the -3 dB line), a shaded span (a band) and notes written on the plot; beside
// each curve, a dashed one (the same circuit from standard parts) and a shaded band (where most
// builds of it lie). Under the mouse it reads the frequency and the value of the first curve there.

#include "real.h"
#include "twoport.h"

#include <QColor>
#include <QWidget>

#include <vector>

class ResponsePlot : public QWidget {
    Q_OBJECT

public:
    explicit ResponsePlot(QWidget* parent = nullptr);

    struct Curve {
        QString name;
        std::vector<twoport::Point> points; // frequencies rising
    };
    struct Axes {
        QString xTitle;   // "Frequenza (MHz)"
        QString yTitle;   // "Attenuazione (dB)"
        QString xUnit;    // for the readout: "MHz"
        QString yUnit;    // "dB"
        Real xFrom = 1;   // both above zero on a logarithmic axis
        Real xTo = 10;
        bool xLog = true; // a linear axis instead, with round steps chosen to fit
        Real yFrom = -60; // bottom
        Real yTo = 0;     // top
        Real yStep = 10;  // on a linear axis
        bool yLog = false; // decades from yFrom to yTo instead
    };
    struct Marker {
        Real x;
        QString text;
    };

    // At one frequency, the band a curve's builds lie in.
    struct BandPoint {
        Real x;
        Real low;
        Real high;
    };
    using Band = std::vector<BandPoint>; // frequencies rising

    void setAxes(const Axes& axes);
    void setCurves(const std::vector<Curve>& curves);
    // Dashed curves, each in the colour of the curve of the same place; none for an empty list.
    void setDashedCurves(const std::vector<Curve>& curves);
    // Shaded bands under the curves, each in a light tint of the curve of the same place.
    void setBands(const std::vector<Band>& bands);
    void setMarkers(const std::vector<Marker>& markers);
    // A dashed horizontal line with its caption; none when the text is empty.
    void setLevel(Real y, const QString& text);
    // Several of them at once.
    struct Level {
        Real y;
        QString text;
    };
    void setLevels(const std::vector<Level>& levels);
    // A span of the frequency axis shaded from top to bottom (a band); none when from >= to.
    void setShade(Real from, Real to);
    // Lines written in the upper corner of the plot area.
    void setNotes(const QStringList& lines);
    void clear();

    const Axes& axes() const { return axes_; }
    const std::vector<Curve>& curves() const { return curves_; }
    const std::vector<Curve>& dashedCurves() const { return dashed_; }
    const std::vector<Band>& bands() const { return bands_; }
    // The readout for a frequency: "10,25 MHz   -3,12 dB", the value read on the first curve.
    QString readout(Real x) const;
    // What the readout shows now (empty with the mouse away from the plot area).
    QString currentReadout() const { return readout_; }

    // The whole graph into any paint device (the window, an image, an SVG file).
    void render(QPainter& p, const QSize& size) const;

    // A value with four significant figures, in the regional format.
    static QString fourFigures(Real v);
    // With two decimals, a negative value too small to show written as 0.
    static QString hundredths(Real v);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    QRectF plotArea(const QSize& size, const QFontMetricsF& fm) const;
    double xPixel(Real x, const QRectF& area) const;
    Real xAt(double pixel, const QRectF& area) const;
    void drawFrequencyGrid(QPainter& p, const QRectF& a, const QSize& size) const;
    double yPixel(Real y, const QRectF& area) const;

    Axes axes_;
    std::vector<Curve> curves_;
    std::vector<Curve> dashed_;
    std::vector<Band> bands_;
    std::vector<Marker> markers_;
    std::vector<Level> levels_;
    Real shadeFrom_ = 0;
    Real shadeTo_ = 0;
    QStringList notes_;
    QString readout_;
    int cursorX_ = -1;
};
