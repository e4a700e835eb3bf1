// Five-element Yagi for 30 to 145 MHz: element lengths and spacings from the frequency, at every
// keystroke. The gamma match that feeds it has a window of its own.

#include "common/calcwindow.h"
#include "common/coaxdrawing.h"
#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace {
constexpr double boomY = 1500;
// 9000 twips a wavelength: spacings 0.2, 0.1, 0.15 and 0.2 wavelength.
constexpr double reflectorX = 450;
constexpr double radiatorX = 2250;
constexpr double director1X = 3150;
constexpr double director2X = 4500;
constexpr double director3X = 6300;
constexpr double spacingY = 2640;

void paintBeam(QPainter& p)
{
    using namespace coaxdrawing;
    conductor(p, {150, boomY}, {6600, boomY}, QColor(0x70, 0x70, 0x70), 90);
    conductor(p, {reflectorX, boomY - 1000}, {reflectorX, boomY + 1000});
    conductor(p, {radiatorX, boomY - 950}, {radiatorX, boomY + 950});
    conductor(p, {director1X, boomY - 890}, {director1X, boomY + 890});
    conductor(p, {director2X, boomY - 875}, {director2X, boomY + 875});
    conductor(p, {director3X, boomY - 860}, {director3X, boomY + 860});
    dimension(p, {reflectorX, spacingY}, {radiatorX, spacingY});
    dimension(p, {radiatorX, spacingY}, {director1X, spacingY});
    dimension(p, {director1X, spacingY}, {director2X, spacingY});
    dimension(p, {director2X, spacingY}, {director3X, spacingY});
}

// The names stand above their elements, on two rows where the elements are close.
Twips elementName(double x, int row) { return {std::max(0, int(x) - 660), row * 270, 1320, 240}; }
Twips spacing(double from, double to)
{
    const int width = std::max(840, int(to - from) - 120);
    return {int((from + to) / 2) - width / 2, 2760, width, 255};
}
} // namespace

class frmyagi5 : public CalcWindow {
public:
    frmyagi5() : CalcWindow("YAGI  5 ELEMENTI    DA  30  A  145  MHz         guadagno 9  dB rispetto al dipolo")
    {
        txtfrequenza->setToolTip("DA 27 A 50 MHz");
        setFontStyle(Label1, 8.5, true);
        setFontStyle(Label2, 8, true);
        for (Label* l : {Label3, Label4, Label5, Label6, Label7})
            l->setAlignment(Qt::AlignCenter);
        for (Label* l : spacings()) {
            l->setAlignment(Qt::AlignCenter);
            l->hide();
        }
        for (Label* l : {lblriflettore, lblradiatore, lbl1direttore, lbl2direttore, lbl3direttore})
            setFontStyle(l, 9, true);
        Frame1->hide();

        txtfrequenza->onChange([this] { compute(); });
        cmdgamma->onClick([this] { openWindow("frmgammamatch", {Placement{200, 200}, Placement{8000, 8000}, ShowAs::Modeless}); });
    }

private:
    std::array<Label*, 4> spacings() const { return {lblspazriflettore, lblspaz1direttore, lblspaz2direttore, lblspaz3direttore}; }

    void compute()
    {
        const Real f = readNumber(txtfrequenza->text());
        if (f <= 0) {
            Frame1->hide();
            for (Label* l : spacings())
                l->hide();
            return;
        }
        // Lengths in centimetres.
        const QString reflector = formatFixed(15000 / f, 0);
        const QString radiator = formatFixed(14200 / f, 0);
        const QString director1 = formatFixed(13300 / f, 0);
        const QString director2 = formatFixed(13100 / f, 0);
        const Real D3 = roundFixed(12900 / f, 0);
        const QString spacing1 = formatFixed(0.2 * (30000 / f), 0);
        const QString spacing2 = formatFixed(0.1 * (30000 / f), 0);
        const QString spacing3 = formatFixed(0.15 * (30000 / f), 0);
        const Real S3 = roundFixed(0.2 * (30000 / f), 0);
        lblriflettore->setText("IL RIFLETTORE E' LUNGO  " + reflector + " cm.");
        lblradiatore->setText("IL RADIATORE E' LUNGO  " + radiator + " cm.");
        lbl1direttore->setText("IL 1 DIRETTORE E' LUNGO  " + director1 + " cm.");
        lbl2direttore->setText("IL 2 DIRETTORE E' LUNGO  " + director2 + " cm.");
        lbl3direttore->setText("IL 3 DIRETTORE E' LUNGO  " + formatGeneral(D3) + " cm.");
        lblspazriflettore->setText(spacing1 + " cm.");
        lblspaz1direttore->setText(spacing2 + " cm.");
        lblspaz2direttore->setText(spacing3 + " cm.");
        lblspaz3direttore->setText(formatGeneral(S3) + " cm.");
        Frame1->show();
        for (Label* l : spacings())
            l->show();
    }

    Label* Label1 = label("Label1", "FREQUENZA in MHz", {7080, 300, 1800, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {8940, 255, 1380, 315});
    Drawing* Picture1 = drawing("Picture1", {240, 240, 6600, 3060}, paintBeam);
    Label* Label3 = label("Label3", "RIFLETTORE", elementName(reflectorX, 0), Picture1);
    Label* Label4 = label("Label4", "RADIATORE", elementName(radiatorX, 0), Picture1);
    Label* Label5 = label("Label5", "1 DIRETTORE", elementName(director1X, 1), Picture1);
    Label* Label6 = label("Label6", "2 DIRETTORE", elementName(director2X, 0), Picture1);
    Label* Label7 = label("Label7", "3 DIRETTORE", elementName(director3X - 360, 0), Picture1);
    Label* lblspazriflettore = valueLabel("lblspazriflettore", spacing(reflectorX, radiatorX), Picture1);
    Label* lblspaz1direttore = valueLabel("lblspaz1direttore", spacing(radiatorX, director1X), Picture1);
    Label* lblspaz2direttore = valueLabel("lblspaz2direttore", spacing(director1X, director2X), Picture1);
    Label* lblspaz3direttore = valueLabel("lblspaz3direttore", spacing(director2X, director3X), Picture1);
    Label* Label2 = label("Label2",
                          "OCCORRE UN ADATTATORE A GAMMA MATCH. TUTTI GLI ELEMENTI SONO A MASSA AL CENTRO. CON UN "
                          "RADIATORE FORMATO DA DUE MEZZI DIPOLI ISOLATI DAL BOOM L'ANTENNA SI PUO' ALIMENTARE CON UN "
                          "HAIRPIN E IL RELATIVO BALUN.",
                          {7080, 780, 3240, 1800});
    Frame* Frame1 = frame("Frame1", QString(), {240, 3420, 6600, 2100});
    Label* lblriflettore = resultLabel("lblriflettore", {180, 180, 6240, 330}, Frame1);
    Label* lblradiatore = resultLabel("lblradiatore", {180, 570, 6240, 330}, Frame1);
    Label* lbl1direttore = resultLabel("lbl1direttore", {180, 960, 6240, 330}, Frame1);
    Label* lbl2direttore = resultLabel("lbl2direttore", {180, 1350, 6240, 330}, Frame1);
    Label* lbl3direttore = resultLabel("lbl3direttore", {180, 1740, 6240, 330}, Frame1);
    Button* cmdgamma = button("cmdgamma", "GAMMA MATCH", {7080, 4260, 1980, 450});
    Button* cmdesci = closeButton("cmdesci", "C H I U D I", {8820, 5070, 1500, 450});
};

REGISTER_WINDOW("frmyagi5", frmyagi5)
