#include "notch.h"

#include "common/numbers.h"
#include "common/offer.h"
#include "common/schematic.h"

#include <QPainter>

namespace {
constexpr int sketchWidth = 4800;
constexpr int sketchHeight = 3000;
constexpr double rail = 700;     // the signal wire
constexpr double ground = 2700;  // the return wire
constexpr double tankTop = 400;  // the inductor of a parallel L-C tank
constexpr double tankBottom = 1000; // its capacitor

// A parallel L-C tank in the signal wire between two x positions.
void tank(QPainter& p, double from, double to)
{
    schematic::wire(p, {QPointF(from, tankTop), QPointF(from, tankBottom)});
    schematic::wire(p, {QPointF(to, tankTop), QPointF(to, tankBottom)});
    schematic::inductor(p, QPointF(from, tankTop), QPointF(to, tankTop));
    schematic::capacitor(p, QPointF(from, tankBottom), QPointF(to, tankBottom));
    schematic::junction(p, QPointF(from, rail));
    schematic::junction(p, QPointF(to, rail));
}

// A series L-C arm from the signal wire to the return wire at x.
void shuntArm(QPainter& p, double x)
{
    schematic::wire(p, {QPointF(x, rail), QPointF(x, 1250)});
    schematic::inductor(p, QPointF(x, 1250), QPointF(x, 2050));
    schematic::capacitor(p, QPointF(x, 2050), QPointF(x, ground));
    schematic::junction(p, QPointF(x, rail));
    schematic::junction(p, QPointF(x, ground));
}

void ends(QPainter& p)
{
    schematic::wire(p, {QPointF(150, ground), QPointF(sketchWidth - 150, ground)});
    for (double x : {150.0, sketchWidth - 150.0})
        for (double y : {rail, ground})
            schematic::terminal(p, QPointF(x, y));
}

// T: half a series tank at each side, the whole shunt arm in the middle.
void paintT(QPainter& p)
{
    schematic::begin(p);
    schematic::wire(p, {QPointF(150, rail), QPointF(600, rail)});
    tank(p, 600, 1800);
    schematic::wire(p, {QPointF(1800, rail), QPointF(3000, rail)});
    tank(p, 3000, 4200);
    schematic::wire(p, {QPointF(4200, rail), QPointF(sketchWidth - 150, rail)});
    shuntArm(p, 2400);
    ends(p);
}

// Pi: the whole series tank in the middle, half a shunt arm at each side.
void paintPi(QPainter& p)
{
    schematic::begin(p);
    schematic::wire(p, {QPointF(150, rail), QPointF(1500, rail)});
    tank(p, 1500, 3300);
    schematic::wire(p, {QPointF(3300, rail), QPointF(sketchWidth - 150, rail)});
    shuntArm(p, 700);
    shuntArm(p, 4100);
    ends(p);
}
} // namespace

NotchWindow::NotchWindow(const QString& title, const Texts& texts) : CalcWindow(title)
{
    Label1 = label("Label1", texts.impedance, {240, 285, 3600, 255});
    txtr = textBox("txtr", {3900, 240, 1200, 330}, nullptr, "50");
    Label2 = label("Label2", texts.lower, {240, 705, 3600, 255});
    txtf1 = textBox("txtf1", {3900, 660, 1200, 330});
    Label3 = label("Label3", texts.upper, {240, 1125, 3600, 255});
    txtf2 = textBox("txtf2", {3900, 1080, 1200, 330});
    cmdcalcola = button("cmdcalcola", "C A L C O L A", {5520, 240, 3000, 420});
    cmdchiamabobine = button("cmdchiamabobine", "COSTRUZIONE BOBINE", {5520, 720, 3000, 420});
    cmdchiudi = closeButton("cmdchiudi", "C H I U D I", {5520, 1200, 3000, 420});
    cmdrisposta = offerButton("cmdrisposta", "RISPOSTA", cmdcalcola);
    cmdrisposta->setToolTip("la curva di risposta dei due filtri con i valori calcolati");
    int top = 1560;
    for (int i = 0; i < texts.hints.size(); ++i, top += 300)
        label(QStringLiteral("Label%1").arg(4 + i), texts.hints[i], {240, top, 5040, 255});
    Label6 = label("Label6", "FILTRO NOTCH TIPO T", {240, 2220, sketchWidth, 285});
    Picture1 = drawing("Picture1", {240, 2520, sketchWidth, sketchHeight}, paintT);
    Label7 = label("Label7", "FILTRO NOTCH TIPO PI GRECO", {5280, 2220, sketchWidth, 285});
    Picture2 = drawing("Picture2", {5280, 2520, sketchWidth, sketchHeight}, paintPi);
    for (Label* l : {Label6, Label7}) {
        setFontStyle(l, 9, true);
        l->setAlignment(Qt::AlignCenter);
    }

    txtr->setToolTip("MAX 600 OHMS");
    if (!texts.upperTip.isEmpty())
        txtf2->setToolTip(texts.upperTip);

    lbltl1 = valueLabel("lbltl1", {1200, 40, 2400, 255}, Picture1, QString(), Qt::AlignCenter);
    lbltc1 = &labels("lbltc1", {{0, QString(), {300, 1200, 1800, 255}}, {1, QString(), {2700, 1200, 1800, 255}}},
                     Picture1);
    for (const auto& [index, l] : lbltc1->items()) {
        showAsValue(l);
        l->setAlignment(Qt::AlignCenter);
    }
    lbltl2 = valueLabel("lbltl2", {2620, 1525, 2120, 255}, Picture1, QString(), Qt::AlignCenter);
    lbltc2 = valueLabel("lbltc2", {2620, 2230, 2120, 255}, Picture1, QString(), Qt::AlignCenter);
    for (Label* l : {lbltl2, lbltc2})
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    lblpl1 = valueLabel("lblpl1", {1500, 40, 1800, 255}, Picture2, QString(), Qt::AlignCenter);
    lblpc1 = valueLabel("lblpc1", {1500, 1200, 1800, 255}, Picture2, QString(), Qt::AlignCenter);
    const QString index = texts.indexedPiLabels ? QStringLiteral("(0)") : QString();
    lblpl2 = valueLabel("lblpl2" + index, {930, 1525, 2350, 255}, Picture2, QString(), Qt::AlignCenter);
    lblpc2 = valueLabel("lblpc2" + index, {930, 2230, 2350, 255}, Picture2, QString(), Qt::AlignCenter);
    for (Label* l : {lblpl2, lblpc2})
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    cmdcalcola->onClick([this] { calcola(); });
}

// "153,85 pF x 2" is 153,85 pF: the value, then its unit, then how many there are.
ShownPart NotchWindow::shownPart(const Label* l)
{
    const QStringList words = l->text().split(' ', Qt::SkipEmptyParts);
    if (words.size() < 2)
        return {};
    return {words[0], words[1]};
}

std::optional<NotchWindow::Inputs> NotchWindow::inputs(Real scale)
{
    const Real R = readNumber(txtr->text());
    const Real f1 = readNumber(txtf1->text()) / scale;
    const Real f2 = readNumber(txtf2->text()) / scale;
    if (f2 * f1 * R <= 0) {
        warn(missingData, txtf1);
        return std::nullopt;
    }
    if (f1 >= f2) {
        warn("FREQUENZE INVERTITE", txtf1);
        return std::nullopt;
    }
    return Inputs{R, f1, f2};
}

void NotchWindow::offerResponse(Real R, Real f1, Real f2, const QString& unit, Real hertz, std::function<Shown()> shown)
{
    ::offerResponse(cmdrisposta, [this, R, f1, f2, unit, hertz, shown]() -> std::optional<ResponseRequest> {
        const Shown v = shown();
        for (Real x : {R, f1, v.tTankL, v.tTankC, v.tShuntL, v.tShuntC, v.piTankL, v.piTankC, v.piShuntL, v.piShuntC})
            if (x <= 0)
                return std::nullopt;
        using namespace twoport;
        ResponseRequest r;
        r.title = windowTitle();
        r.unit = unit;
        r.unitHertz = hertz;
        r.traces.push_back({"T", {seriesParallel(0, v.tTankL, v.tTankC), shunt(0, v.tShuntL, v.tShuntC),
                                  seriesParallel(0, v.tTankL, v.tTankC)}});
        r.traces.push_back({"PI GRECO", {shunt(0, v.piShuntL, v.piShuntC), seriesParallel(0, v.piTankL, v.piTankC),
                                         shunt(0, v.piShuntL, v.piShuntC)}});
        r.ends = {R, R};
        // The parts as the sketches show them: a value "x 2" is two parts, one in each place.
        const ShownPart tankL = shownPart(lbltl1), tankC = shownPart((*lbltc1)(0)), shuntL = shownPart(lbltl2),
                        shuntC = shownPart(lbltc2);
        r.traces[0].parts =
            shownParts(circuitOf(r, r.traces[0]), {tankL, tankC, shuntL, shuntC, tankL, tankC});
        const ShownPart armL = shownPart(lblpl2), armC = shownPart(lblpc2), middleL = shownPart(lblpl1),
                        middleC = shownPart(lblpc1);
        r.traces[1].parts =
            shownParts(circuitOf(r, r.traces[1]), {armL, armC, middleL, middleC, armL, armC});
        r.markers = {{f1, formatGeneral(f1) + " " + unit}, {f2, formatGeneral(f2) + " " + unit}};
        // A decade at least, the notch a third of the way in: the notes go on the right.
        const Real f0 = sqrt(f1 * f2);
        r.from = std::min(f0 / pow(10, 0.3), f1 / 2);
        r.to = std::max(f0 * pow(10, 0.7), f2 * 2);
        r.notch = true;
        r.note = "generatore e carico di " + formatGeneral(R) + " ohm";
        return r;
    });
}
