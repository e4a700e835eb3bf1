// Three-element Yagi for 27 to 50 MHz: element lengths and spacings from the frequency, at every
// keystroke. The gamma match that feeds it has a window of its own.

#include "common/calcwindow.h"
#include "common/coaxdrawing.h"
#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

namespace {
constexpr double boomY = 1380;
constexpr double reflectorX = 900;
constexpr double radiatorX = 3300;  // 0.2 wavelength behind it at 12000 twips a wavelength
constexpr double directorX = 4500;  // 0.1 wavelength ahead
constexpr double spacingY = 2520;

void paintBeam(QPainter& p)
{
    using namespace coaxdrawing;
    conductor(p, {300, boomY}, {5100, boomY}, QColor(0x70, 0x70, 0x70), 90);
    conductor(p, {reflectorX, boomY - 1110}, {reflectorX, boomY + 1110});
    conductor(p, {radiatorX, boomY - 1050}, {radiatorX, boomY + 1050});
    conductor(p, {directorX, boomY - 1000}, {directorX, boomY + 1000});
    dimension(p, {reflectorX, spacingY}, {radiatorX, spacingY});
    dimension(p, {radiatorX, spacingY}, {directorX, spacingY});
}

Twips elementName(double x) { return {int(x) - 570, 0, 1140, 240}; }
Twips spacing(double from, double to) { return {int((from + to) / 2) - 600, 2640, 1200, 255}; }
} // namespace

class frmyagi3 : public CalcWindow {
public:
    frmyagi3() : CalcWindow("YAGI  3 ELEMENTI    DA  27 A 50 MHz         guadagno 6 - 7 dB rispetto al dipolo")
    {
        txtfrequenza->setToolTip("DA 27 A 50 MHz");
        setFontStyle(Label1, 8.5, true);
        setFontStyle(Label2, 8, true);
        for (Label* l : {Label3, Label4, Label5})
            l->setAlignment(Qt::AlignCenter);
        for (Label* l : {lblspazriflettore, lblspazdirettore}) {
            l->setAlignment(Qt::AlignCenter);
            l->hide();
        }
        for (Label* l : {lblriflettore, lblradiatore, lbldirettore})
            setFontStyle(l, 9, true);
        Frame1->hide();

        txtfrequenza->onChange([this] { compute(); });
        cmdgamma->onClick([this] { openWindow("frmgammamatch", {Placement{350, 350}, Placement{8000, 8000}, ShowAs::Modeless}); });
    }

private:
    void compute()
    {
        const Real f = readNumber(txtfrequenza->text());
        if (f <= 0) {
            Frame1->hide();
            lblspazriflettore->hide();
            lblspazdirettore->hide();
            return;
        }
        // Lengths in centimetres.
        const QString reflector = formatFixed(14850 / f, 0);
        const QString radiator = formatFixed(14100 / f, 0);
        const QString director = formatFixed(13400 / f, 0);
        const QString reflectorSpacing = formatFixed(0.2 * (30000 / f), 0);
        const Real SD = roundFixed(0.1 * (30000 / f), 0);
        lblriflettore->setText("IL RIFLETTORE E' LUNGO  " + reflector + " cm.");
        lblradiatore->setText("IL RADIATORE E' LUNGO  " + radiator + " cm.");
        lbldirettore->setText("IL DIRETTORE E' LUNGO  " + director + " cm.");
        lblspazriflettore->setText(reflectorSpacing + " cm.");
        lblspazdirettore->setText(formatGeneral(SD) + " cm.");
        Frame1->show();
        lblspazriflettore->show();
        lblspazdirettore->show();
    }

    Label* Label1 = label("Label1", "FREQUENZA in MHz", {5940, 300, 1800, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {7800, 255, 1380, 315});
    Drawing* Picture1 = drawing("Picture1", {240, 240, 5400, 2940}, paintBeam);
    Label* Label3 = label("Label3", "RIFLETTORE", elementName(reflectorX), Picture1);
    Label* Label4 = label("Label4", "RADIATORE", elementName(radiatorX), Picture1);
    Label* Label5 = label("Label5", "DIRETTORE", elementName(directorX), Picture1);
    Label* lblspazriflettore = valueLabel("lblspazriflettore", spacing(reflectorX, radiatorX), Picture1);
    Label* lblspazdirettore = valueLabel("lblspazdirettore", spacing(radiatorX, directorX), Picture1);
    Label* Label2 = label("Label2",
                          "TUTTI GLI ELEMENTI SONO A MASSA AL CENTRO. LA SPAZIATURA E' DI 0.2 LAMBDA TRA RIFLETTORE E "
                          "RADIATORE E DI 0.1 LAMBDA TRA RADIATORE E DIRETTORE. L'IMPEDENZA E' DI CIRCA 15 OHM, "
                          "PERTANTO OCCORRE UN ADATTATORE A GAMMA MATCH. PER ALIMENTARE L'ANTENNA CON UN BALUN 4:1 E "
                          "UN HAIRPIN IL RADIATORE DEVE ESSERE FORMATO DA DUE MEZZI DIPOLI ISOLATI DAL BOOM E "
                          "LEGGERMENTE ACCORCIATI.",
                          {5940, 780, 3240, 2520});
    Frame* Frame1 = frame("Frame1", QString(), {240, 3360, 5400, 1380});
    Label* lblriflettore = resultLabel("lblriflettore", {180, 180, 5040, 330}, Frame1);
    Label* lblradiatore = resultLabel("lblradiatore", {180, 570, 5040, 330}, Frame1);
    Label* lbldirettore = resultLabel("lbldirettore", {180, 960, 5040, 330}, Frame1);
    Button* cmdgamma = button("cmdgamma", "GAMMA MATCH", {5940, 3480, 1980, 450});
    Button* cmdesci = closeButton("cmdesci", "C H I U D I", {7680, 4290, 1500, 450});
};

REGISTER_WINDOW("frmyagi3", frmyagi3)
