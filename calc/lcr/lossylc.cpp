#include "lossylc.h"

#include "network.h"

#include "common/numbers.h"
#include "common/schematic.h"

#include <QPainter>

namespace {
constexpr int sketchWidth = 5200;
constexpr int sketchHeight = 2300;
constexpr double top = 600;
constexpr double bottom = 1800;
constexpr double generatorX = 800;
constexpr double capacitorX = 4600;

void paintSketch(QPainter& p, bool parallel)
{
    schematic::begin(p);
    schematic::acSource(p, QPointF(generatorX, top), QPointF(generatorX, bottom));
    schematic::wire(p, {QPointF(generatorX, bottom), QPointF(capacitorX, bottom)});
    schematic::capacitor(p, QPointF(capacitorX, top), QPointF(capacitorX, bottom));
    if (parallel) {
        constexpr double inductorX = 2600;
        schematic::wire(p, {QPointF(generatorX, top), QPointF(capacitorX, top)});
        schematic::inductor(p, QPointF(inductorX, top), QPointF(inductorX, bottom));
        for (double x : {inductorX})
            for (double y : {top, bottom})
                schematic::junction(p, QPointF(x, y));
    } else {
        schematic::wire(p, {QPointF(generatorX, top), QPointF(1800, top)});
        schematic::inductor(p, QPointF(1800, top), QPointF(3400, top));
        schematic::wire(p, {QPointF(3400, top), QPointF(capacitorX, top)});
    }
}
} // namespace

LossyLcWindow::LossyLcWindow(const QString& title, const Captions& captions, Wiring wiring) : CalcWindow(title)
{
    const bool parallel = wiring == Wiring::Parallel;
    const QString lossTip = "in funzione della qualità dell'induttore";
    // Controls in tab order.
    Label1 = label("Label1", captions.frequency, {240, 285, 3300, 255});
    txtf = textBox("txtf", {3600, 240, 1440, 330});
    Label2 = label("Label2", captions.inductance, {240, 705, 3300, 255});
    txtl = textBox("txtl", {3600, 660, 1440, 330});
    Label3 = label("Label3", captions.capacitance, {240, 1125, 3300, 255});
    txtc = textBox("txtc", {3600, 1080, 1440, 330});
    Label4 = label("Label4", captions.loss, {240, 1545, 3300, 255});
    txtr = textBox("txtr", {3600, 1500, 1440, 330}, nullptr, "0.2");
    Label5 = label("Label5", captions.power, {240, 1965, 3300, 255});
    txtw = textBox("txtw", {3600, 1920, 1440, 330});
    Label6 = label("Label6", "USARE IL PUNTO PER SEPARARE I DECIMALI", {240, 2400, 4800, 255});
    cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 2760, 1500, 420});
    cmdchiamabobine = button("cmdchiamabobine", captions.coils, {1860, 2760, 2100, 420});
    cmdesci = closeButton("cmdesci", "E S C I", {4080, 2760, 960, 420});
    Picture1 = drawing("Picture1", {5280, 240, sketchWidth, sketchHeight},
                       [parallel](QPainter& p) { paintSketch(p, parallel); });
    Label7 = label("Label7", "generatore", {100, 1950, 1400, 255}, Picture1);
    if (parallel) {
        lblvl = label("lblvl", "induttanza", {1000, 1075, 1400, 255}, Picture1);
        lblvc = label("lblvc", "condensatore", {2800, 1075, 1550, 255}, Picture1);
        lblvl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else {
        lblvl = label("lblvl", "induttanza", {1700, 230, 1800, 255}, Picture1);
        lblvc = label("lblvc", "condensatore", {2800, 1075, 1550, 255}, Picture1);
        lblvl->setAlignment(Qt::AlignCenter);
    }
    lblvc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label7->setAlignment(Qt::AlignCenter);
    lblxl = resultLabel("lblxl", {5640, 2580, 2400, 330});
    lblxc = resultLabel("lblxc", {8160, 2580, 2400, 330});
    lblimpedenza = resultLabel("lblimpedenza", {240, 3360, 10320, 345});
    lblanticipo = resultLabel("lblanticipo", {240, 3780, 10320, 345});
    lblrisonanza = resultLabel("lblrisonanza", {240, 4200, 10320, 570});
    lbltensione = resultLabel("lbltensione", {240, 4860, 10320, 345});
    lblcorrente = resultLabel("lblcorrente", {240, 5280, 10320, 345});
    lblrisonanza->setWordWrap(true);

    for (QWidget* w : std::initializer_list<QWidget*>{txtr, Label4})
        w->setToolTip(lossTip);
    txtw->setToolTip("dato facoltativo");
    Label5->setToolTip("dato facoltativo");
    cmdcalcola->onClick([this] { calcola(); });
    // A modal window opens the coil calculator modal, where it stands by itself.
    cmdchiamabobine->onClick([this] { openWindow("frmbobine", {std::nullopt, std::nullopt, ShowAs::Modal}); });
}

std::optional<LossyLcWindow::Inputs> LossyLcWindow::inputs()
{
    Inputs in;
    in.f = readNumber(txtf->text());
    in.L = readNumber(txtl->text());
    in.C = readNumber(txtc->text());
    in.R = readNumber(txtr->text());
    in.P = readNumber(txtw->text());
    const Real product = in.f * in.L * in.C * in.R;
    if (product == 0) {
        warn(missingData, txtf);
        return std::nullopt;
    }
    if (product < 0)
        return std::nullopt;
    return in;
}
