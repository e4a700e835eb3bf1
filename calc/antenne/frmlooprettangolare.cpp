// Single-band rectangular full-wave loop, sides in the ratio 1:3, fed at the middle of a long side
// through a quarter-wave 75 ohm section of the chosen velocity factor.

#include "common/calcwindow.h"
#include "common/coaxdrawing.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/schematic.h"

#include <QPainter>

#include <array>

namespace {
constexpr double loopLeft = 360;
constexpr double loopRight = 4320;
constexpr double loopTop = 300;
constexpr double loopBottom = 1620;
constexpr double feedX = (loopLeft + loopRight) / 2;

void paintRectangle(QPainter& p)
{
    using namespace schematic;
    using coaxdrawing::conductor;
    begin(p);
    conductor(p, {feedX - 90, loopBottom}, {loopLeft, loopBottom}, coaxdrawing::element, 30);
    conductor(p, {loopLeft, loopBottom}, {loopLeft, loopTop}, coaxdrawing::element, 30);
    conductor(p, {loopLeft, loopTop}, {loopRight, loopTop}, coaxdrawing::element, 30);
    conductor(p, {loopRight, loopTop}, {loopRight, loopBottom}, coaxdrawing::element, 30);
    conductor(p, {loopRight, loopBottom}, {feedX + 90, loopBottom}, coaxdrawing::element, 30);
    coaxdrawing::insulator(p, {feedX, loopBottom});
    coaxdrawing::coax(p, {feedX, loopBottom + 60}, {feedX, 2700}, coaxdrawing::section);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 15));
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(QRectF(feedX - 90, 2700, 180, 110));
    coaxdrawing::coax(p, {feedX, 2810}, {feedX, 3480});
    text(p, QRectF(feedX + 180, 1800, 1800, 300), Qt::AlignLeft | Qt::AlignVCenter, "CAVO 75 OHM");
    text(p, QRectF(feedX + 180, 3000, 2400, 300), Qt::AlignLeft | Qt::AlignVCenter, "CAVO 50 OHM AL RxTx");
}

} // namespace

class frmlooprettangolare : public CalcWindow {
public:
    frmlooprettangolare() : CalcWindow("ANTENNA  LOOP RETTANGOLARE MONOBANDA")
    {
        txtfrequenza->setToolTip("USARE IL PUNTO PER EVENTUALI DECIMALI");
        lbladatt->setText("ADATTAMENTO");
        setFontStyle(Label2, 9, true);
        setFontStyle(lblimp, 8, true);
        for (QWidget* w : results())
            w->hide();
        Option1.onClick([this](int i) {
            for (QWidget* w : results())
                w->hide();
            txtfrequenza->setText("");
            V = i == 0 ? 0.66 : 0.8;
            focusTo(txtfrequenza);
        });
        txtfrequenza->onChange([this] { compute(); });
    }

private:
    std::array<QWidget*, 5> results() const { return {lblper, lbll, lblimp, lblh, lbladatt}; }

    void compute()
    {
        const Real f = readNumber(txtfrequenza->text());
        if (f <= 0) {
            for (QWidget* w : results())
                w->hide();
            return;
        }
        const Real W = 300 / f;
        const Real P = 1 * W;
        const Real M = (W / 4) * V;
        lblper->setText("IL PERIMETRO MISURA " + formatFixed(P, 2) + " mt.");
        lbll->setText(formatFixed(P / 8, 2) + " mt.");
        lblh->setText(formatFixed(3 * P / 8, 2) + " mt.");
        lbladatt->setText(formatFixed(M, 2) + " mt.");
        for (QWidget* w : results())
            w->show();
    }

    // The matching section's velocity factor.
    Real V = 0.66;

    Frame* Frame1 = frame("Frame1", " FATTORE DI VELOCITA' DEL CAVO ADATTATORE", {240, 180, 5400, 1140});
    OptionGroup& Option1 = options("Option1",
                                   {{0, "FATTORE DI VELOCITA' = 0.66", {180, 300, 4200, 330}},
                                    {1, "FATTORE DI VELOCITA' = 0.8", {180, 690, 4200, 330}}},
                                   Frame1);
    Label* Label1 = label("Label1", "FREQUENZA DI LAVORO IN MHz:", {240, 1500, 2880, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {3180, 1455, 1380, 315});
    Label* Label2 = label("Label2", "LA POLARIZZAZIONE E'  ORIZZONTALE", {5880, 1500, 3600, 255});
    Drawing* Picture1 = drawing("Picture1", {240, 2160, 5400, 3540}, paintRectangle);
    Label* lbll = valueLabel("lbll", {int(loopRight) + 120, 840, 1080, 255}, Picture1);
    Label* lblh = valueLabel("lblh", {int(feedX) - 600, 30, 1200, 255}, Picture1);
    Label* lbladatt = valueLabel("lbladatt", {int(feedX) + 180, 2100, 1800, 255}, Picture1);
    Label* lblper = resultLabel("lblper", {240, 5880, 5400, 360});
    Label* lblimp = label("lblimp",
                          "L'IMPEDENZA REALE DIPENDE DALLE DIMENSIONI, DAI MATERIALI USATI E DALL'ALTEZZA DAL SUOLO. IN "
                          "SEDE DI TARATURA OCCORRERA' MODIFICALE LE DIMENSIONI DEL RETTANGOLO,  IN PARTICOLARE QUELLE "
                          "DEI LATI CORTI. UTILE E' ANCHE  L' INSERIMENTO DI UN BALUN 1 : 1 NEL PUNTO DI "
                          "ALIMENTAZIONE.",
                          {5880, 2160, 3600, 2640});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {7980, 5790, 1500, 450});
};

REGISTER_WINDOW("frmlooprettangolare", frmlooprettangolare)
