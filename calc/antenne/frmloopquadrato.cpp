// Single square quad loop, one wavelength round: the side and perimeter from the frequency at
// every keystroke, and the quarter-wave 75 ohm section that matches its feed point to 50 ohm cable.

#include "common/calcwindow.h"
#include "common/coaxdrawing.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/schematic.h"

#include <QPainter>

#include <array>
#include <optional>

namespace {
constexpr double loopLeft = 540;
constexpr double loopRight = 2940;
constexpr double loopTop = 240;
constexpr double loopBottom = 2640;
constexpr double feedX = (loopLeft + loopRight) / 2;

void paintLoop(QPainter& p)
{
    using namespace coaxdrawing;
    conductor(p, {feedX - 90, loopBottom}, {loopLeft, loopBottom}, element, 30);
    conductor(p, {loopLeft, loopBottom}, {loopLeft, loopTop}, element, 30);
    conductor(p, {loopLeft, loopTop}, {loopRight, loopTop}, element, 30);
    conductor(p, {loopRight, loopTop}, {loopRight, loopBottom}, element, 30);
    conductor(p, {loopRight, loopBottom}, {feedX + 90, loopBottom}, element, 30);
    insulator(p, {feedX, loopBottom});
    coax(p, {feedX, loopBottom + 60}, {feedX, loopBottom + 780}, section);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 15));
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(QRectF(feedX - 90, loopBottom + 780, 180, 110));
    coax(p, {feedX, loopBottom + 890}, {feedX, loopBottom + 1260});
    dimension(p, {loopRight + 180, loopTop}, {loopRight + 180, loopBottom});
}

} // namespace

class frmloopquadrato : public CalcWindow {
public:
    frmloopquadrato() : CalcWindow("LOOP QUADRO         DIMENSIONAMENTO")
    {
        setFontStyle(Label1, 8.5, true);
        for (Label* l : {Label2, Label3, Label4})
            setFontStyle(l, 8, true);
        for (Label* l : {lblperimetro, lblout066, lblout08})
            setFontStyle(l, 9, true);
        for (QWidget* w : hidden())
            w->hide();

        txtfrequenza->onChange([this] { compute(); });
        cmdadattatori->onClick([this] { openWindow("frmadattatori", {Placement{200, 200}, std::nullopt, ShowAs::Modeless}); });
    }

private:
    std::array<QWidget*, 7> hidden() const { return {lbllato, Label2, Label3, Label4, lblperimetro, lblout066, lblout08}; }

    void compute()
    {
        const Real f = readNumber(txtfrequenza->text());
        if (f <= 0) {
            for (QWidget* w : hidden())
                w->hide();
            return;
        }
        // The side as shown, to three decimals; the perimeter and the sections from that.
        const QString side = formatFixed(76.58 / f, 3);
        const Real L = readLocaleNumber(side);
        const Real P = 4 * L;
        const Real M1 = 0.66 * L;
        const Real M2 = 0.8 * L;
        lbllato->setText(side + " mt");
        lblperimetro->setText("IL PERIMETRO E' DI " + formatGeneral(P) + " mt");
        lblout066->setText(formatFixed(M1, 2));
        lblout08->setText(formatFixed(M2, 2));
        for (QWidget* w : hidden())
            w->show();
    }

    Label* Label1 = label("Label1", "FREQUENZA IN MHz", {240, 300, 1800, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {2100, 255, 1380, 315});
    Drawing* Picture1 = drawing("Picture1", {240, 780, 4260, 3960}, paintLoop);
    Label* lbllato = valueLabel("lbllato", {int(loopRight) + 300, 1320, 1140, 255}, Picture1);
    Label* Label5 = label("Label5", "adattatore coax", {int(feedX) + 180, int(loopBottom) + 300, 1500, 240}, Picture1);
    Label* lblperimetro = resultLabel("lblperimetro", {240, 4860, 4260, 360});
    Label* Label2 = label("Label2",
                          "OCCORRE ADATTARE L'IMPEDENZA DI 50 OHM DEL CAVO CON QUELLA DEL PUNTO DI ALIMENTAZIONE CHE "
                          "E'  CIRCA 110 - 140 OHM, UTILIZZANDO UNO SPEZZONE DI CAVO A UN QUARTO D'ONDA A 75 OHM, SE IL "
                          "FATTORE DI VELOCITA' E' 0.66 LA SUA LUNGHEZZA E' PARI A METRI:",
                          {4740, 780, 4500, 1320});
    Label* lblout066 = resultLabel("lblout066", {4740, 2160, 1800, 360});
    Label* Label4 = label("Label4", "SE IL FATTORE DI VELOCITA'  E'  0.8 LA LUNGHEZZA E'  PARI A METRI :",
                          {4740, 2700, 4500, 480});
    Label* lblout08 = resultLabel("lblout08", {4740, 3240, 1800, 360});
    Label* Label3 = label("Label3", "PUO' ESSERE UTILIZZATO ANCHE UN ADATTATORE A GAMMA MATCH", {4740, 3780, 4500, 480});
    Button* cmdadattatori = button("cmdadattatori", "ADATTATORI", {4740, 4800, 2100, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {7740, 4800, 1500, 450});
};

REGISTER_WINDOW("frmloopquadrato", frmloopquadrato)
