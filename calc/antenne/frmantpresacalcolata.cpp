// Windom antenna: the radiator length for half a wave or a whole wave, and the point of the wire,
// measured from its near end, where the feeder is connected. Worked out as the user types.

#include "calc/antenne/wireantennasketch.h"
#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/schematic.h"

#include <QPainter>

namespace {
constexpr double wireY = 600;
constexpr double wireLeft = 300;
constexpr double wireRight = 7500;
constexpr int feedX = 2892; // 0.36 of the wire from its left end
} // namespace

class frmantpresacalcolata : public CalcWindow {
public:
    frmantpresacalcolata() : CalcWindow("ANTENNA A PRESA CALCOLATA   -   WINDOM")
    {
        setFontStyle(Label1, 9, true);
        setFontStyle(Label2, 8, true);
        lblm->hide();
        lblpresa->hide();
        Option1.onClick([this](int i) { optionChosen(i); });
        txtfrequenza->onChange([this] { ricalcola(); });
    }

private:
    void optionChosen(int i)
    {
        lblm->hide();
        lblpresa->hide();
        txtfrequenza->clear();
        K = Real(i == 0 ? 144 : 288);
    }

    void ricalcola()
    {
        const Real f = readNumber(txtfrequenza->text());
        if (f > 0) {
            const Real L = Real(K) / f;
            const Real D = 0.36 * L;
            lblm->setText(formatFixed(L, 2) + " mt.");
            lblm->show();
            lblpresa->setText(formatFixed(D, 2) + " mt.");
            lblpresa->show();
        } else {
            lblm->hide();
            lblpresa->hide();
        }
    }

    static void paintSketch(QPainter& p)
    {
        schematic::begin(p);
        p.save();
        p.setPen(QPen(QColor(0x8a, 0x4b, 0x17), 30, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(wireLeft, wireY), QPointF(wireRight, wireY));
        // The single-wire feeder from the feed point down.
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 22, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(feedX, wireY), QPointF(feedX, 1900));
        p.restore();
        schematic::junction(p, QPointF(feedX, wireY));
        // The whole radiator above, the short part below.
        wireantenna::dimension(p, QPointF(wireLeft, wireY - 240), QPointF(wireRight, wireY - 240));
        wireantenna::dimension(p, QPointF(wireLeft, wireY + 240), QPointF(feedX - 40, wireY + 240));
    }

    // The radiator constant, in metres times megahertz.
    Single K;

    // The options come first in the focus order: the first one is chosen as the window opens.
    Frame* Frame1 = frame("Frame1", "LUNGHEZZA RADIATORE", {4680, 120, 3240, 1080});
    OptionGroup& Option1 = options("Option1",
                                   {{0, "A MEZZO LAMBDA", {180, 300, 2880, 315}},
                                    {1, "A LAMBDA INTERO", {180, 660, 2880, 315}}},
                                   Frame1);
    Label* Label1 = label("Label1", "FREQUENZA IN MHz :", {240, 300, 2400, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {2760, 240, 1560, 315});
    Drawing* Picture1 = drawing("Picture1", {120, 1440, 7800, 2040}, paintSketch);
    Label* lblm = valueLabel("lblm", {3000, 30, 1800, 285}, Picture1);
    Label* lblpresa = valueLabel("lblpresa", {600, 960, 1800, 285}, Picture1);
    Label* Label3 = label("Label3", "DISCESA 500/600 OHM", {feedX + 180, 1500, 2400, 255}, Picture1);
    Label* Label2 = label("Label2",
                          "QUESTO SISTEMA RADIANTE, NELLA SUA PRIMA VERSIONE ALIMENTATO CON UN SOLO FILO "
                          "PERCORSO DA ALTA TENSIONE, E' ORMAI POCO USATO; CON UN BALUN DI RAPPORTO ADATTO "
                          "SI PUO' IMPIEGARE IL COMUNE CAVO COASSIALE.",
                          {240, 3600, 7560, 720});
    Button* cmdchiudi = closeButton("cmdchiudi", "C H I U D I", {6240, 4440, 1560, 450});
};

REGISTER_WINDOW("frmantpresacalcolata", frmantpresacalcolata)
