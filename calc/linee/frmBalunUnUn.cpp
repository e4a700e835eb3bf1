// 4:1 baluns and ununs wound bifilar on iron-powder toroids: turns and power for each core.

#include "common/calcwindow.h"
#include "common/registry.h"
#include "common/schematic.h"

#include <QPainter>
#include <QPainterPath>

namespace {

struct Core {
    QString caption;
    QString winding;
};

const Core cores[] = {
    {"T 80 - 2", "25 SPIRE BIFILARI   POTENZA 60 WATTS"},
    {"T106 - 2", "16 SPIRE BIFILARI   POTENZA 100 WATTS"},
    {"T130 - 2", "18 SPIRE BIFILARI   POTENZA 150 WATTS"},
    {"T157 - 2", "16 SPIRE BIFILARI   POTENZA 250 WATTS"},
    {"T200 - 2", "17 SPIRE BIFILARI   POTENZA 400 WATTS"},
    {"T200A - 2", "13 SPIRE BIFILARI   POTENZA 400 WATTS"},
    {"T400 - 2", "14 SPIRE BIFILARI   POTENZA 1000 WATTS"},
};

// The balun drawn as a transformer with the balanced side floating; the unun as the bifilar
// winding in series (an autotransformer), the cold ends of both sides on one earth.
void paintWinding(QPainter& p, bool commonGround)
{
    schematic::begin(p);
    const double x = 1500;
    if (!commonGround) {
        schematic::inductor(p, {x - 200, 750}, {x - 200, 1650});
        schematic::inductor(p, {x + 400, 1650}, {x + 400, 450}); // the winding faces the core
        p.drawLine(QPointF(x + 70, 420), QPointF(x + 70, 1980));
        p.drawLine(QPointF(x + 130, 420), QPointF(x + 130, 1980));
        schematic::wire(p, {{x - 200, 750}, {x - 200, 600}, {300, 600}});
        schematic::wire(p, {{x - 200, 1650}, {x - 200, 1800}, {300, 1800}});
        schematic::terminal(p, {240, 600});
        schematic::terminal(p, {240, 1800});
        schematic::wire(p, {{x + 400, 450}, {x + 400, 300}, {2700, 300}});
        schematic::wire(p, {{x + 400, 1650}, {x + 400, 2100}, {2700, 2100}});
        schematic::terminal(p, {2760, 300});
        schematic::terminal(p, {2760, 2100});
        return;
    }
    // Two coils one above the other, the dots of the bifilar pair at the same end.
    schematic::inductor(p, {x, 300}, {x, 1200});
    schematic::inductor(p, {x, 1200}, {x, 2100});
    // The core: two bars beside the coils.
    p.drawLine(QPointF(x + 260, 420), QPointF(x + 260, 1980));
    p.drawLine(QPointF(x + 320, 420), QPointF(x + 320, 1980));
    // High-impedance side on the right: across both coils.
    schematic::wire(p, {{x, 300}, {2700, 300}});
    schematic::wire(p, {{x, 2100}, {2700, 2100}});
    schematic::terminal(p, {2760, 300});
    schematic::terminal(p, {2760, 2100});
    // Low-impedance side on the left: across the lower coil.
    schematic::wire(p, {{x, 1200}, {300, 1200}});
    schematic::terminal(p, {240, 1200});
    schematic::terminal(p, {240, 2100});
    schematic::wire(p, {{300, 2100}, {x, 2100}});
    schematic::junction(p, {x, 1200});
    schematic::junction(p, {x, 2100});
    schematic::wire(p, {{x, 2100}, {x, 2300}});
    p.drawLine(QPointF(x - 150, 2300), QPointF(x + 150, 2300));
    p.drawLine(QPointF(x - 95, 2360), QPointF(x + 95, 2360));
    p.drawLine(QPointF(x - 40, 2420), QPointF(x + 40, 2420));
}

constexpr int drawingTop = 480;
constexpr int balunLeft = 240;
constexpr int ununLeft = 4260;
} // namespace

class frmBalunUnUn : public CalcWindow {
public:
    frmBalunUnUn() : CalcWindow("BALUN e UNUN  TOROIDALI PER HF    CON RAPPORTO  4 : 1")
    {
        for (Label* l : {Label1, Label2})
            setFontStyle(l, 10, true);
        setFontStyle(lblspire, 10, true);
        setForeColor(lblspire, QColor(0x00, 0x00, 0xC0));
        lblspire->setAlignment(Qt::AlignCenter);
        Option1.onClick([this](int i) { lblspire->setText(cores[i].winding); });
    }

private:
    Frame* Frame1 = frame("Frame1", " TOROIDI ", {8340, 120, 1800, 3600});
    OptionGroup& Option1 = options("Option1",
                                   {{0, cores[0].caption, {180, 330, 1500, 300}},
                                    {1, cores[1].caption, {180, 780, 1500, 300}},
                                    {2, cores[2].caption, {180, 1230, 1500, 300}},
                                    {3, cores[3].caption, {180, 1680, 1500, 300}},
                                    {4, cores[4].caption, {180, 2130, 1500, 300}},
                                    {5, cores[5].caption, {180, 2580, 1500, 300}},
                                    {6, cores[6].caption, {180, 3030, 1500, 300}}},
                                   Frame1);
    Label* Label1 = label("Label1", "BAL - UN", {balunLeft, 120, 3900, 300});
    Label* Label2 = label("Label2", "UN - UN", {ununLeft, 120, 3900, 300});
    // Each drawing as wide as its heading, so that the names of the sides stand on it.
    Drawing* Picture1 = drawing("Picture1", {balunLeft, drawingTop, 3900, 2520},
                                [](QPainter& p) { paintWinding(p, false); });
    Drawing* Picture2 = drawing("Picture2", {ununLeft, drawingTop, 3900, 2520},
                                [](QPainter& p) { paintWinding(p, true); });
    // Under the input wires: beside them the coil leaves no room.
    Label* Label3 = label("Label3", "SBILANCIATA", {90, 1890, 1500, 255}, Picture1);
    Label* Label4 = label("Label4", "BILANCIATA", {2400, 1080, 1410, 255}, Picture1);
    Label* Label5 = label("Label5", "SBILANCIATA", {90, 1380, 1380, 255}, Picture2);
    Label* Label6 = label("Label6", "SBILANCIATA MASSA COMUNE", {2400, 1080, 1410, 480}, Picture2);
    Label* lblspire = label("lblspire", QString(), {240, 3240, 7860, 330});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {8340, 3900, 1800, 450});
};

REGISTER_WINDOW("frmBalunUnUn", frmBalunUnUn)
