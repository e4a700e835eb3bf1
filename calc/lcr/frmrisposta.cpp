// The response window: the insertion loss of a filter over frequency, the -3 dB points found on
// the curve, a cursor readout, and the table of values for the clipboard.

#include "common/calcwindow.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/response.h"
#include "common/responseplot.h"
#include "common/savefile.h"
#include "common/twoport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

namespace {
const QString imageNotSaved = QStringLiteral("IMPOSSIBILE SALVARE L'IMMAGINE");
constexpr int samples = 401; // 200 to the decade over two decades, both ends included
} // namespace

class frmrisposta : public CalcWindow, public ResponseView {
public:
    frmrisposta() : CalcWindow("RISPOSTA IN FREQUENZA")
    {
        plot->setObjectName("picrisposta");
        placeTwips(plot, {120, 480, 9600, 5400});
        plot->setAxes(emptyAxes());
        phase->setObjectName("picfase");
        placeTwips(phase, {120, 3720, 9600, 2160});
        phase->hide();
        setFontStyle(lbltitolo, 9, true);
        cmdcopia->onClick([this] { copyValues(); });
        cmdcopia->setEnabled(false);
        cmdsalva->onClick([this] { saveImage(); });
        cmdsalva->setEnabled(false);
    }

    void showCurve(const ResponseRequest& r) override
    {
        if (r.circuit) {
            showImpedance(r);
            return;
        }
        ResponsePlot::Axes axes = emptyAxes();
        axes.xTitle = "Frequenza (" + r.unit + ")";
        axes.xUnit = r.unit;
        axes.xFrom = r.from;
        axes.xTo = r.to;
        std::vector<ResponsePlot::Curve> curves;
        std::vector<std::vector<twoport::Point>> table;
        QStringList notes;
        QStringList found;
        for (const ResponseRequest::Trace& t : r.traces) {
            const auto gain = [&](Real f) { return traceGainDb(r, t, f); };
            std::vector<twoport::Point> points = twoport::sampleLog(gain, r.from, r.to, samples);
            table.push_back(points);
            const std::vector<Real> edges = twoport::crossings(gain, twoport::halfPowerDb(), r.from, r.to, samples);
            QStringList at;
            for (Real f : edges)
                at << ResponsePlot::fourFigures(f);
            const QString prefix = r.traces.size() > 1 ? t.name + ": " : QString();
            QString text = prefix + (at.isEmpty() ? QStringLiteral("-3 dB: nessun punto nel grafico")
                                                  : "-3 dB a " + at.join(" e ") + " " + r.unit);
            notes << text;
            if (r.notch) {
                // The bottom of a notch is narrower than the samples: drawn down to where it was found.
                const twoport::Point deepest = twoport::minimum(gain, r.from, r.to, samples);
                const QString centre = "centro a " + ResponsePlot::fourFigures(deepest.x) + " " + r.unit + ": "
                                       + (deepest.y < -120 ? QStringLiteral("oltre -120") : formatFixed(deepest.y, 1))
                                       + " dB";
                notes << prefix + centre;
                text += ", " + centre;
                const auto after = std::find_if(points.begin(), points.end(),
                                                [&](const twoport::Point& p) { return p.x > deepest.x; });
                points.insert(after, deepest);
            }
            curves.push_back({t.name, points});
            found << text;
        }
        if (!r.note.isEmpty())
            notes << r.note;
        // Down to 60 dB, or to a step below the curves when they stay higher (a first-order cell).
        Real lowest = 0;
        for (const auto& c : curves)
            for (const auto& p : c.points)
                lowest = std::min(lowest, p.y);
        axes.yFrom = std::max(Real(-60), 10 * floorNumber(lowest / 10) - 10);

        request_ = r;
        table_ = table;
        lbltitolo->setText(r.title);
        placeTwips(plot, {120, 480, 9600, 5400});
        phase->hide();
        plot->setAxes(axes);
        plot->setCurves(curves);
        plot->setMarkers(r.markers);
        plot->setLevel(twoport::halfPowerDb(), "-3 dB");
        plot->setNotes(notes);
        lbltaglio->setText(found.join("; "));
        cmdcopia->setEnabled(true);
        cmdsalva->setEnabled(true);
    }

private:
    // |Z| on a logarithmic axis over the phase; the resonance is where |Z| is least (series) or
    // greatest (parallel), its band where |Z| has moved by the square root of two from there.
    void showImpedance(const ResponseRequest& r)
    {
        const twoport::Branch b = *r.circuit;
        const Real w = 2 * Real(3.14159265358979323846) * r.unitHertz;
        const auto magnitude = [&](Real f) { return twoport::magnitude(twoport::impedance(b, w * f)); };
        const auto angle = [&](Real f) { return twoport::phaseDegrees(twoport::impedance(b, w * f)); };
        const auto dip = [&](Real f) { return b.parallel ? -magnitude(f) : magnitude(f); };
        const twoport::Point res = twoport::minimum(dip, r.from, r.to, samples);
        const Real atResonance = abs(res.y);
        const Real edge = b.parallel ? atResonance / sqrt(Real(2)) : atResonance * sqrt(Real(2));
        // |Z| only moves away from its value at resonance on either side: one halving search each,
        // however narrow the band.
        std::vector<Real> edges = twoport::crossings(magnitude, edge, r.from, res.x, 2);
        for (Real f : twoport::crossings(magnitude, edge, res.x, r.to, 2))
            edges.push_back(f);

        const auto zCurve = twoport::sampleLog(magnitude, r.from, r.to, samples);
        Real lo = zCurve.front().y;
        Real hi = lo;
        for (const auto& p : zCurve) {
            lo = std::min(lo, p.y);
            hi = std::max(hi, p.y);
        }
        ResponsePlot::Axes z = emptyAxes();
        z.xTitle = "Frequenza (" + r.unit + ")";
        z.xUnit = r.unit;
        z.xFrom = r.from;
        z.xTo = r.to;
        z.yTitle = "|Z| (ohm)";
        z.yUnit = "ohm";
        z.yLog = true;
        z.yFrom = pow(10, floorNumber(log10(lo)));
        z.yTo = pow(10, 1 - floorNumber(-log10(hi))); // a decade of room above the curve for the notes
        if (z.yTo <= z.yFrom)
            z.yTo = z.yFrom * 10;
        ResponsePlot::Axes ph = z;
        ph.yTitle = "Fase (gradi)";
        ph.yUnit = "gradi";
        ph.yLog = false;
        ph.yFrom = -90;
        ph.yTo = 90;
        ph.yStep = 30;

        QString text = "risonanza a " + ResponsePlot::fourFigures(res.x) + " " + r.unit + ", |Z| "
                       + ResponsePlot::fourFigures(atResonance) + " ohm";
        if (edges.size() == 2)
            text += ", banda a -3 dB da " + ResponsePlot::fourFigures(edges[0]) + " a "
                    + ResponsePlot::fourFigures(edges[1]) + " " + r.unit;
        const auto phaseCurve = twoport::sampleLog(angle, r.from, r.to, samples);

        request_ = r;
        table_ = {zCurve, phaseCurve};
        lbltitolo->setText(r.title);
        placeTwips(plot, {120, 480, 9600, 3240});
        plot->setAxes(z);
        plot->setCurves({{"|Z|", zCurve}});
        plot->setMarkers(r.markers);
        plot->setLevel(edge, "|Z| " + QString(b.parallel ? "/" : "x") + " 1,41");
        plot->setNotes({text});
        phase->setAxes(ph);
        phase->setCurves({{"fase", phaseCurve}});
        phase->setMarkers({});
        phase->setLevel(0, QString());
        phase->show();
        lbltaglio->setText(text);
        cmdcopia->setEnabled(true);
        cmdsalva->setEnabled(true);
    }

    static ResponsePlot::Axes emptyAxes()
    {
        ResponsePlot::Axes a;
        a.xTitle = "Frequenza (MHz)";
        a.yTitle = "Attenuazione (dB)";
        a.xUnit = "MHz";
        a.yUnit = "dB";
        return a;
    }

    // A tab-separated table: the frequency, then the loss of each curve.
    void copyValues()
    {
        if (table_.empty() || table_.front().empty())
            return;
        QString table = "Frequenza (" + request_.unit + ")";
        const bool impedance = request_.circuit.has_value();
        if (impedance)
            table += "\t|Z| (ohm)\tFase (gradi)";
        else
            for (const auto& t : request_.traces)
                table += "\t" + (table_.size() > 1 ? t.name + " (dB)" : QStringLiteral("Attenuazione (dB)"));
        table += "\n";
        for (std::size_t i = 0; i < table_.front().size(); i += 4) {
            table += ResponsePlot::fourFigures(table_.front()[i].x);
            if (impedance)
                table += "\t" + ResponsePlot::fourFigures(table_[0][i].y) + "\t" + formatFixed(table_[1][i].y, 1);
            else
                for (const auto& c : table_)
                    table += "\t" + ResponsePlot::hundredths(c[i].y);
            table += "\n";
        }
        QGuiApplication::clipboard()->setText(table);
    }

    // The graphs as they stand, as a PNG picture or an SVG drawing, by the name's ending.
    void saveImage()
    {
        QString file = chooseSaveFile(this, "risposta.png", "Immagine PNG (*.png);;Disegno SVG (*.svg)");
        if (file.isEmpty())
            return;
        const bool svg = file.endsWith(".svg", Qt::CaseInsensitive);
        if (!svg && !file.endsWith(".png", Qt::CaseInsensitive))
            file += ".png";
        QRect area = plot->geometry();
        if (phase->isVisible())
            area |= phase->geometry();
        bool saved = false;
        if (svg) {
            QSvgGenerator generator;
            generator.setFileName(file);
            generator.setSize(area.size());
            generator.setViewBox(QRect(QPoint(0, 0), area.size()));
            generator.setTitle(lbltitolo->text());
            QPainter p;
            if (p.begin(&generator)) {
                for (ResponsePlot* graph : {plot, phase}) {
                    if (!graph->isVisible())
                        continue;
                    p.save();
                    p.translate(graph->pos() - area.topLeft());
                    graph->render(p, graph->size());
                    p.restore();
                }
                saved = p.end();
            }
        } else {
            saved = client()->grab(area).save(file, "PNG");
        }
        if (!saved)
            showMessage(imageNotSaved, errorTitle, MessageIcon::Warning);
    }

    ResponseRequest request_;
    std::vector<std::vector<twoport::Point>> table_; // the samples of each curve, for the clipboard
    Label* lbltitolo = label("lbltitolo", QString(), {120, 120, 9600, 285});
    ResponsePlot* plot = new ResponsePlot(client());
    ResponsePlot* phase = new ResponsePlot(client());
    Label* lbltaglio = resultLabel("lbltaglio", {120, 6000, 9600, 570});
    Button* cmdcopia = button("cmdcopia", "Copia valori", {120, 6720, 2400, 420});
    Button* cmdsalva = button("cmdsalva", "Salva immagine", {2640, 6720, 2400, 420});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {8160, 6720, 1560, 420});
};

REGISTER_WINDOW("frmrisposta", frmrisposta)
