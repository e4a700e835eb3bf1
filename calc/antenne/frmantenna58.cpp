// The 5/8 wave vertical for 6 m, 2 m and 70 cm: fixed construction data for each band, the
// radiator, the four radials and the base coil that brings the feed point to 50 ohm.

#include "antennadrawing.h"

#include "common/calcwindow.h"
#include "common/coaxdrawing.h"
#include "common/registry.h"
#include "common/schematic.h"

#include <QPainter>

#include <array>

namespace {
struct Band {
    const char* height;
    const char* radial;
    const char* radiator;
    const char* radials;
    const char* coil;
    const char* turns;
};

// One row per band option, the captions exactly as the labels show them.
const std::array<Band, 3> bands{{
    {"340 cm.", "143 cm.", "RADIATORE cm. 340     DIAMETRO 20 mm.", "N. 4 RADIALI cm. 143     DIAMETRO 5 mm.",
     "BOBINA n.9 spire 2 mm. su diametro 3 cm. lunga 3 cm.", "9 sp."},
    {"120 cm.", "50 cm.", "RADIATORE cm. 120     DIAMETRO 10 mm.", "N. 4 RADIALI cm. 50     DIAMETRO 5 mm.",
     "BOBINA n.5 spire 2 mm. su diametro 2 cm. lunga 2 cm.", "5 sp."},
    {"42 cm.", "17 cm.", "RADIATORE cm. 42     DIAMETRO 6 mm.", "N. 4 RADIALI cm. 17     DIAMETRO 5 mm.",
     "BOBINA n.2 spire 2 mm. su diametro 1.5 cm. lunga 2 cm.", "2 sp."},
}};

constexpr double mastX = 1500;

void paintVertical(QPainter& p)
{
    using namespace schematic;
    begin(p);
    coaxdrawing::conductor(p, {mastX, 240}, {mastX, 2400}, coaxdrawing::element, 60);
    antenna::dimension(p, {mastX - 300, 240}, {mastX - 300, 2400});
    inductor(p, {mastX, 2440}, {mastX, 2960});
    antenna::insulator(p, {mastX, 3000});
    // The radials, drooping from the base.
    coaxdrawing::conductor(p, {mastX, 3060}, {mastX - 1200, 3600}, coaxdrawing::element, 30);
    coaxdrawing::conductor(p, {mastX, 3060}, {mastX + 1200, 3600}, coaxdrawing::element, 30);
    coaxdrawing::conductor(p, {mastX, 3060}, {mastX - 500, 3720}, coaxdrawing::element, 30);
    coaxdrawing::conductor(p, {mastX, 3060}, {mastX + 500, 3720}, coaxdrawing::element, 30);
    coaxdrawing::coax(p, {mastX, 3060}, {mastX, 4000});
}

} // namespace

class frmantenna58 : public CalcWindow {
public:
    frmantenna58() : CalcWindow("  ANTENNA VERTICALE 5/8 LAMBDA")
    {
        Frame1->setToolTip("selezionare una frequenza");
        lblaltezza->setText("radiatore");
        lblcarico->setText("bobina");
        lblradiale->setText("radiali");
        for (Label* l : {lblradiatore, lblradiali, lblbobina})
            setFontStyle(l, 8.5, true);
        setFontStyle(Label1, 8, true);
        Option1.onClick([this](int i) { show(bands.at(std::size_t(i))); });
    }

private:
    void show(const Band& b)
    {
        lblaltezza->setText(b.height);
        lblradiale->setText(b.radial);
        lblradiatore->setText(b.radiator);
        lblradiali->setText(b.radials);
        lblbobina->setText(b.coil);
        lblcarico->setText(b.turns);
    }

    Frame* Frame1 = frame("Frame1", "Banda", {240, 240, 2400, 1560});
    OptionGroup& Option1 = options("Option1",
                                   {{0, "50 Mcs", {240, 300, 1920, 330}},
                                    {1, "145 Mcs", {240, 690, 1920, 330}},
                                    {2, "433 Mcs", {240, 1080, 1920, 330}}},
                                   Frame1);
    Drawing* Picture1 = drawing("Picture1", {2880, 240, 3600, 4080}, paintVertical);
    Label* lblaltezza = valueLabel("lblaltezza", {int(mastX) + 180, 1140, 1200, 255}, Picture1);
    Label* lblcarico = valueLabel("lblcarico", {int(mastX) + 300, 2580, 1200, 255}, Picture1);
    Label* lblradiale = valueLabel("lblradiale", {int(mastX) + 900, 3060, 1200, 255}, Picture1);
    Label* lblradiatore = resultLabel("lblradiatore", {6720, 600, 5400, 360});
    Label* lblradiali = resultLabel("lblradiali", {6720, 1200, 5400, 360});
    Label* lblbobina = resultLabel("lblbobina", {6720, 1800, 5400, 360});
    Label* Label1 = label("Label1",
                          "IN  FASE  DI  REALIZZAZIONE  AGIRE SULLA LUNGHEZZA DEL RADIATORE PER  IL  MIGLIOR  "
                          "ADATTAMENTO",
                          {6720, 2520, 5400, 600});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {10620, 3840, 1500, 450});
};

REGISTER_WINDOW("frmantenna58", frmantenna58)
