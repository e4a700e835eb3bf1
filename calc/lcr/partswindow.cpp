#include "partswindow.h"

#include "common/numbers.h"

PartsWindow::PartsWindow(const QString& title, const std::vector<Field>& fieldsGiven, bool coilButton,
                         const QString& closeCaption)
    : CalcWindow(title)
{
    for (size_t i = 0; i < fieldsGiven.size(); ++i) {
        const int top = 300 + int(i) * 480;
        captions.push_back(label(QStringLiteral("Label%1").arg(i + 1), fieldsGiven[i].caption, {240, top + 45, 2460, 255}));
        fields.push_back(textBox(fieldsGiven[i].name, {2760, top, 1560, 330}));
        fields.back()->onChange([this] { clearResults(); });
    }
    cmdcalcola = button("cmdcalcola", "CALCOLA", {4800, 240, 2640, 420});
    int next = 720;
    if (coilButton) {
        cmdchiamabobine = button("cmdchiamabobine", "Costruzione bobine", {4800, next, 2640, 420});
        next += 480;
    }
    const Twips closeAt{4800, next, 2640, 420};
    cmdchiudi = closeCaption.isEmpty() ? pictureCloseButton("cmdchiudi", closeAt)
                                       : closeButton("cmdchiudi", closeCaption, closeAt);
    cmdcalcola->onClick([this] { calcola(); });
}

namespace {
constexpr int sketchWidth = 3480;
} // namespace

TwoPartWindow::TwoPartWindow(const QString& title, const std::array<Field, 3>& fieldsGiven, bool coilButton,
                             std::vector<network::Branch> series, std::vector<network::Branch> parallel,
                             const QString& closeCaption)
    : PartsWindow(title, {fieldsGiven.begin(), fieldsGiven.end()}, coilButton, closeCaption),
      series_(std::move(series)), parallel_(std::move(parallel))
{
    Label4 = label("Label4", "CONFIGURAZIONE SERIE", {240, 1860, sketchWidth, 285});
    Label5 = label("Label5", "CONFIGURAZIONE PARALLELO", {3960, 1860, sketchWidth, 285});
    for (Label* l : {Label4, Label5})
        setFontStyle(l, 9, true);
    Picture1 = drawing("Picture1", {240, 2220, sketchWidth, network::heightFor(int(series_.size()))},
                       [this](QPainter& p) { network::paint(p, sketchWidth, series_); });
    Picture2 = drawing("Picture2", {3960, 2220, sketchWidth, network::heightFor(int(parallel_.size()))},
                       [this](QPainter& p) { network::paint(p, sketchWidth, parallel_); });
}

std::optional<std::array<Real, 3>> TwoPartWindow::inputs()
{
    std::array<Real, 3> v;
    for (int i = 0; i < 3; ++i)
        v[i] = readNumber(fields[i]->text());
    const Real product = v[0] * v[1] * v[2];
    if (product == 0) {
        warn(missingData, fields[0]);
        return std::nullopt;
    }
    if (product < 0)
        return std::nullopt;
    return v;
}
