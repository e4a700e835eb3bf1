#include "response.h"

#include "numbers.h"
#include "offer.h"
#include "texts.h"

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
