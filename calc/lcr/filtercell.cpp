#include "filtercell.h"

#include "common/numbers.h"
#include "common/offer.h"
#include "common/response.h"
#include "common/texts.h"

namespace {
constexpr Twips pictureSize = {0, 0, 3360, 1800};
constexpr int pictureTop = 840;
constexpr int leftPicture = 240;
constexpr int rightPicture = 4440;
} // namespace

FilterCellWindow::FilterCellWindow(const QString& title, const Texts& texts)
    : CalcWindow(title), piCaptionAt_(texts.piCaptionAt)
{
    // Taller than the cell alone by the row of the response button.
    setSizeTwips(8400, 6060);
    const int captionShift = rightPicture - leftPicture;
    Image1 = picture("Image1", texts.piPicture, {leftPicture, pictureTop, pictureSize.width, pictureSize.height});
    lblpigreco = label("lblpigreco", texts.piCaption, {piCaptionAt_.left, piCaptionAt_.top, 2400, 210});
    Image2 = picture("Image2", texts.tPicture, {rightPicture, pictureTop, pictureSize.width, pictureSize.height});
    lblT = label("lblT", texts.tCaption, {piCaptionAt_.left + captionShift, piCaptionAt_.top, 2400, 210});
    lblistruzione = label("lblistruzione", "PER I CALCOLI CLICCA SUL TIPO DI FILTRO PRESCELTO", {240, 2880, 7560, 285});
    lblfrequenza = label("lblfrequenza", texts.frequency, {4180, 1020, 2520, 510});
    txtfrequenza = textBox("txtfrequenza", {6800, 850, 1200, 330});
    lblimpedenza = label("lblimpedenza", texts.impedance, {4180, 1700, 2520, 510});
    txtimpedenza = textBox("txtimpedenza", {6800, 1550, 1200, 330}, nullptr, "50");
    cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 4440, 1800, 420});
    cmdbobine = button("cmdbobine", "DATI COSTRUZIONE BOBINE", {2160, 4440, 3240, 420});
    const Twips closeAt{6600, 4440, 1400, 420};
    cmdesci = texts.close.isEmpty() ? pictureCloseButton("cmdesci", closeAt) : closeButton("cmdesci", texts.close, closeAt);
    lblinduttanza = resultLabel("lblinduttanza", {3700, 2300, 4300, 345});
    lblcapacità = resultLabel("lblcapacità", {3700, 2900, 4300, 345});
    lblnota = label("lblnota", texts.note, {240, 3420, 7760, 780});
    cmdrisposta = offerButton("cmdrisposta", "RISPOSTA", cmdcalcola);
    cmdrisposta->setToolTip("la curva di risposta del filtro con i valori calcolati");

    for (Label* l : {lblpigreco, lblT, lblistruzione})
        setFontStyle(l, 9, true);
    for (Picture* p : {Image1, Image2})
        p->setToolTip("clicca su di me");
    for (Label* l : {lblpigreco, lblT})
        l->setToolTip("clicca sul circuito");
    // The pictures choose the cell: the screen reader names them by what they show.
    Image1->setAccessibleName(texts.piSketch);
    Image2->setAccessibleName(texts.tSketch);
    for (Picture* p : {Image1, Image2})
        p->setFocusPolicy(Qt::TabFocus);
    Image1->onClick([this] { choose(true); });
    Image2->onClick([this] { choose(false); });
    cmdcalcola->onClick([this] { calcola(); });
    cmdbobine->onClick([this] { openCoilCalculator({180, 180}, {4100, 2800}); });
}

void FilterCellWindow::load()
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblfrequenza, lblimpedenza, txtfrequenza, txtimpedenza,
                                                       lblinduttanza, lblcapacità, cmdcalcola, cmdbobine, lblnota,
                                                       cmdrisposta})
        w->hide();
    lblistruzione->show();
}

// The chosen cell stays alone at the left, the fields come to where the other one stood; the hidden
// picture can no longer be clicked, so the choice holds until the window closes.
void FilterCellWindow::choose(bool pi)
{
    Picture* chosen = pi ? Image1 : Image2;
    Picture* other = pi ? Image2 : Image1;
    Label* chosenCaption = pi ? lblpigreco : lblT;
    Label* otherCaption = pi ? lblT : lblpigreco;
    chosen->show();
    other->hide();
    chosenCaption->show();
    otherCaption->hide();
    lblistruzione->hide();
    if (!pi) {
        moveTwips(Image2, leftPicture, pictureTop);
        moveTwips(lblT, piCaptionAt_.left, piCaptionAt_.top);
    }
    moveTwips(lblfrequenza, 4180, 1020);
    moveTwips(lblimpedenza, 4180, 1700);
    moveTwips(txtfrequenza, 6800, 850);
    moveTwips(txtimpedenza, 6800, 1550);
    for (QWidget* w : std::initializer_list<QWidget*>{lblfrequenza, lblimpedenza, txtfrequenza, txtimpedenza,
                                                       cmdcalcola, cmdbobine, cmdrisposta})
        w->show();
    chosen->setToolTip(QString());
    focusTo(txtfrequenza);
}

std::optional<std::pair<Real, Real>> FilterCellWindow::inputs()
{
    const Real f = readNumber(txtfrequenza->text());
    const Real Z = readNumber(txtimpedenza->text());
    if (Z * f == 0) {
        warn(missingData, txtfrequenza);
        return std::nullopt;
    }
    if (Z * f < 0)
        return std::nullopt;
    moveTwips(lblinduttanza, 3700, 2300);
    moveTwips(lblcapacità, 3700, 2900);
    lblinduttanza->show();
    lblcapacità->show();
    pending_ = {f, Z};
    return std::pair{f, Z};
}

void FilterCellWindow::showResults(const QString& inductance, const QString& capacitance)
{
    lblinduttanza->setText("INDUTTANZA in microHENRY di L : " + inductance);
    lblcapacità->setText("CAPACITA' in picoFARAD di C : " + capacitance);
    lblnota->show();
    // The response is of the cell as it will be built: the values read back as they are shown. A
    // value too large to be written plainly has no curve.
    const auto [f, Z] = pending_;
    offerResponse(cmdrisposta, [this, f, Z, inductance, capacitance]() -> std::optional<ResponseRequest> {
        const std::optional<Real> L = readShownNumber(inductance);
        const std::optional<Real> C = readShownNumber(capacitance);
        if (!L || !C || *L <= 0 || *C <= 0 || f <= 0 || Z <= 0)
            return std::nullopt;
        const QString cellName = piChosen() ? lblpigreco->text() : lblT->text();
        ResponseRequest r;
        r.title = windowTitle() + " - " + cellName + ": L " + formatGeneral(*L) + " " + microSign + "H, C "
                  + formatGeneral(*C) + " pF";
        r.traces.push_back({cellName, cell(*L / 1e6, *C / 1e12)});
        r.ends = {Z, Z};
        r.traces.back().parts = shownParts(circuitOf(r, r.traces.back()), [&](tolerance::Kind k) {
            return k == tolerance::Kind::L ? ShownPart{inductance, microSign + "H"} : ShownPart{capacitance, "pF"};
        });
        r.markers = {{f, "taglio " + formatGeneral(f) + " MHz"}};
        r.from = f / 10;
        r.to = f * 10;
        r.note = "generatore e carico di " + formatGeneral(Z) + " ohm";
        return r;
    });
}
