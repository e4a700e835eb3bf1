#include "response.h"

#include "numbers.h"
#include "offer.h"
#include "texts.h"

#include <map>

Real traceGainDb(const ResponseRequest& r, const ResponseRequest::Trace& t, Real f)
{
    using namespace twoport;
    try {
        const Real hertz = f * r.unitHertz;
        if (!t.alongside.empty())
            return gainDb(parallel(chain(t.ladder, hertz), chain(t.alongside, hertz)), r.ends);
        return gainDb(t.ladder, r.ends, hertz);
    } catch (const ArithmeticFault& e) {
        if (e.kind() != FaultKind::DivisionByZero)
            throw;
        return Real(-300);
    }
}

tolerance::Circuit circuitOf(const ResponseRequest& r, const ResponseRequest::Trace& t)
{
    return tolerance::filter(t.ladder, r.ends, r.notch, t.alongside);
}

tolerance::Circuit circuitOf(const ResponseRequest& r)
{
    return r.circuit ? tolerance::resonant(*r.circuit) : tolerance::Circuit{};
}

QStringList partNames(const std::vector<tolerance::Kind>& kinds)
{
    std::map<tolerance::Kind, int> counted;
    QStringList names;
    for (tolerance::Kind k : kinds) {
        const int place = ++counted[k];
        const QString letter = k == tolerance::Kind::R ? QStringLiteral("R") : k == tolerance::Kind::L ? QStringLiteral("L")
                                                                                                      : QStringLiteral("C");
        names << letter + formatGeneral(place);
    }
    return names;
}

std::vector<ResponseRequest::Part> shownParts(const tolerance::Circuit& circuit, const std::vector<ShownPart>& shown)
{
    const std::vector<tolerance::Part> parts = tolerance::parts(circuit);
    if (parts.size() != shown.size())
        raiseFault(FaultKind::InvalidOperation);
    std::vector<tolerance::Kind> kinds;
    for (const tolerance::Part& p : parts)
        kinds.push_back(p.kind);
    const QStringList names = partNames(kinds);
    std::vector<ResponseRequest::Part> out;
    for (std::size_t i = 0; i < shown.size(); ++i)
        out.push_back({names[qsizetype(i)], shown[i].value, shown[i].unit, shown[i].typed});
    return out;
}

std::vector<ResponseRequest::Part> shownParts(const tolerance::Circuit& circuit,
                                              const std::function<ShownPart(tolerance::Kind)>& shown)
{
    std::vector<ShownPart> each;
    for (const tolerance::Part& p : tolerance::parts(circuit))
        each.push_back(shown(p.kind));
    return shownParts(circuit, each);
}

std::optional<Real> shownValue(const ResponseRequest::Part& part)
{
    return readShownNumber(part.value);
}

QString changeText(Real from, Real to)
{
    const Real change = (to / from - 1) * 100;
    if (roundFixed(change, 1) == 0)
        return formatFixed(Real(0), 1) + " %";
    return (change > 0 ? QStringLiteral("+") : QString()) + formatFixed(change, 1) + " %";
}

QString partRow(const ResponseRequest::Part& part, std::optional<Real> standard)
{
    QString row = part.name + " " + part.value + " " + part.unit;
    const std::optional<Real> value = shownValue(part);
    if (standard && value)
        row += QString(" ") + QChar(0x2192) + " " + formatGeneral(*standard) + " " + part.unit + " ("
               + changeText(*value, *standard) + ")";
    return row;
}

std::optional<Real> standardValue(const ResponseRequest::Part& part, eseries::Series series)
{
    const std::optional<Real> value = shownValue(part);
    if (part.typed || !value || *value <= 0)
        return std::nullopt;
    return eseries::nearest(series, *value);
}

tolerance::Circuit standardCircuit(const tolerance::Circuit& circuit, const std::vector<ResponseRequest::Part>& parts,
                                   eseries::Series series)
{
    const std::vector<tolerance::Part> nominal = tolerance::parts(circuit);
    if (nominal.size() != parts.size())
        return circuit;
    std::vector<Real> values;
    for (std::size_t i = 0; i < parts.size(); ++i)
        values.push_back(standardValue(parts[i], series) ? eseries::nearest(series, nominal[i].value) : nominal[i].value);
    return tolerance::withValues(circuit, values);
}

std::optional<ResponseRequest> rlcResponse(Real R, Real L, Real C, Real f, bool parallel)
{
    if (R <= 0 || L <= 0 || C <= 0 || f <= 0)
        return std::nullopt;
    ResponseRequest r;
    const Real f0 = 1 / (2 * Real(3.14159265358979) * sqrt(L * C)) * 1e3; // MHz, from microhenry and picofarad
    r.title = QString(parallel ? "RLC parallelo" : "RLC serie") + ": R " + formatGeneral(R) + " ohm, L " +
              formatGeneral(L) + " " + microSign + "H, C " + formatGeneral(C) + " pF";
    r.circuit = twoport::Branch{R, L / 1e6, C / 1e12, parallel};
    r.circuitParts = shownParts(circuitOf(r), {{formatGeneral(R), "ohm", true},
                                               {formatGeneral(L), microSign + "H", true},
                                               {formatGeneral(C), "pF", true}});
    r.markers = {{f0, "risonanza"}, {f, "f " + formatGeneral(f) + " MHz"}};
    r.from = std::min(f0, f) / 10;
    r.to = std::max(f0, f) * 10;
    if (r.to / r.from > 1e12)
        return std::nullopt;
    return r;
}

void showResponse(CalcWindow* caller, const ResponseRequest& request)
{
    if (auto* view = dynamic_cast<ResponseView*>(caller->openWindow(QStringLiteral("frmrisposta"), {})))
        view->showCurve(request);
}

void offerResponse(OfferButton* risposta, const ResponseBuilder& build)
{
    risposta->withdraw();
    std::optional<ResponseRequest> request;
    try {
        request = build();
        if (!request)
            return;
    } catch (const ArithmeticFault&) {
        // Values beyond any curve: the results they belong to stand, and RISPOSTA says why.
    }
    auto* caller = qobject_cast<CalcWindow*>(risposta->window());
    risposta->offer([caller, build, request] {
        const std::optional<ResponseRequest> shown = request ? request : build();
        if (shown)
            showResponse(caller, *shown);
    });
}
