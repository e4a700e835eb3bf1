#include "threeelement.h"

#include "common/numbers.h"
#include "common/offer.h"

namespace {
constexpr int sketchLeft = 1440;
constexpr int sketchWidth = 4800;
constexpr int rowStep = 420;
} // namespace

ThreeElementWindow::ThreeElementWindow(const QString& title, const std::array<Field, 4>& fieldsGiven,
                                       std::vector<network::Branch> circuit, bool coilButton)
    : PartsWindow(title, {fieldsGiven.begin(), fieldsGiven.end()}, coilButton), circuit_(std::move(circuit))
{
    const int sketchHeight = network::heightFor(int(circuit_.size()));
    Picture1 = drawing("Picture1", {sketchLeft, 2340, sketchWidth, sketchHeight},
                       [this](QPainter& p) { network::paint(p, sketchWidth, circuit_); });
    resultsTop_ = 2340 + sketchHeight + 180;
}

std::optional<std::array<Real, 4>> ThreeElementWindow::inputs(Negative negative)
{
    std::array<Real, 4> v;
    for (int i = 0; i < 4; ++i)
        v[i] = readNumber(fields[i]->text());
    const Real product = v[0] * v[1] * v[2] * v[3];
    if (product == 0 || (product < 0 && negative == Negative::Missing)) {
        warn(missingData, fields[0]);
        return std::nullopt;
    }
    if (product < 0)
        return std::nullopt;
    return v;
}

Label* ThreeElementWindow::resultRow(const QString& name, int row)
{
    Label* l = resultLabel(name, {240, resultsTop_ + row * rowStep, 7200, 345});
    results_.push_back(l);
    return l;
}

Label* ThreeElementWindow::partLabel(const QString& name, const QString& caption, int branch, int part)
{
    Label* l = valueLabel(name, network::letterBox(sketchWidth, circuit_, branch, part), Picture1, caption,
                          Qt::AlignCenter);
    results_.push_back(l);
    return l;
}

void ThreeElementWindow::clearResults()
{
    for (Label* l : results_)
        l->setText(QString());
    if (response_)
        response_->withdraw();
}

OfferButton* ThreeElementWindow::responseButton()
{
    response_ = offerButton("cmdrisposta", "RISPOSTA", cmdcalcola);
    response_->setToolTip("la curva dell'impedenza e della fase del circuito");
    return response_;
}
