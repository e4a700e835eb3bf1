// Half-wave dipole: the length of each arm from the centre frequency, worked out as the user types,
// and the shorter arm of the same dipole strung as an inverted V.

#include "calc/antenne/wireantennasketch.h"
#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

namespace {
// The drawing: the wire at this height, arms from 360 to 6240 twips.
constexpr double wireY = 780;
constexpr double leftEnd = 360;
constexpr double rightEnd = 6240;
} // namespace

class frmdipoli : public CalcWindow {
public:
    frmdipoli() : CalcWindow("LUNGHEZZA DEL BRACCIO DEL DIPOLO")
    {
        txtfrequenza->setToolTip("frequenza di risonanza dipolo");
        Label4->setToolTip("centrale dipolo");
        Label5->setToolTip("semidipolo 1/4 lambda");
        lbllunghezza->setToolTip("semidipolo 1/4 lambda");
        setFontStyle(Label1, 9, true);
        setFontStyle(lblbraccio, 9, true);
        setFontStyle(lbllunghezzavert, 9, true);
        lbllunghezza->hide();
        lblbraccio->hide();
        lbllunghezzavert->hide();
        txtfrequenza->onChange([this] { ricalcola(); });
    }

private:
    void ricalcola()
    {
        const Single f = readNumber(txtfrequenza->text());
        if (f > 0) {
            const Real arm = 71.3 / Real(f);
            const QString T = formatFixed(arm, 2);
            lbllunghezza->setText(T + " mt.");
            lblbraccio->setText("LUNGHEZZA DEL BRACCIO in mt.: " + T);
            const Single vee = 71 / Real(f);
            lbllunghezzavert->setText(formatFixed(vee, 2));
            lbllunghezza->show();
            lbllunghezzavert->show();
            lblbraccio->show();
        } else {
            // The captions stay; the next valid frequency overwrites them.
            lbllunghezza->hide();
            lbllunghezzavert->hide();
            lblbraccio->hide();
        }
    }

    static void paintSketch(QPainter& p)
    {
        wireantenna::paintDipole(p, leftEnd, rightEnd, wireY, 1900);
        const double middle = (leftEnd + rightEnd) / 2;
        wireantenna::dimension(p, QPointF(middle + 180, wireY - 300), QPointF(rightEnd, wireY - 300));
        wireantenna::dimension(p, QPointF(leftEnd, wireY + 300), QPointF(middle - 180, wireY + 300));
    }

    Label* Label1 = label("Label1", "FREQUENZA DI CENTRO BANDA IN MHz  :", {240, 300, 3840, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {4200, 240, 1560, 315});
    Label* Label2 = label("Label2", " FREQUENZE AMMISSIBILI : da 0,1 a 500 MHz", {240, 720, 6360, 255});
    Label* Label3 = label("Label3", "separare i decimali con il punto del tastierino numerico", {240, 1020, 6360, 255});
    Drawing* Picture1 = drawing("Picture1", {120, 1380, 6600, 2040}, paintSketch);
    Label* Label4 = label("Label4", "discesa coax", {3420, 1320, 1500, 255}, Picture1);
    Label* Label5 = label("Label5", "1/4 lambda", {1200, 1140, 1680, 255}, Picture1);
    Label* lbllunghezza = valueLabel("lbllunghezza", {3960, 180, 1800, 285}, Picture1);
    Label* lblbraccio = resultLabel("lblbraccio", {240, 3540, 6360, 360});
    Label* Label6 = label("Label6",
                          "SE IL DIPOLO VIENE REALIZZATO A V INVERTITA LA LUNGHEZZA IN METRI DEL BRACCIO "
                          "DA 1/4 LAMBDA E' :",
                          {240, 4080, 4800, 480});
    Label* lbllunghezzavert = resultLabel("lbllunghezzavert", {5160, 4140, 1440, 360});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {5160, 4740, 1440, 450});
};

REGISTER_WINDOW("frmdipoli", frmdipoli)
