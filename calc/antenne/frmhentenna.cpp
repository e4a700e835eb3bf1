// The H-shaped loop for VHF and UHF: width, height and the height of the feed bar from the
// frequency, at every keystroke.

#include "antennadrawing.h"

#include "common/calcwindow.h"
#include "common/coaxdrawing.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/schematic.h"

#include <QPainter>

#include <array>

namespace {
constexpr double left = 1200;
constexpr double right = 2400;
constexpr double top = 480;
constexpr double bottom = 3840;
constexpr double bar = 3240;

void paintH(QPainter& p)
{
    using namespace schematic;
    using coaxdrawing::conductor;
    begin(p);
    conductor(p, {left, top}, {left, bottom}, coaxdrawing::element, 45);
    conductor(p, {right, top}, {right, bottom}, coaxdrawing::element, 45);
    conductor(p, {left, top}, {right, top}, coaxdrawing::element, 30);
    conductor(p, {left, bottom}, {right, bottom}, coaxdrawing::element, 30);
    // The feed bar across, split at its middle for the feeder.
    const double mid = (left + right) / 2;
    conductor(p, {left, bar}, {mid - 60, bar}, coaxdrawing::section, 30);
    conductor(p, {mid + 60, bar}, {right, bar}, coaxdrawing::section, 30);
    terminal(p, {mid - 60, bar});
    terminal(p, {mid + 60, bar});
    antenna::dimension(p, {left, top - 120}, {right, top - 120});
    antenna::dimension(p, {right + 240, top}, {right + 240, bottom});
    antenna::dimension(p, {left - 240, bar}, {left - 240, bottom});
}

} // namespace

class frmhentenna : public CalcWindow {
public:
    frmhentenna() : CalcWindow("LOOP GIAPPONESE     ANTENNA HEN")
    {
        lbllarghezza->setText("larghezza");
        lblaltezza->setText("altezza");
        lblaccordo->setText("accordo");
        lbllarghezza->setAlignment(Qt::AlignCenter);
        for (Label* l : {Label3, Label4})
            setFontStyle(l, 8, true);
        txtfrequenza->onChange([this] { compute(); });
    }

private:
    std::array<Label*, 3> results() const { return {lbllarghezza, lblaltezza, lblaccordo}; }

    void compute()
    {
        const Real f = readNumber(txtfrequenza->text());
        if (f <= 0) {
            for (Label* l : results())
                l->hide();
            return;
        }
        const Real W = 30000 / f;
        const QString width = formatFixed(W / 6, 1);
        const QString height = formatFixed(W / 2, 1);
        const Real A = roundFixed(W / 9, 1);
        lbllarghezza->setText(width + " cm");
        lblaltezza->setText(height + " cm");
        lblaccordo->setText(formatGeneral(A) + " cm");
        for (Label* l : results())
            l->show();
    }

    Label* Label1 = label("Label1", "FREQUENZA IN MHz", {240, 300, 1920, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {2220, 255, 1380, 315});
    Label* Label2 = label("Label2", "USARE IL PUNTO PER EVENTUALI DECIMALI", {240, 660, 4200, 255});
    Drawing* Picture1 = drawing("Picture1", {240, 1020, 3960, 4080}, paintH);
    Label* lbllarghezza = valueLabel("lbllarghezza", {int(left) - 300, 0, int(right - left) + 600, 255}, Picture1);
    Label* lblaltezza = valueLabel("lblaltezza", {int(right) + 330, 1800, 1170, 255}, Picture1);
    // Left of its measuring arrow, ending clear of it.
    Label* lblaccordo = valueLabel("lblaccordo", {90, int(bar) + 120, int(left) - 420, 255}, Picture1, QString(),
                                   Qt::AlignRight | Qt::AlignTop);
    Label* Label3 = label("Label3", "ANTENNA SVILUPPATA IN GIAPPONE DI UTILIZZO PREVALENTE IN VHF e UHF",
                          {4440, 1020, 4200, 600});
    Label* Label4 = label("Label4",
                          "LA RISONANZA SI OTTIENE ALZANDO O ABBASSANDO LA BARRA ORIZZONTALE DI ALIMENTAZIONE . "
                          "ALZANDOLA SI ALZA LA FREQUENZA E ABBASSANDOLA SI ABBASSA .     EVENTUALMENTE UTILIZZARE UN "
                          "SIMMETRIZZATORE. IL GUADAGNO E' CIRCA 3 dB SUL DIPOLO",
                          {4440, 1800, 4200, 2160});
    Button* cmdchiudi = closeButton("cmdchiudi", "C H I U D I", {7140, 4560, 1500, 450});
};

REGISTER_WINDOW("frmhentenna", frmhentenna)
