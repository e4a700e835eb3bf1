// The response window: the insertion loss of a filter over frequency, the -3 dB points found on
// the curve, a cursor readout, and the table of values for the clipboard.

#include "frmrisposta.h"

#include "common/numbers.h"
#include "common/saveimage.h"
#include "common/texts.h"
#include "common/registry.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
constexpr int samples = 401; // 200 to the decade over two decades, both ends included
} // namespace

class frmrisposta : public CalcWindow {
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

    void showCurve(const ResponseRequest& r)
    {
        request_ = r;
        lbltitolo->setText(r.title);
        if (r.circuit) {
            showImpedance(r);
            return;
        }
        placeTwips(plot, {120, 480, 9600, 5400});
        phase->hide();
        ResponsePlot::Axes axes = emptyAxes();
        axes.xTitle = "Frequenza (" + r.unit + ")";
        axes.xUnit = r.unit;
        axes.xFrom = r.from;
        axes.xTo = r.to;
        std::vector<ResponsePlot::Curve> curves;
        table_.clear();
        QStringList notes;
        QStringList found;
        for (const ResponseRequest::Trace& t : r.traces) {
            // An ideal tank or trap met exactly at its resonance is an open or a short circuit:
            // a loss beyond any the graph shows, not a fault.
            const auto gain = [&](Real f) {
                try {
                    const Real hertz = f * r.unitHertz;
                    if (!t.alongside.empty())
                        return twoport::gainDb(
                            twoport::parallel(twoport::chain(t.ladder, hertz), twoport::chain(t.alongside, hertz)),
                            r.ends);
                    return twoport::gainDb(t.ladder, r.ends, hertz);
                } catch (const ArithmeticFault& e) {
                    if (e.kind() != FaultKind::DivisionByZero)
                        throw;
                    return Real(-300);
                }
            };
            std::vector<twoport::Point> points = twoport::sampleLog(gain, r.from, r.to, samples);
            table_.push_back(points);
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
        placeTwips(plot, {120, 480, 9600, 3240});
        plot->setAxes(z);
        plot->setCurves({{"|Z|", zCurve}});
        plot->setMarkers(r.markers);
        plot->setLevel(edge, "|Z| " + QString(b.parallel ? "/" : "x") + " 1,41");
        plot->setNotes({text});
        const auto phaseCurve = twoport::sampleLog(angle, r.from, r.to, samples);
        table_ = {zCurve, phaseCurve};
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
    void saveImage() { saveGraphsImage(client(), {plot, phase}, "risposta.png", lbltitolo->text()); }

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

std::optional<ResponseRequest> rlcResponse(Real R, Real L, Real C, Real f, bool parallel)
{
    if (R <= 0 || L <= 0 || C <= 0 || f <= 0)
        return std::nullopt;
    ResponseRequest r;
    const Real f0 = 1 / (2 * Real(3.14159265358979) * sqrt(L * C)) * 1e3; // MHz, from microhenry and picofarad
    r.title = QString(parallel ? "RLC parallelo" : "RLC serie") + ": R " + formatGeneral(R) + " ohm, L " +
              formatGeneral(L) + " " + microSign + "H, C " + formatGeneral(C) + " pF";
    r.circuit = twoport::Branch{R, L / 1e6, C / 1e12, parallel};
    r.markers = {{f0, "risonanza"}, {f, "f " + formatGeneral(f) + " MHz"}};
    r.from = std::min(f0, f) / 10;
    r.to = std::max(f0, f) * 10;
    if (r.to / r.from > 1e12)
        return std::nullopt;
    return r;
}

void showResponse(CalcWindow* caller, const ResponseRequest& request)
{
    if (auto* w = dynamic_cast<frmrisposta*>(caller->openWindow(QStringLiteral("frmrisposta"), {})))
        w->showCurve(request);
}

REGISTER_WINDOW("frmrisposta", frmrisposta)
