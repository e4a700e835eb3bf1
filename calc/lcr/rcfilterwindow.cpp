#include "rcfilterwindow.h"

#include "rcfilter.h"

#include "common/numbers.h"
#include "common/offer.h"

RcFilterWindow::RcFilterWindow(const QString& title, const QString& caption, const QString& range, Twips fieldAt)
    : CalcWindow(title)
{
    lblf = label("lblf", caption, {240, fieldAt.top + 45, fieldAt.left - 300, 255});
    txtfrequenza = textBox("txtfrequenza", fieldAt);
    Label2 = label("Label2", range, {240, fieldAt.top + 420, fieldAt.left + fieldAt.width - 240, 255});
    const int buttonsLeft = fieldAt.left + fieldAt.width + 240;
    cmdcalcola = button("cmdcalcola", "CALCOLA", {buttonsLeft, 180, 1320, 420});
    cmdesci = closeButton("cmdesci", "E S C I", {buttonsLeft, 660, 1320, 420});
    txtfrequenza->onChange([this] { clearValues(); });
    cmdcalcola->onClick([this] { calcola(); });
}

Label* RcFilterWindow::capacitorLabel(const QString& name, Twips at, QWidget* sketch)
{
    capacitors_.push_back(valueLabel(name, at, sketch, "C", Qt::AlignCenter));
    return capacitors_.back();
}

Label* RcFilterWindow::resistorLabel(const QString& name, Twips at, QWidget* sketch)
{
    resistors_.push_back(valueLabel(name, at, sketch, "R", Qt::AlignCenter));
    return resistors_.back();
}

OfferButton* RcFilterWindow::responseButton()
{
    response_ = offerButton("cmdrisposta", "RISPOSTA", cmdcalcola);
    response_->setToolTip("la curva di risposta delle celle con i valori calcolati");
    return response_;
}

void RcFilterWindow::clearValues()
{
    if (response_)
        response_->withdraw();
    for (Label* l : capacitors_)
        l->setText(QString());
    for (Label* l : resistors_)
        l->setText(QString());
}

// No message: whatever was typed is brought into the range and the field shows the value used.
void RcFilterWindow::calcola()
{
    const RcDesign d = rcDesign(readNumber(txtfrequenza->text()));
    if (!d.rewritten.isEmpty())
        txtfrequenza->setText(d.rewritten);
    const QString R = formatPattern(d.kilohm, "#,##0.#");
    for (Label* l : capacitors_)
        l->setText(formatGeneral(d.nanofarad) + " nF");
    for (Label* l : resistors_)
        l->setText(R + " Kohm");
    if (!response_)
        return;
    // The cells as built: fed from a source of no resistance into a high impedance.
    offerResponse(response_, [this, d, R]() -> std::optional<ResponseRequest> {
        const Real C = readLocaleNumber(formatGeneral(d.nanofarad)) * 1e-9;
        const Real Rv = roundPattern(d.kilohm, "#,##0.#") * 1e3;
        if (C <= 0 || Rv <= 0)
            return std::nullopt;
        ResponseRequest r;
        r.title = windowTitle() + ": C " + formatGeneral(d.nanofarad) + " nF, R " + R + " Kohm";
        r.unit = "Hz";
        r.unitHertz = 1;
        r.traces = cells(C, Rv);
        r.ends = {0, 0};
        for (ResponseRequest::Trace& t : r.traces)
            t.parts = shownParts(circuitOf(r, t), [&](tolerance::Kind k) {
                return k == tolerance::Kind::C ? ShownPart{formatGeneral(d.nanofarad), "nF"} : ShownPart{R, "Kohm"};
            });
        r.markers = {{d.frequency, (notch() ? "centro " : "taglio ") + formatGeneral(d.frequency) + " Hz"}};
        r.notch = notch();
        r.from = d.frequency / 10;
        r.to = d.frequency * 10;
        r.note = "generatore di 0 ohm, carico ad alta impedenza";
        return r;
    });
}
