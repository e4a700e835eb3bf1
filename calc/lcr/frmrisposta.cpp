// The response window: the insertion loss of a filter over frequency, the -3 dB points found on
// the curve, a cursor readout, and the table of values for the clipboard. Under it the strip
// COSTRUZIONE: the same circuit from the parts in the drawer (the nearest values of an E series,
// drawn dashed) and 1000 builds of it with parts of a given tolerance (the band where most of
// them lie, shaded, and the spread of what they show).

#include "common/calcwindow.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/saveimage.h"
#include "common/texts.h"
#include "common/registry.h"
#include "common/response.h"
#include "common/responseplot.h"
#include "common/savefile.h"
#include "common/tolerance.h"
#include "common/twoport.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
const QString toleranceOutOfRange = QStringLiteral("TOLLERANZA DA 0 A 50 %");
constexpr int samples = 401; // 200 to the decade over two decades, both ends included
constexpr double largestTolerance = 50; // per cent

// The choices of cmbserie after "valori calcolati", in its order.
constexpr eseries::Series seriesChoices[] = {eseries::Series::E6, eseries::Series::E12, eseries::Series::E24,
                                             eseries::Series::E48, eseries::Series::E96};

// What the window works out of a request before it shows any of it, so that a fault leaves what it
// showed before.
struct Worked {
    ResponsePlot::Axes axes;
    ResponsePlot::Axes phaseAxes; // of a resonant circuit
    std::vector<ResponsePlot::Curve> curves; // as drawn; of a resonant circuit |Z|
    std::vector<ResponsePlot::Curve> phase;  // of a resonant circuit
    // The samples for the clipboard: the loss of each trace, or |Z| and the phase.
    std::vector<std::vector<twoport::Point>> table;
    QStringList notes;
    QString found; // what lbltaglio says
    Real level = 0;
    QString levelText;
};

ResponsePlot::Axes emptyAxes()
{
    ResponsePlot::Axes a;
    a.xTitle = "Frequenza (MHz)";
    a.yTitle = "Attenuazione (dB)";
    a.xUnit = "MHz";
    a.yUnit = "dB";
    return a;
}

Worked workFilter(const ResponseRequest& r)
{
    Worked w;
    w.axes = emptyAxes();
    w.axes.xTitle = "Frequenza (" + r.unit + ")";
    w.axes.xUnit = r.unit;
    w.axes.xFrom = r.from;
    w.axes.xTo = r.to;
    QStringList found;
    for (const ResponseRequest::Trace& t : r.traces) {
        const auto gain = [&](Real f) { return traceGainDb(r, t, f); };
        std::vector<twoport::Point> points = twoport::sampleLog(gain, r.from, r.to, samples);
        w.table.push_back(points);
        const std::vector<Real> edges = twoport::crossings(gain, twoport::halfPowerDb(), r.from, r.to, samples);
        QStringList at;
        for (Real f : edges)
            at << ResponsePlot::fourFigures(f);
        const QString prefix = r.traces.size() > 1 ? t.name + ": " : QString();
        QString text = prefix + (at.isEmpty() ? QStringLiteral("-3 dB: nessun punto nel grafico")
                                              : "-3 dB a " + at.join(" e ") + " " + r.unit);
        w.notes << text;
        if (r.notch) {
            // The bottom of a notch is narrower than the samples: drawn down to where it was found.
            const twoport::Point deepest = twoport::minimum(gain, r.from, r.to, samples);
            const QString centre = "centro a " + ResponsePlot::fourFigures(deepest.x) + " " + r.unit + ": "
                                   + (deepest.y < -120 ? QStringLiteral("oltre -120") : formatFixed(deepest.y, 1))
                                   + " dB";
            w.notes << prefix + centre;
            text += ", " + centre;
            const auto after = std::find_if(points.begin(), points.end(),
                                            [&](const twoport::Point& p) { return p.x > deepest.x; });
            points.insert(after, deepest);
        }
        w.curves.push_back({t.name, points});
        found << text;
    }
    if (!r.note.isEmpty())
        w.notes << r.note;
    // Down to 60 dB, or to a step below the curves when they stay higher (a first-order cell).
    Real lowest = 0;
    for (const auto& c : w.curves)
        for (const auto& p : c.points)
            lowest = std::min(lowest, p.y);
    w.axes.yFrom = std::max(Real(-60), 10 * floorNumber(lowest / 10) - 10);
    w.found = found.join("; ");
    w.level = twoport::halfPowerDb();
    w.levelText = "-3 dB";
    return w;
}

// |Z| on a logarithmic axis over the phase; the resonance is where |Z| is least (series) or
// greatest (parallel), its band where |Z| has moved by the square root of two from there.
Worked workImpedance(const ResponseRequest& r)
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
    Worked out;
    ResponsePlot::Axes& z = out.axes;
    z = emptyAxes();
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
    ResponsePlot::Axes& ph = out.phaseAxes;
    ph = z;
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
    out.curves = {{"|Z|", zCurve}};
    out.phase = {{"fase", phaseCurve}};
    out.table = {zCurve, phaseCurve};
    out.notes = {text};
    out.found = text;
    out.level = edge;
    out.levelText = "|Z| " + QString(b.parallel ? "/" : "x") + " 1,41";
    return out;
}

Worked work(const ResponseRequest& r) { return r.circuit ? workImpedance(r) : workFilter(r); }

// The circuits of a request one by one: each trace, or the resonant circuit.
std::vector<tolerance::Circuit> circuitsOf(const ResponseRequest& r)
{
    if (r.circuit)
        return {circuitOf(r)};
    std::vector<tolerance::Circuit> out;
    for (const ResponseRequest::Trace& t : r.traces)
        out.push_back(circuitOf(r, t));
    return out;
}

std::vector<std::vector<ResponseRequest::Part>> partsOf(const ResponseRequest& r)
{
    if (r.circuit)
        return {r.circuitParts};
    std::vector<std::vector<ResponseRequest::Part>> out;
    for (const ResponseRequest::Trace& t : r.traces)
        out.push_back(t.parts);
    return out;
}

// The same request with the parts the calculator worked out taken from the drawer.
ResponseRequest withStandardParts(const ResponseRequest& r, eseries::Series series)
{
    ResponseRequest out = r;
    if (r.circuit) {
        out.circuit = *standardCircuit(circuitOf(r), r.circuitParts, series).resonant;
        return out;
    }
    for (ResponseRequest::Trace& t : out.traces) {
        const tolerance::Circuit c = standardCircuit(circuitOf(r, t), t.parts, series);
        t.ladder = c.ladder;
        t.alongside = c.alongside;
    }
    return out;
}

// Whether the drawer has anything to offer: a part the calculator worked out.
bool hasComputedParts(const ResponseRequest& r)
{
    for (const auto& parts : partsOf(r))
        for (const ResponseRequest::Part& p : parts)
            if (!p.typed)
                return true;
    return false;
}

QString frequencyText(Real f) { return formatFixed(f, 3); }

// "DA 1,801 A 1,887 MHz (MEDIANA 1,844)"
QString spreadText(const tolerance::Spread& s, const QString& unit)
{
    return "DA " + frequencyText(s.p5) + " A " + frequencyText(s.p95) + " " + unit + " (MEDIANA "
           + frequencyText(s.p50) + ")";
}

// What 1000 builds of one circuit show, in the words of lblresa.
QString outcomeText(const tolerance::Outcome& o, const QString& unit)
{
    if (o.resonance)
        return "RISONANZA " + spreadText(*o.resonance, unit);
    if (o.centre)
        return "CENTRO " + spreadText(*o.centre, unit) + ", PROFONDITA' DA " + formatFixed(o.depth->p5, 1) + " A "
               + formatFixed(o.depth->p95, 1) + " dB";
    QStringList edges;
    for (const tolerance::Spread& e : o.edges)
        if (e.shownBy > 0)
            edges << "-3 dB " + spreadText(e, unit);
    if (edges.isEmpty())
        return QStringLiteral("-3 dB: NESSUN PUNTO NEL GRAFICO");
    return edges.join(", ");
}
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
        plot->setAccessibleName("Curva di risposta");
        phase->setAccessibleName("Curva della fase");
        setFontStyle(lbltitolo, 9, true);
        cmdcopia->onClick([this] { copyValues(); });
        cmdcopia->setEnabled(false);
        cmdsalva->onClick([this] { saveImage(); });
        cmdsalva->setEnabled(false);

        cmbserie->addItem("valori calcolati");
        for (eseries::Series s : seriesChoices)
            cmbserie->addItem(eseries::name(s));
        cmbserie->setCurrentIndex(0);
        cmbserie->onClick([this] { chooseSeries(); });
        txttolleranza->onChange([this] { forgetBuilds(); });
        cmdsimula->onClick([this] { simulate(); });
        // The figures of two circuits take several lines.
        lblresa->setWordWrap(true);
        // Nothing to build until a calculator sends its circuit.
        for (QWidget* w : std::initializer_list<QWidget*>{cmbserie, lbltolleranza, txttolleranza, cmdsimula, lstparti})
            w->setEnabled(false);
    }

    void showCurve(const ResponseRequest& r) override
    {
        const bool drawer = hasComputedParts(r);
        const std::optional<eseries::Series> series = drawer ? chosenSeries() : std::nullopt;
        Worked computed = work(r);
        std::optional<Worked> standard;
        if (series)
            standard = work(withStandardParts(r, *series));

        request_ = r;
        computed_ = std::move(computed);
        standard_ = std::move(standard);
        series_ = series;
        builds_.clear();
        if (!drawer)
            cmbserie->setCurrentIndex(0);
        cmbserie->setEnabled(drawer);
        for (QWidget* w : std::initializer_list<QWidget*>{lbltolleranza, txttolleranza, cmdsimula, lstparti})
            w->setEnabled(true);
        lbltitolo->setText(r.title);
        lbltaglio->setText(computed_.found);
        // The screen reader hears under each curve what it shows.
        plot->setAccessibleDescription(computed_.found);
        phase->setAccessibleDescription(computed_.found);
        cmdcopia->setEnabled(true);
        cmdsalva->setEnabled(true);
        display();
    }

private:
    std::optional<eseries::Series> chosenSeries() const
    {
        const int i = cmbserie->currentIndex();
        if (i < 1 || i > int(std::size(seriesChoices)))
            return std::nullopt;
        return seriesChoices[i - 1];
    }

    // A series chosen: the standard-value curve beside the computed one; the builds of before no
    // longer stand.
    void chooseSeries()
    {
        const std::optional<eseries::Series> series = chosenSeries();
        if (series == series_ || !shown())
            return;
        std::optional<Worked> standard;
        if (series)
            standard = work(withStandardParts(request_, *series));
        standard_ = std::move(standard);
        series_ = series;
        builds_.clear();
        display();
    }

    // Another tolerance: the builds of before no longer stand.
    void forgetBuilds()
    {
        if (builds_.empty())
            return;
        builds_.clear();
        display();
    }

    // 1000 builds of each circuit shown, from its standard values where a series is chosen.
    void simulate()
    {
        if (!shown())
            return;
        const Real percent = readNumber(txttolleranza->text());
        if (percent < 0 || percent > largestTolerance) {
            warn(toleranceOutOfRange, txttolleranza);
            return;
        }
        const ResponseRequest built = series_ ? withStandardParts(request_, *series_) : request_;
        const tolerance::Axis axis{request_.unitHertz, request_.from, request_.to, samples};
        std::vector<tolerance::Outcome> outcomes;
        for (const tolerance::Circuit& c : circuitsOf(built))
            outcomes.push_back(tolerance::simulate(c, axis, percent / 100));
        builds_ = std::move(outcomes);
        buildsTolerance_ = percent;
        display();
    }

    bool shown() const { return !computed_.table.empty(); }

    // Everything the window shows of its request, its series and its builds.
    void display()
    {
        const bool impedance = request_.circuit.has_value();
        ResponsePlot::Axes axes = computed_.axes;
        if (standard_) {
            axes.yFrom = std::min(axes.yFrom, standard_->axes.yFrom);
            axes.yTo = std::max(axes.yTo, standard_->axes.yTo);
        }
        QStringList notes = computed_.notes;
        if (standard_)
            notes << "tratteggio: valori " + cmbserie->currentText();
        if (!builds_.empty())
            notes << "banda: 90 % di " + formatGeneral(tolerance::builds) + " montaggi";
        std::vector<ResponsePlot::Band> bands;
        for (const tolerance::Outcome& o : builds_) {
            ResponsePlot::Band band;
            for (const tolerance::BandPoint& b : o.band)
                band.push_back({b.x, b.p5, b.p95});
            bands.push_back(band);
        }
        if (impedance) {
            placeTwips(plot, {120, 480, 9600, 3240});
            phase->setAxes(computed_.phaseAxes);
            phase->setCurves(computed_.phase);
            phase->setDashedCurves(standard_ ? standard_->phase : std::vector<ResponsePlot::Curve>{});
            phase->setMarkers({});
            phase->setLevel(0, QString());
            phase->show();
        } else {
            placeTwips(plot, {120, 480, 9600, 5400});
            phase->hide();
        }
        plot->setAxes(axes);
        plot->setCurves(computed_.curves);
        plot->setDashedCurves(standard_ ? standard_->curves : std::vector<ResponsePlot::Curve>{});
        plot->setBands(bands);
        plot->setMarkers(request_.markers);
        plot->setLevel(computed_.level, computed_.levelText);
        plot->setNotes(notes);
        lblstandard->setText(standard_ ? cmbserie->currentText() + ": " + standard_->found : QString());
        listParts();
        lblresa->setText(buildsText());
    }

    void listParts()
    {
        lstparti->clear();
        const auto parts = partsOf(request_);
        for (std::size_t t = 0; t < parts.size(); ++t) {
            const QString prefix =
                request_.traces.size() > 1 ? request_.traces[t].name + ": " : QString();
            for (const ResponseRequest::Part& p : parts[t])
                lstparti->addItem(prefix + partRow(p, series_ ? standardValue(p, *series_) : std::nullopt));
        }
    }

    // "1000 MONTAGGI, TOLLERANZA 5 %: -3 dB DA ... MHz (MEDIANA ...)", one circuit after the other.
    QString buildsText() const
    {
        if (builds_.empty())
            return QString();
        QStringList each;
        for (std::size_t i = 0; i < builds_.size(); ++i) {
            const QString prefix =
                !request_.circuit && request_.traces.size() > 1 ? request_.traces[i].name + ": " : QString();
            each << prefix + outcomeText(builds_[i], request_.unit);
        }
        return formatGeneral(tolerance::builds) + " MONTAGGI, TOLLERANZA " + formatGeneral(buildsTolerance_)
               + " %: " + each.join("; ");
    }

    // A tab-separated table: the frequency, then the loss of each curve; then, with a series chosen,
    // the loss with standard values, and after SIMULA the 5th, 50th and 95th percentiles of the builds.
    void copyValues()
    {
        const std::vector<std::vector<twoport::Point>>& rows = computed_.table;
        if (rows.empty() || rows.front().empty())
            return;
        QString table = "Frequenza (" + request_.unit + ")";
        const bool impedance = request_.circuit.has_value();
        const QString series = cmbserie->currentText();
        // The caption of a column of the trace t, with what it holds after the trace's name.
        const auto caption = [&](std::size_t t, const QString& what) {
            if (impedance)
                return "|Z|" + what + " (ohm)";
            if (request_.traces.size() > 1)
                return request_.traces[t].name + what + " (dB)";
            return "Attenuazione" + what + " (dB)";
        };
        if (impedance)
            table += "\t|Z| (ohm)\tFase (gradi)";
        else
            for (const auto& t : request_.traces)
                table += "\t" + (rows.size() > 1 ? t.name + " (dB)" : QStringLiteral("Attenuazione (dB)"));
        if (standard_) {
            if (impedance)
                table += "\t|Z| " + series + " (ohm)\tFase " + series + " (gradi)";
            else
                for (std::size_t t = 0; t < request_.traces.size(); ++t)
                    table += "\t" + caption(t, " " + series);
        }
        for (std::size_t t = 0; t < builds_.size(); ++t)
            for (const char* p : {" 5 %", " 50 %", " 95 %"})
                table += "\t" + caption(t, p);
        table += "\n";
        const auto value = [&](Real y) { return impedance ? ResponsePlot::fourFigures(y) : ResponsePlot::hundredths(y); };
        for (std::size_t i = 0; i < rows.front().size(); i += 4) {
            table += ResponsePlot::fourFigures(rows.front()[i].x);
            if (impedance)
                table += "\t" + ResponsePlot::fourFigures(rows[0][i].y) + "\t" + formatFixed(rows[1][i].y, 1);
            else
                for (const auto& c : rows)
                    table += "\t" + ResponsePlot::hundredths(c[i].y);
            if (standard_) {
                const auto& s = standard_->table;
                if (impedance)
                    table += "\t" + ResponsePlot::fourFigures(s[0][i].y) + "\t" + formatFixed(s[1][i].y, 1);
                else
                    for (const auto& c : s)
                        table += "\t" + ResponsePlot::hundredths(c[i].y);
            }
            for (const tolerance::Outcome& o : builds_) {
                const tolerance::BandPoint& b = o.band[i];
                table += "\t" + value(b.p5) + "\t" + value(b.p50) + "\t" + value(b.p95);
            }
            table += "\n";
        }
        QGuiApplication::clipboard()->setText(table);
    }

    // The graphs as they stand, as a PNG picture or an SVG drawing, by the name's ending.
    void saveImage() { saveGraphsImage(client(), {plot, phase}, "risposta.png", lbltitolo->text()); }

    ResponseRequest request_;
    Worked computed_;                // the curves as calculated
    std::optional<Worked> standard_; // with standard values, when a series is chosen
    std::optional<eseries::Series> series_;
    std::vector<tolerance::Outcome> builds_; // of each circuit, after SIMULA
    Real buildsTolerance_ = 0;               // per cent
    Label* lbltitolo = label("lbltitolo", QString(), {120, 120, 9600, 285});
    ResponsePlot* plot = new ResponsePlot(client());
    ResponsePlot* phase = new ResponsePlot(client());
    Label* lbltaglio = resultLabel("lbltaglio", {120, 6000, 9600, 570});
    Label* lblstandard = resultLabel("lblstandard", {120, 6630, 9600, 570});
    Frame* fracostruzione = frame("fracostruzione", "COSTRUZIONE", {120, 7290, 9600, 2340});
    Combo* cmbserie = combo("cmbserie", {120, 300, 2160, 330}, fracostruzione);
    Label* lbltolleranza = label("lbltolleranza", "TOLLERANZA %", {2460, 345, 1440, 255}, fracostruzione);
    TextBox* txttolleranza = textBox("txttolleranza", {3960, 300, 720, 330}, fracostruzione, "5");
    Button* cmdsimula = button("cmdsimula", "SIMULA", {4860, 255, 1440, 420}, fracostruzione);
    ListBox* lstparti = listBox("lstparti", {120, 780, 4560, 1440}, fracostruzione);
    Label* lblresa = resultLabel("lblresa", {4860, 780, 4620, 1440}, fracostruzione);
    Button* cmdcopia = button("cmdcopia", "Copia valori", {120, 9750, 2400, 420});
    Button* cmdsalva = button("cmdsalva", "Salva immagine", {2640, 9750, 2400, 420});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {8160, 9750, 1560, 420});
};

REGISTER_WINDOW("frmrisposta", frmrisposta)
