// First-order RC high-pass and low-pass cells (6 dB per octave) for an audio cut-off frequency.

#include "rcfilterwindow.h"

#include "common/registry.h"
#include "common/schematic.h"

#include <QPainter>

namespace {
constexpr int sketchWidth = 3960;
constexpr int sketchHeight = 1800;
constexpr double top = 500;
constexpr double bottom = 1500;

// A series element in the upper wire, a shunt element from the output to the lower wire.
void paintCell(QPainter& p, bool highPass)
{
    schematic::begin(p);
    const QPointF seriesFrom(600, top), seriesTo(1800, top);
    schematic::wire(p, {QPointF(150, top), seriesFrom});
    if (highPass)
        schematic::capacitor(p, seriesFrom, seriesTo);
    else
        schematic::resistor(p, seriesFrom, seriesTo);
    schematic::wire(p, {seriesTo, QPointF(sketchWidth - 150, top)});
    const QPointF shuntFrom(2400, top), shuntTo(2400, bottom);
    if (highPass)
        schematic::resistor(p, shuntFrom, shuntTo);
    else
        schematic::capacitor(p, shuntFrom, shuntTo);
    schematic::wire(p, {QPointF(150, bottom), QPointF(sketchWidth - 150, bottom)});
    schematic::junction(p, shuntFrom);
    schematic::junction(p, shuntTo);
    for (double x : {150.0, sketchWidth - 150.0})
        for (double y : {top, bottom})
            schematic::terminal(p, QPointF(x, y));
}
} // namespace

class frmfiltriBF : public RcFilterWindow {
public:
    frmfiltriBF()
        : RcFilterWindow("FILTRI PER BF CON ATTENUAZIONE DI 6 dB PER OTTAVA", "FREQUENZA DI TAGLIO in Hz",
                         " VALORI AMMISSIBILI : da 10 Hz A 100 kHz", {3300, 240, 1440, 330})
    {
        for (Label* l : {Label3, Label4}) {
            setFontStyle(l, 9, true);
            l->setAlignment(Qt::AlignCenter);
        }
        Picture1->setAccessibleName("Schema del filtro RC passa alto: condensatore in serie, resistenza verso massa");
        Picture2->setAccessibleName("Schema del filtro RC passa basso: resistenza in serie, condensatore verso massa");
    }

private:
    std::vector<ResponseRequest::Trace> cells(Real C, Real R) const override
    {
        using namespace twoport;
        return {{"PASSA - ALTO", {series(0, 0, C), shunt(R, 0, 0)}}, {"PASSA - BASSO", {series(R, 0, 0), shunt(0, 0, C)}}};
    }

    Label* Label3 = label("Label3", "PASSA - ALTO", {240, 1140, sketchWidth, 285});
    Drawing* Picture1 = drawing("Picture1", {240, 1440, sketchWidth, sketchHeight}, [](QPainter& p) { paintCell(p, true); });
    Label* Label5 = label("Label5", "Input", {240, 875, 700, 255}, Picture1);
    Label* lblC1 = capacitorLabel("lblC1", {400, 60, 1600, 255}, Picture1);
    Label* lblR1 = resistorLabel("lblR1", {2560, 875, 1250, 255}, Picture1);
    Label* Label4 = label("Label4", "PASSA - BASSO", {4440, 1140, sketchWidth, 285});
    Drawing* Picture2 = drawing("Picture2", {4440, 1440, sketchWidth, sketchHeight}, [](QPainter& p) { paintCell(p, false); });
    Label* Label6 = label("Label6", "Input", {240, 875, 700, 255}, Picture2);
    Label* lblR2 = resistorLabel("lblR2", {400, 60, 1600, 255}, Picture2);
    Label* lblC2 = capacitorLabel("lblC2", {2560, 875, 1250, 255}, Picture2);
    OfferButton* cmdrisposta = responseButton();
};

REGISTER_WINDOW("frmfiltriBF", frmfiltriBF)
