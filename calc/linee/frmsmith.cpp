// The matching bench: every L network that matches a load to the transmitter at the design
// frequency, on a Smith chart, and how the match holds across the whole band. The load is typed
// (the same impedance at every frequency) or read from a Touchstone file measured by an analyser.
// The chosen network's values can be turned as a trimmer at the bench (arrow keys 1 %, page keys
// 10 %): the chart, the band results and the SWR curve follow at once.
//
// Everything computes at every change, without CALCOLA. While the user types, a fault never becomes
// a message box: it becomes the note "VALORI FUORI DALL'INTERVALLO CALCOLABILE". Only a file that
// cannot be used is refused with a message.

#include "common/accessibility.h"
#include "common/bandplan.h"
#include "common/calcwindow.h"
#include "common/handlers.h"
#include "common/matching.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/responseplot.h"
#include "common/savefile.h"
#include "common/saveimage.h"
#include "common/schematic.h"
#include "common/smithchart.h"
#include "common/smithrequest.h"
#include "common/texts.h"
#include "common/touchstone.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>

#include <memory>

namespace {
using matching::Complex;
using matching::Connection;
using matching::Element;
using matching::Network;
using matching::Part;

const QString noBand = QStringLiteral("nessuna banda");
const QString outOfRange = QStringLiteral("VALORI FUORI DALL'INTERVALLO CALCOLABILE");
constexpr int tracePoints = 401;

// The unit an element's value is shown in: an inductance from 0.1 µH up in µH, below in nH; a
// capacitance in pF.
struct Unit {
    Real scale;    // henry or farad in one unit
    int decimals;  // as the list writes it
    QString name;
};
Unit unitOf(const Element& e)
{
    if (e.part == Part::Capacitor)
        return {1e-12, 1, QStringLiteral(" pF")};
    if (e.value >= 0.1e-6)
        return {1e-6, 3, QStringLiteral(" ") + microSign + QStringLiteral("H")};
    return {1e-9, 1, QStringLiteral(" nH")};
}

// "L serie", "C parallelo".
QString kindOf(const Element& e)
{
    return QString(e.part == Part::Inductor ? "L" : "C") + (e.connection == Connection::Series ? " serie" : " parallelo");
}

QString valueText(const Element& e, const Unit& unit) { return formatFixed(e.value / unit.scale, unit.decimals) + unit.name; }

// "1) L serie 0,485 µH, C parallelo 776,5 pF": the element at the load first.
QString rowText(int n, const Network& network)
{
    QStringList parts;
    for (const Element& e : network.elements)
        parts << kindOf(e) + " " + valueText(e, unitOf(e));
    return QString::number(n) + ") " + parts.join(", ");
}

// An SWR as the window writes it: three decimals, or "OLTRE 99" where it has no bound.
QString swrText(const std::optional<Real>& swr)
{
    if (!swr || *swr >= 99)
        return QStringLiteral("OLTRE 99");
    return formatFixed(*swr, 3);
}

QString megahertz(Real hertz) { return formatFixed(hertz / 1e6, 3); }

// A value rounded to a number of significant digits, so that a field shows what a user would type.
Real roundSignificant(Real v, int digits)
{
    const int power = int(floorNumber(log10(abs(v))).value());
    const int decimals = digits - 1 - power;
    if (decimals >= 0) {
        const Real scale = pow(10, decimals);
        return floorNumber(v * scale + 0.5) / scale;
    }
    const Real scale = pow(10, -decimals);
    return floorNumber(v / scale + 0.5) * scale;
}

// The schematic of the chosen network, in twips of its drawing: the transmitter on the left, the
// load on the right, the element at the load in the slot by the load.
constexpr double topY = 420;
constexpr double groundY = 1200;
constexpr double txX = 360;
constexpr double slotTx = 1900;
constexpr double slotLoad = 3400;
constexpr double loadX = 4560;
constexpr double halfPart = 450;
} // namespace

class frmsmith : public CalcWindow, public SmithView {
public:
    frmsmith() : CalcWindow("ADATTAMENTO D'IMPEDENZA - CARTA DI SMITH")
    {
        Label4->setWordWrap(true);
        // The SWR at both band edges takes two lines where the values are long.
        lblros->setWordWrap(true);
        lstsoluzioni->setToolTip("clic su una rete: i suoi valori di progetto");
        for (TextBox* value : {txtvalore1, txtvalore2}) {
            value->setToolTip("frecce su e giu': 1 %, pagina su e giu': 10 %");
            value->installEventFilter(this);
        }
        for (Label* caption : {lblvalore1, lblvalore2})
            caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblelemento1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        lblelemento2->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

        for (int region = 1; region <= 3; ++region)
            cmbregione->addItem("Regione IARU " + QString::number(region));
        cmbregione->setCurrentIndex(0);
        fillBands();

        chkammettenze->setObjectName("chkammettenze");
        chkammettenze->setText("AMMETTENZE");
        placeTwips(chkammettenze, {2880, 2445, 2520, 330});
        connect(chkammettenze, &QCheckBox::toggled, this,
                [this](bool on) { HandlerContext::run([&] { chart->setAdmittanceGrid(on); }); });

        chart->setObjectName("picsmith");
        chart->setAccessibleName("Carta di Smith");
        accessibility::nameField(cmbbanda, "Banda");
        accessibility::nameField(cmbregione, "Regione IARU");
        placeTwips(chart, {5640, 120, 6000, 6000});
        plot->setObjectName("picros");
        plot->setAccessibleName("Curva del ROS");
        placeTwips(plot, {5640, 6240, 6000, 2880});
        plot->setAxes(plotAxes(6.39, 7.81));
        cmdcopia->setEnabled(false);
        cmdsalva->setEnabled(false);
        // Nothing to turn until a network is designed.
        txtvalore1->setEnabled(false);
        txtvalore2->setEnabled(false);

        for (TextBox* input : {txtfrequenza, txtz0})
            input->onChange([this] { recompute(); });
        for (TextBox* input : {txtr, txtx})
            input->onChange([this] {
                useFile_ = false;
                recompute();
            });
        for (TextBox* value : {txtvalore1, txtvalore2})
            value->onChange([this] {
                if (!quiet_)
                    follow();
            });
        cmbbanda->onClick([this] { bandChosen(); });
        cmbregione->onClick([this] { regionChosen(); });
        cmdfile->onClick([this] { loadFile(); });
        lstsoluzioni->onClick([this] { rowChosen(); });
        // A click on the row already selected restores its values too.
        connect(lstsoluzioni, &QListWidget::itemClicked, this, [this] { HandlerContext::run([this] { rowChosen(); }); });
        cmdcopia->onClick([this] { copyValues(); });
        cmdsalva->onClick([this] { saveGraphsImage(client(), {chart, plot}, "smith.png", windowTitle()); });
    }

    // SMITH of an L-network calculator: its case in the fields, designed afresh.
    void showCase(const SmithRequest& r) override
    {
        quiet_ = true;
        txtfrequenza->setText(formatForTyping(r.megahertz));
        txtz0->setText(formatForTyping(r.z0));
        txtr->setText(formatForTyping(r.resistance));
        txtx->setText(formatForTyping(r.reactance));
        quiet_ = false;
        useFile_ = false;
        recompute();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && (watched == txtvalore1 || watched == txtvalore2)) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            const double factor = key == Qt::Key_Up         ? 1.01
                                  : key == Qt::Key_Down     ? 0.99
                                  : key == Qt::Key_PageUp   ? 1.10
                                  : key == Qt::Key_PageDown ? 0.90
                                                            : 0;
            if (factor != 0) {
                HandlerContext::run([&] { nudge(watched == txtvalore1 ? 0 : 1, factor); });
                return true;
            }
        }
        return CalcWindow::eventFilter(watched, event);
    }

private:
    // A field of the chosen network's values and its caption.
    struct Value {
        TextBox* field = nullptr;
        Label* label = nullptr;
        Unit unit{1, 0, QString()};
        Real exact = 0;   // the value the window wrote, in henry or farad
        QString written;  // the text it wrote
        QString caption;
    };

    // ---- the case: frequency, Z0 and load --------------------------------------------------

    struct Case {
        matching::Load load;
        Real z0;
        Real hertz;
    };

    // The case as the fields give it; nothing while a field it needs is empty.
    std::optional<Case> currentCase() const
    {
        if (txtfrequenza->text().trimmed().isEmpty() || txtz0->text().trimmed().isEmpty())
            return std::nullopt;
        Case c;
        c.hertz = readNumber(txtfrequenza->text()) * 1e6;
        c.z0 = readNumber(txtz0->text());
        if (useFile_) {
            c.load = matching::Load::measured(file_);
        } else {
            if (txtr->text().trimmed().isEmpty())
                return std::nullopt;
            c.load = matching::Load::fixed({readNumber(txtr->text()), readNumber(txtx->text())});
        }
        return c;
    }

    // The band chosen in the present region, or nothing.
    std::optional<BandEdges> band() const
    {
        if (cmbbanda->currentIndex() <= 0)
            return std::nullopt;
        return findBand(cmbbanda->currentText().toStdString(), cmbregione->currentIndex() + 1);
    }

    // Only the bands the region has.
    void fillBands()
    {
        const QString kept = cmbbanda->currentText();
        cmbbanda->clear();
        cmbbanda->addItem(noBand);
        const int region = cmbregione->currentIndex() + 1;
        for (const char* name : bandNames())
            if (findBand(name, region))
                cmbbanda->addItem(QString::fromUtf8(name));
        cmbbanda->setCurrentIndex(std::max(0, cmbbanda->findText(kept)));
    }

    void bandChosen()
    {
        if (const auto b = band(); b && txtfrequenza->text().trimmed().isEmpty()) {
            txtfrequenza->setText(formatForTyping(roundSignificant(b->centreMHz(), 7)));
            return; // its Change has computed
        }
        recompute();
    }

    void regionChosen()
    {
        fillBands();
        recompute();
    }

    void loadFile()
    {
        const QString path = chooseOpenFile(this, "Touchstone a una porta (*.s1p *.S1P);;Tutti i file (*)");
        if (path.isEmpty())
            return;
        touchstone::Reading reading = touchstone::readFile(path);
        if (!reading.file) {
            showMessage(touchstone::errorText(reading.error), "FILE NON VALIDO", MessageIcon::Warning);
            return;
        }
        file_ = std::make_shared<const touchstone::OnePort>(std::move(*reading.file));
        fileName_ = QFileInfo(path).fileName();
        useFile_ = true;
        recompute();
    }

    // ---- designing ---------------------------------------------------------------------------

    // At every change of frequency, Z0, load, file or band: the networks afresh, the first selected.
    void recompute()
    {
        if (quiet_)
            return;
        networks_.clear();
        filling_ = true;
        lstsoluzioni->clear();
        filling_ = false;
        lblfile->setText(useFile_ ? fileText() : QString());
        clearNetwork();
        try {
            const std::optional<Case> c = currentCase();
            if (!c) {
                lblnota->setText(QString());
                return;
            }
            case_ = *c;
            chart->setReference(c->z0 > 0 ? c->z0 : Real(50));
            showLoad();
            const matching::Design d = matching::design(c->load, c->z0, c->hertz);
            lblnota->setText(noteOf(d.outcome));
            if (d.outcome != matching::Outcome::Solutions)
                return;
            networks_ = d.networks;
            filling_ = true;
            for (std::size_t i = 0; i < networks_.size(); ++i)
                lstsoluzioni->addItem(rowText(int(i) + 1, networks_[i]));
            filling_ = false;
            lstsoluzioni->select(0);
        } catch (const ArithmeticFault&) {
            networks_.clear();
            filling_ = true;
            lstsoluzioni->clear();
            filling_ = false;
            clearNetwork();
            lblnota->setText(outOfRange);
        }
    }

    static QString noteOf(matching::Outcome outcome)
    {
        switch (outcome) {
        case matching::Outcome::Solutions: return QString();
        case matching::Outcome::ResistanceNotPositive: return QStringLiteral("LA RESISTENZA DEL CARICO DEVE ESSERE POSITIVA");
        case matching::Outcome::FrequencyOrImpedanceNotPositive:
            return QStringLiteral("FREQUENZA E IMPEDENZA DEVONO ESSERE POSITIVE");
        case matching::Outcome::AlreadyMatched: return QStringLiteral("IL CARICO E' GIA' ADATTATO");
        case matching::Outcome::OutsideFile: return QStringLiteral("FREQUENZA FUORI DAL FILE");
        case matching::Outcome::OutOfRange: break;
        }
        return outOfRange;
    }

    QString fileText() const
    {
        return "FILE: " + fileName_ + ", " + formatFixed(qint64(file_->points.size()), 0) + " PUNTI, DA "
               + megahertz(file_->points.front().hertz) + " A " + megahertz(file_->points.back().hertz) + " MHz";
    }

    // The load on the chart at the design frequency, where it has a reflection coefficient.
    void showLoad()
    {
        chart->setLoad(matching::withoutFault([&]() -> std::optional<Complex> {
            const std::optional<Complex> z = case_.load.impedanceAt(case_.hertz);
            if (!z || case_.z0 <= 0)
                return std::nullopt;
            const Complex g = matching::reflection(*z, case_.z0);
            return twoport::magnitude(g) < 2 ? std::optional<Complex>(g) : std::nullopt;
        }).value_or(std::nullopt));
    }

    // A row chosen: its designed values in the fields.
    void rowChosen()
    {
        if (filling_)
            return;
        const int row = lstsoluzioni->currentRow();
        if (row < 0 || row >= int(networks_.size()))
            return;
        network_ = networks_[std::size_t(row)];
        quiet_ = true;
        for (std::size_t i = 0; i < 2; ++i) {
            Value& v = values_[i];
            if (i < network_.elements.size()) {
                const Element& e = network_.elements[i];
                v.unit = unitOf(e);
                v.exact = e.value;
                v.written = formatForTyping(roundSignificant(e.value / v.unit.scale, 5));
                v.caption = kindOf(e) + " (" + v.unit.name.trimmed() + ")";
            } else {
                v.exact = 0;
                v.written.clear();
                v.caption.clear();
            }
            v.field->setText(v.written);
            v.field->setEnabled(i < network_.elements.size());
            v.label->setText(v.caption);
        }
        quiet_ = false;
        follow();
    }

    void nudge(int which, double factor)
    {
        Value& v = values_[std::size_t(which)];
        if (std::size_t(which) >= network_.elements.size())
            return;
        const std::optional<Real> now = matching::withoutFault([&] { return fieldValue(v); }).value_or(std::nullopt);
        if (!now || *now <= 0)
            return;
        try {
            const Real nudged = roundSignificant(*now / v.unit.scale * factor, 5);
            v.written = formatForTyping(nudged);
            v.exact = nudged * v.unit.scale;
        } catch (const ArithmeticFault&) {
            clearResults();
            lblnota->setText(outOfRange);
            return;
        }
        v.field->setText(v.written); // its Change follows
    }

    // The value a field holds, in henry or farad: the designed or nudged value while the field
    // shows what the window wrote, else what the user typed; nothing while it is empty.
    static std::optional<Real> fieldValue(const Value& v)
    {
        const QString text = v.field->text();
        if (text == v.written && !text.isEmpty())
            return v.exact;
        if (text.trimmed().isEmpty())
            return std::nullopt;
        return readNumber(text) * v.unit.scale;
    }

    // ---- following the chosen network across the band -----------------------------------------

    void clearNetwork()
    {
        network_ = Network{};
        quiet_ = true;
        for (Value& v : values_) {
            v.written.clear();
            v.caption.clear();
            v.field->setText(QString());
            v.field->setEnabled(false);
            v.label->setText(QString());
        }
        quiet_ = false;
        clearResults();
        chart->setLoad(std::nullopt);
    }

    void clearResults()
    {
        for (Label* result : {lblros, lblbanda15, lblbanda2, lblelemento1, lblelemento2})
            result->setText(QString());
        chart->setPath({}, {});
        chart->setTrace({}, QString(), QString());
        plot->clear();
        chart->setAccessibleDescription(QString());
        plot->setAccessibleDescription(QString());
        table_.clear();
        cmdcopia->setEnabled(false);
        cmdsalva->setEnabled(false);
        picschema->update();
    }

    // The trace on the chart and the curve below it span these frequencies.
    struct Spans {
        Real traceFrom, traceTo; // the band, or ±10 %
        Real plotFrom, plotTo;   // the band and half its width either side, or ±10 %
        Real edgeLow, edgeHigh;  // where lblros reads the SWR: the band edges, or ±1 %
    };
    Spans spans() const
    {
        const Real f = case_.hertz;
        Spans s{f * 0.9, f * 1.1, f * 0.9, f * 1.1, f * 0.99, f * 1.01};
        if (const auto b = band()) {
            const Real low = b->lowerMHz * 1e6;
            const Real high = b->upperMHz * 1e6;
            const Real half = (high - low) / 2;
            s = {low, high, low - half, high + half, low, high};
        }
        if (case_.load.isMeasured()) {
            // A measured load is known only inside its file.
            const auto inside = [&](Real hz) { return std::clamp(hz, case_.load.lowest(), case_.load.highest()); };
            s.edgeLow = inside(s.edgeLow);
            s.edgeHigh = inside(s.edgeHigh);
        }
        return s;
    }

    // After a new design or a changed value: the chosen network on the chart, at the band edges,
    // across the band.
    void follow()
    {
        clearResults();
        if (network_.elements.empty())
            return;
        try {
            for (std::size_t i = 0; i < network_.elements.size(); ++i) {
                const std::optional<Real> v = fieldValue(values_[i]);
                if (!v)
                    return; // a value still being typed
                network_.elements[i].value = *v;
            }
            if (!showNetwork()) {
                clearResults();
                lblnota->setText(outOfRange);
                return;
            }
            lblnota->setText(QString());
        } catch (const ArithmeticFault&) {
            clearResults();
            lblnota->setText(outOfRange);
        }
    }

    bool showNetwork()
    {
        const Case& c = case_;
        const Spans s = spans();
        const auto corners = matching::path(network_, c.load, c.z0, c.hertz);
        const auto trace = matching::sweep(network_, c.load, c.z0, s.traceFrom, s.traceTo, tracePoints);
        const auto curve = matching::sweep(network_, c.load, c.z0, s.plotFrom, s.plotTo, tracePoints);
        const auto low = matching::responseAt(network_, c.load, c.z0, s.edgeLow);
        const auto high = matching::responseAt(network_, c.load, c.z0, s.edgeHigh);
        const auto span15 = matching::swrSpan(network_, c.load, c.z0, c.hertz, 1.5);
        const auto span2 = matching::swrSpan(network_, c.load, c.z0, c.hertz, 2);
        if (!corners || !trace || !curve || !low || !high || !span15 || !span2)
            return false;

        // The schematic's values.
        for (std::size_t i = 0; i < network_.elements.size(); ++i) {
            const Element& e = network_.elements[i];
            (i == 0 ? lblelemento1 : lblelemento2)->setText(valueText(e, unitOf(e)));
        }
        placeElementLabels();
        picschema->update();

        std::vector<bool> shunt;
        for (const Element& e : network_.elements)
            shunt.push_back(e.connection == Connection::Shunt);
        chart->setPath(*corners, shunt);
        std::vector<Complex> gammas;
        for (const matching::Response& r : *trace)
            gammas.push_back(r.gamma);
        if (!trace->empty())
            chart->setTrace(gammas, megahertz(trace->front().hertz) + " MHz", megahertz(trace->back().hertz) + " MHz");

        lblros->setText((band() ? QStringLiteral("ROS AI BORDI DELLA BANDA: ") : QStringLiteral("ROS A ±1 %: "))
                        + swrText(low->swr) + " a " + megahertz(s.edgeLow) + " MHz, " + swrText(high->swr) + " a "
                        + megahertz(s.edgeHigh) + " MHz");
        lblbanda15->setText(spanText(*span15, formatFixed(Real(1.5), 1)));
        lblbanda2->setText(spanText(*span2, formatGeneral(Real(2))));
        // The screen reader hears under the chart and the curve what they show.
        const QString findings = QStringList{lblros->text(), lblbanda15->text(), lblbanda2->text()}.join("; ");
        chart->setAccessibleDescription(findings);
        plot->setAccessibleDescription(findings);

        showCurve(*curve, s);
        table_ = *curve;
        cmdcopia->setEnabled(!table_.empty());
        cmdsalva->setEnabled(true);
        return true;
    }

    static QString spanText(const matching::SwrSpan& span, const QString& level)
    {
        const QString below = "ROS < " + level + " ";
        if (span.neverBelow)
            return "ROS MAI SOTTO " + level;
        if (span.lower && span.upper)
            return below + "DA " + megahertz(*span.lower) + " A " + megahertz(*span.upper) + " MHz";
        if (span.upper)
            return below + "FINO A " + megahertz(*span.upper) + " MHz";
        if (span.lower)
            return below + "DA " + megahertz(*span.lower) + " MHz IN SU";
        return below + "SU TUTTO L'INTERVALLO";
    }

    static ResponsePlot::Axes plotAxes(Real from, Real to)
    {
        ResponsePlot::Axes a;
        a.xTitle = "Frequenza (MHz)";
        a.yTitle = "ROS";
        a.xUnit = "MHz";
        a.yUnit = "ROS";
        a.xLog = false;
        a.xFrom = from;
        a.xTo = to;
        a.yFrom = 1;
        a.yTo = 3; // room above the level of 2, the match itself large
        a.yStep = 0.25;
        return a;
    }

    void showCurve(const std::vector<matching::Response>& curve, const Spans& s)
    {
        std::vector<twoport::Point> points;
        for (const matching::Response& r : curve)
            points.push_back({r.hertz / 1e6, r.swr && *r.swr < 99 ? *r.swr : Real(99)});
        plot->setAxes(plotAxes(s.plotFrom / 1e6, s.plotTo / 1e6));
        plot->setCurves({{"ROS", points}});
        plot->setLevels({{1.5, "ROS " + formatFixed(Real(1.5), 1)}, {2, "ROS " + formatGeneral(Real(2))}});
        if (band())
            plot->setShade(s.traceFrom / 1e6, s.traceTo / 1e6);
        else
            plot->setShade(0, 0);
        plot->setMarkers({{case_.hertz / 1e6, megahertz(case_.hertz) + " MHz"}});
    }

    // ---- the schematic --------------------------------------------------------------------------

    // Where each element stands: the element at the load in the slot by the load.
    static double slotOf(std::size_t i) { return i == 0 ? slotLoad : slotTx; }

    void placeElementLabels()
    {
        for (std::size_t i = 0; i < 2; ++i) {
            Label* l = i == 0 ? lblelemento1 : lblelemento2;
            if (i >= network_.elements.size())
                continue;
            const int x = int(slotOf(i));
            if (network_.elements[i].connection == Connection::Series)
                moveTwips(l, x - 700, 60);
            else
                moveTwips(l, x - 1500, 660);
        }
    }

    void paintSchematic(QPainter& p) const
    {
        schematic::begin(p);
        schematic::terminal(p, QPointF(txX, topY));
        schematic::terminal(p, QPointF(txX, groundY));
        schematic::text(p, QRectF(0, topY + 120, txX * 2, 300), Qt::AlignCenter, "TX");
        schematic::wire(p, {QPointF(txX, groundY), QPointF(loadX, groundY)});
        // The load, a box between the lines.
        schematic::wire(p, {QPointF(loadX, topY), QPointF(loadX, topY + 150)});
        schematic::wire(p, {QPointF(loadX, groundY - 150), QPointF(loadX, groundY)});
        p.drawRect(QRectF(loadX - 120, topY + 150, 240, groundY - topY - 300));
        schematic::text(p, QRectF(loadX - 600, 0, 1200, 300), Qt::AlignCenter, "CARICO");

        // The top line from the transmitter to the load, broken where a series element stands.
        double from = txX;
        for (int i = int(network_.elements.size()) - 1; i >= 0; --i) {
            const Element& e = network_.elements[std::size_t(i)];
            const double x = slotOf(std::size_t(i));
            if (e.connection == Connection::Series) {
                schematic::wire(p, {QPointF(from, topY), QPointF(x - halfPart, topY)});
                const QPointF a(x - halfPart, topY), b(x + halfPart, topY);
                e.part == Part::Inductor ? schematic::inductor(p, a, b) : schematic::capacitor(p, a, b);
                from = x + halfPart;
            } else {
                const QPointF a(x, topY), b(x, groundY);
                schematic::junction(p, a);
                schematic::junction(p, b);
                e.part == Part::Inductor ? schematic::inductor(p, a, b) : schematic::capacitor(p, a, b);
            }
        }
        schematic::wire(p, {QPointF(from, topY), QPointF(loadX, topY)});
    }

    // ---- copying and saving -------------------------------------------------------------------

    // A tab-separated table of the curve: frequency, R, X, SWR and return loss.
    void copyValues()
    {
        if (table_.empty())
            return;
        QString text = "Frequenza (MHz)\tR (Ohm)\tX (Ohm)\tROS\tPerdita di ritorno (dB)\n";
        for (std::size_t i = 0; i < table_.size(); i += 4) {
            const matching::Response& r = table_[i];
            text += formatFixed(r.hertz / 1e6, 4);
            text += "\t" + (r.impedance ? formatFixed(r.impedance->re, 2) : QString());
            text += "\t" + (r.impedance ? formatFixed(r.impedance->im, 2) : QString());
            text += "\t" + swrText(r.swr);
            text += "\t" + (r.returnLossDb ? formatFixed(*r.returnLossDb, 2) : QString());
            text += "\n";
        }
        QGuiApplication::clipboard()->setText(text);
    }

    // ---- state and controls ---------------------------------------------------------------------

    Case case_;
    bool useFile_ = false;
    std::shared_ptr<const touchstone::OnePort> file_;
    QString fileName_;
    std::vector<Network> networks_; // as designed, one a row
    Network network_;               // the chosen one, with its values as the fields give them
    std::vector<matching::Response> table_;
    bool filling_ = false; // the list is being refilled: its row changes are not the user's
    bool quiet_ = false;   // fields are being set together: compute once, afterwards

    Label* Label1 = label("Label1", "FREQUENZA DI PROGETTO in MHz", {120, 210, 3360, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {3600, 180, 1800, 315});
    Label* Label2 = label("Label2", "IMPEDENZA DEL TRASMETTITORE in Ohm", {120, 630, 3360, 255});
    TextBox* txtz0 = textBox("txtz0", {3600, 600, 1800, 315}, nullptr, "50");
    Label* Label3 = label("Label3", "CARICO - RESISTENZA in Ohm", {120, 1050, 3360, 255});
    TextBox* txtr = textBox("txtr", {3600, 1020, 1800, 315});
    Label* Label4 = label("Label4", "CARICO - REATTANZA in Ohm (+ induttiva, - capacitiva)", {120, 1350, 3360, 480});
    TextBox* txtx = textBox("txtx", {3600, 1440, 1800, 315});
    Combo* cmbbanda = combo("cmbbanda", {120, 1980, 2400, 330});
    Combo* cmbregione = combo("cmbregione", {2640, 1980, 2760, 330});
    Button* cmdfile = button("cmdfile", "CARICO DA FILE .s1p", {120, 2400, 2640, 420});
    QCheckBox* chkammettenze = new QCheckBox(client());
    Label* lblfile = resultLabel("lblfile", {120, 2940, 5280, 330});
    Label* Label5 = label("Label5", "RETI AD L (prima l'elemento al carico)", {120, 3390, 5280, 255});
    ListBox* lstsoluzioni = listBox("lstsoluzioni", {120, 3660, 5280, 1110});
    Label* lblnota = resultLabel("lblnota", {120, 4860, 5280, 330});
    Label* lblvalore1 = label("lblvalore1", QString(), {120, 5310, 1560, 255});
    TextBox* txtvalore1 = textBox("txtvalore1", {1740, 5280, 960, 315});
    Label* lblvalore2 = label("lblvalore2", QString(), {2760, 5310, 1560, 255});
    TextBox* txtvalore2 = textBox("txtvalore2", {4440, 5280, 960, 315});
    Value values_[2] = {{txtvalore1, lblvalore1}, {txtvalore2, lblvalore2}};
    Label* Label6 = label("Label6", "FRECCE SU E GIU': 1 %, PAGINA SU E GIU': 10 %", {120, 5700, 5280, 255});
    Drawing* picschema = drawing("picschema", {120, 6000, 5280, 1380}, [this](QPainter& p) { paintSchematic(p); });
    Label* lblelemento1 = valueLabel("lblelemento1", {2700, 60, 1400, 285}, picschema);
    Label* lblelemento2 = valueLabel("lblelemento2", {1200, 60, 1400, 285}, picschema);
    Label* lblros = resultLabel("lblros", {120, 7500, 5280, 480});
    Label* lblbanda15 = resultLabel("lblbanda15", {120, 8070, 5280, 330});
    Label* lblbanda2 = resultLabel("lblbanda2", {120, 8490, 5280, 330});
    Label* Label7 = label("Label7", "VALORI CALCOLATI CON 2" + QString(QChar(0x3C0)) + " ESATTO", {120, 8910, 5280, 255});
    SmithChart* chart = new SmithChart(client());
    ResponsePlot* plot = new ResponsePlot(client());
    Button* cmdcopia = button("cmdcopia", "Copia valori", {5640, 9240, 2160, 420});
    Button* cmdsalva = button("cmdsalva", "Salva immagine", {7920, 9240, 2160, 420});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {10200, 9240, 1440, 420});
};

REGISTER_WINDOW("frmsmith", frmsmith)
