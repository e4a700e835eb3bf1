// Collinear vertical made of coaxial cable sections: the lengths of the five sections from the
// frequency and the cable's velocity factor, at every keystroke.

#include "common/calcwindow.h"
#include "common/coaxdrawing.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/schematic.h"

#include <QPainter>

#include <array>

namespace {
constexpr double lineX = 900;
// Tops of the five sections and the balun, from the top of the antenna down.
constexpr std::array<double, 6> sectionTop{120, 900, 1560, 2760, 3420, 4200};

void paintCollinear(QPainter& p)
{
    using namespace schematic;
    begin(p);
    for (std::size_t i = 0; i + 1 < sectionTop.size(); ++i) {
        coaxdrawing::coax(p, {lineX, sectionTop[i] + 40}, {lineX, sectionTop[i + 1] - 40},
                          i == 0 || i == 4 ? coaxdrawing::feedLine : coaxdrawing::section);
        coaxdrawing::insulator(p, {lineX, sectionTop[i + 1]});
    }
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 15));
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(QRectF(lineX - 180, 4260, 360, 300));
    coaxdrawing::coax(p, {lineX, 4560}, {lineX, 5340});
    text(p, QRectF(lineX + 240, 4260, 1200, 300), Qt::AlignLeft | Qt::AlignVCenter, "BALUN");
    text(p, QRectF(lineX + 240, 4740, 1200, 300), Qt::AlignLeft | Qt::AlignVCenter, "DISCESA");
}

Twips sectionLabel(std::size_t i)
{
    return {int(lineX) + 240, int((sectionTop[i] + sectionTop[i + 1]) / 2) - 130, 1440, 255};
}
} // namespace

class frmantcollineare : public CalcWindow {
public:
    frmantcollineare() : CalcWindow("ANTENNA VERTICALE COLLINEARE IN CAVO COASSIALE")
    {
        txtfrequenza->setToolTip("SEPARARE I DECIMALI CON IL PUNTO");
        setFontStyle(lblhelp, 8, true);
        for (Label* l : sections())
            l->hide();
        lblhelp->hide();
        Option1.onClick([this](int i) {
            txtfrequenza->setText("");
            for (Label* l : sections())
                l->hide();
            V = i == 0 ? Single(0.66) : Single(0.8);
            lbldiscesa->setText(i == 0 ? " 50 OHM" : " 75 OHM");
        });
        txtfrequenza->onChange([this] { compute(); });
    }

private:
    std::array<Label*, 5> sections() const { return {lbla, lblb, lblc, lbld, lble}; }

    void compute()
    {
        const Real f = readNumber(txtfrequenza->text());
        if (f <= 0) {
            for (Label* l : sections())
                l->hide();
            return;
        }
        const Real a = 7500 / f;
        const Real b = (7500 / f) * V;
        const Real c = (15000 / f) * V;
        const Real d = (7500 / f) * V;
        const Real e = 7500 / f;
        const std::array<Real, 5> values{a, b, c, d, e};
        for (std::size_t i = 0; i < values.size(); ++i) {
            sections()[i]->setText(formatFixed(values[i], 1) + " cm.");
            sections()[i]->show();
        }
        lblhelp->show();
    }

    // The cable's velocity factor, in single precision.
    Single V;

    Frame* Frame1 = frame("Frame1", "  IMPEDENZA CAVO ", {240, 240, 3120, 1140});
    OptionGroup& Option1 = options("Option1",
                                   {{0, "IMPEDENZA 50 OHM", {180, 300, 2760, 330}},
                                    {1, "IMPEDENZA 75 OHM", {180, 690, 2760, 330}}},
                                   Frame1);
    Label* Label1 = label("Label1", "FREQUENZA IN MHz :", {240, 1680, 1860, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {2100, 1635, 1260, 315});
    Drawing* Picture1 = drawing("Picture1", {3600, 240, 2760, 5400}, paintCollinear);
    Label* lbla = valueLabel("lbla", sectionLabel(0), Picture1);
    Label* lblb = valueLabel("lblb", sectionLabel(1), Picture1);
    Label* lblc = valueLabel("lblc", sectionLabel(2), Picture1);
    Label* lbld = valueLabel("lbld", sectionLabel(3), Picture1);
    Label* lble = valueLabel("lble", sectionLabel(4), Picture1);
    Label* lbldiscesa = valueLabel("lbldiscesa", {int(lineX) + 240, 5040, 1440, 255}, Picture1);
    Label* lblhelp = label("lblhelp", "I TERMINALI DELLE CONNESSIONI DEVONO ESSERE TENUTI  ESTREMAMENTE CORTI",
                           {240, 2400, 3120, 900});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {1860, 4980, 1500, 450});
};

REGISTER_WINDOW("frmantcollineare", frmantcollineare)
