// Three quarter-wave transformers made of ordinary 52 or 75 ohm cable: the length of the sections
// at the working frequency, and the antenna impedance each arrangement brings to a 52 ohm feed
// line. Computes at every keystroke.

#include "common/calcwindow.h"
#include "common/coaxdrawing.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/schematic.h"

#include <QPainter>

namespace {
// Three arrangements side by side, each in a column of the drawing.
constexpr int columnWidth = 3000;
constexpr int antennaY = 420;
constexpr int sectionTop = 640;
constexpr int sectionBottom = 1840;
constexpr int feedBottom = 2640;

// Two sections side by side from the antenna terminals down to the junction with the feed line.
// In parallel (first and third) both inners join one antenna terminal; in series (second) each
// inner goes to its own terminal and the two shields are joined.
void paintColumn(QPainter& p, int left, bool balanced, bool series)
{
    using namespace coaxdrawing;
    const double mid = left + columnWidth / 2.0;
    const double a = mid - 240;
    const double b = mid + 240;
    schematic::begin(p);
    // Antenna terminals.
    schematic::terminal(p, {a, antennaY});
    if (balanced) {
        schematic::terminal(p, {b, antennaY});
    } else {
        // An unbalanced antenna: its second terminal is the earth.
        schematic::wire(p, {{b, antennaY - 160}, {b, antennaY + 55}});
        p.drawLine(QPointF(b - 130, antennaY - 160), QPointF(b + 130, antennaY - 160));
        p.drawLine(QPointF(b - 80, antennaY - 215), QPointF(b + 80, antennaY - 215));
        p.drawLine(QPointF(b - 30, antennaY - 270), QPointF(b + 30, antennaY - 270));
    }
    coax(p, {a, sectionTop}, {a, sectionBottom}, section);
    coax(p, {b, sectionTop}, {b, sectionBottom}, section);
    schematic::begin(p);
    if (series) {
        schematic::wire(p, {{a, antennaY + 55}, {a, sectionTop}});
        schematic::wire(p, {{b, antennaY + 55}, {b, sectionTop}});
    } else {
        schematic::wire(p, {{a, antennaY + 55}, {a, sectionTop}});
        schematic::wire(p, {{a, sectionTop - 80}, {b, sectionTop - 80}, {b, sectionTop}});
    }
    // Junction box and feed line.
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 15));
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(QRectF(a - 90, sectionBottom, b - a + 180, 140));
    coax(p, {mid, sectionBottom + 140}, {mid, feedBottom});
}

void paintArrangements(QPainter& p)
{
    paintColumn(p, 0, false, false);
    paintColumn(p, columnWidth, true, true);
    paintColumn(p, 2 * columnWidth, true, false);
    schematic::begin(p);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 15, Qt::DashLine));
    p.drawLine(columnWidth, 60, columnWidth, feedBottom);
    p.drawLine(2 * columnWidth, 60, 2 * columnWidth, feedBottom);
}

// What is written in each column.
Twips top(int column) { return {column * columnWidth + 360, 30, columnWidth - 720, 240}; }
Twips along(int column) { return {column * columnWidth + columnWidth / 2 + 360, 1080, 1080, 255}; }
Twips feedName(int column) { return {column * columnWidth + 60, 2700, columnWidth - 120, 240}; }
Twips feedSide(int column) { return {column * columnWidth + 60, 2940, columnWidth - 120, 240}; }
} // namespace

class frmesempiadattatori : public CalcWindow {
public:
    frmesempiadattatori() : CalcWindow("ADATTATORI D'IMPEDENZA IN CAVO COASSIALE DI LUNGHEZZA PARI A 1/4 LAMBDA")
    {
        setFontStyle(Label1, 8.5, true);
        for (Label* l : {lbllunghezza1, lbllunghezza2, lbllunghezza3})
            l->setText("1/4 LAMBDA");
        for (Label* l : {lblzant1, lblzant2, lblzant3}) {
            setFontStyle(l, 9, true);
            l->setAlignment(Qt::AlignCenter);
        }
        Frame2->hide();

        Option1.onClick([this](int i) { optionChosen(i); });
        txtfrequenza->onChange([this] { compute(); });
        cmdchiamacavi->onClick([this] { openWindow("frmcaviRG", {}); });
    }

private:
    void optionChosen(int i)
    {
        txtfrequenza->setText(QString());
        Frame2->hide();
        if (i == 0) {
            vf = 0.66;
            Z = Real(52);
        } else {
            vf = 0.8;
            Z = Real(75);
        }
    }

    void compute()
    {
        F = readNumber(txtfrequenza->text());
        if (F <= 0) {
            Frame2->hide();
            lbllunghezza1->hide();
            lbllunghezza2->hide();
            lbllunghezza3->hide();
            return;
        }
        L = roundFixed(vf * (75 / F), 2);
        // The antenna impedances against the 52 ohm feed line: two sections in parallel halve the
        // cable's impedance, two in series double it.
        const Real Z1 = floorNumber((Z / 2) * (Z / 2) / 52);
        const Real Z2 = floorNumber((Z * 2) * (Z * 2) / 52);
        const Real Z3 = floorNumber((Z / 2) * (Z / 2) / 52);
        lbllunghezza1->setText(formatGeneral(L) + " mt.");
        lbllunghezza2->setText(lbllunghezza1->text());
        lbllunghezza3->setText(lbllunghezza1->text());
        lbllunghezza1->show();
        lbllunghezza2->show();
        lbllunghezza3->show();
        Frame2->show();
        lblzant1->setText(formatGeneral(Z1) + " OHM");
        lblzant2->setText(formatGeneral(Z2) + " OHM");
        lblzant3->setText(formatGeneral(Z3) + " OHM");
    }

    Real F;
    Real vf;
    Single Z;
    Real L;

    Frame* Frame1 = frame("Frame1", " TIPO DI SPEZZONE", {240, 120, 5160, 690});
    OptionGroup& Option1 = options("Option1",
                                   {{0, "52 OHM fatt.vel. 0.66", {150, 300, 2400, 300}},
                                    {1, "75 OHM fatt.vel. 0.8", {2640, 300, 2400, 300}}},
                                   Frame1);
    Label* Label1 = label("Label1", "FREQUENZA in MHz", {5760, 360, 1800, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {7620, 315, 1380, 315});
    Drawing* Picture1 = drawing("Picture1", {240, 1140, 3 * columnWidth, 3240}, paintArrangements);
    Label* Label2 = label("Label2", "SBILANCIATO", top(0), Picture1);
    Label* Label3 = label("Label3", "BILANCIATO", top(1), Picture1);
    Label* Label4 = label("Label4", "BILANCIATO", top(2), Picture1);
    Label* lbllunghezza1 = valueLabel("lbllunghezza1", along(0), Picture1);
    Label* lbllunghezza2 = valueLabel("lbllunghezza2", along(1), Picture1);
    Label* lbllunghezza3 = valueLabel("lbllunghezza3", along(2), Picture1);
    Label* Label5 = label("Label5", "CAVO DISCESA 52 OHM", feedName(0), Picture1);
    Label* Label6 = label("Label6", "CAVO DISCESA 52 OHM", feedName(1), Picture1);
    Label* Label7 = label("Label7", "CAVO DISCESA 52 OHM", feedName(2), Picture1);
    Label* Label8 = label("Label8", "SBILANCIATO", feedSide(0), Picture1);
    Label* Label9 = label("Label9", "SBILANCIATO", feedSide(1), Picture1);
    Label* Label10 = label("Label10", "SBILANCIATO", feedSide(2), Picture1);
    Frame* Frame2 = frame("Frame2", QString(), {240, 4440, 3 * columnWidth, 600});
    Label* lblzant1 = resultLabel("lblzant1", {600, 150, columnWidth - 1200, 360}, Frame2);
    Label* lblzant2 = resultLabel("lblzant2", {columnWidth + 600, 150, columnWidth - 1200, 360}, Frame2);
    Label* lblzant3 = resultLabel("lblzant3", {2 * columnWidth + 600, 150, columnWidth - 1200, 360}, Frame2);
    Button* cmdchiamacavi = button("cmdchiamacavi", "CAVI COASSIALI", {240, 5220, 2100, 450});
    Button* cdmesci = closeButton("cdmesci", "C H I U D I", {7740, 5220, 1500, 450});
};

REGISTER_WINDOW("frmesempiadattatori", frmesempiadattatori)
