// L network for an antenna too short for its frequency: a series coil that also cancels the
// antenna's capacitive reactance, and a capacitor across the 50 ohm transmitter side.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/schematic.h"
#include "common/smithrequest.h"
#include "common/texts.h"

#include <QPainter>

namespace {
// The network in twips of the drawing: antenna on the left, transmitter on the right.
constexpr double topY = 600;
constexpr double groundY = 1740;
constexpr double antennaX = 420;
constexpr double coilLeft = 900;
constexpr double coilRight = 2700;
constexpr double capX = 3300;
constexpr double txX = 4500;

void paintNetwork(QPainter& p)
{
    schematic::begin(p);
    // The short antenna: a whip over its base.
    schematic::wire(p, {QPointF(antennaX, 60), QPointF(antennaX, topY), QPointF(coilLeft, topY)});
    p.drawLine(QPointF(antennaX - 150, 60), QPointF(antennaX, 240));
    p.drawLine(QPointF(antennaX + 150, 60), QPointF(antennaX, 240));
    schematic::inductor(p, QPointF(coilLeft, topY), QPointF(coilRight, topY));
    schematic::wire(p, {QPointF(coilRight, topY), QPointF(txX, topY)});
    schematic::junction(p, QPointF(capX, topY));
    schematic::capacitor(p, QPointF(capX, topY), QPointF(capX, groundY));
    schematic::wire(p, {QPointF(antennaX + 300, groundY), QPointF(txX, groundY)});
    schematic::terminal(p, QPointF(txX, topY));
    schematic::terminal(p, QPointF(txX, groundY));
    // Ground under the antenna side.
    p.drawLine(QPointF(antennaX + 300, groundY), QPointF(antennaX + 300, groundY - 120));
    p.drawLine(QPointF(antennaX + 180, groundY + 90), QPointF(antennaX + 420, groundY + 90));
    p.drawLine(QPointF(antennaX + 240, groundY + 160), QPointF(antennaX + 360, groundY + 160));
}
} // namespace

class frmreteadattamento : public CalcWindow {
public:
    frmreteadattamento() : CalcWindow("RETE DI ADATTAMENTO PER ANTENNE TROPPO CORTE")
    {
        txtresistenza->setToolTip("INFERIORE AI 50 OHM");
        Picture1->setAccessibleName("Schema della rete a L: bobina in serie verso l'antenna, condensatore in parallelo "
                                    "verso il trasmettitore");
        txtreattanza->setToolTip("VIENE SEMPRE CONSIDERATA COME REATTANZA CAPACITIVA");
        setFontStyle(lblcommento, 8.5, true);
        for (Label* caption : {Label1, Label2, Label3})
            setFontStyle(caption, 8.5, true);
        for (Label* result : {lblserie, lblparallelo})
            setFontStyle(result, 9, true);
        cmdcalcola->onClick([this] { calcola(); });
        cmdchiamabobine->onClick([this] { openCoilCalculator({180, 180}, {4100, 3000}); });
        // The matching bench gets the case of the last CALCOLA, as long as the fields still hold it.
        cmdsmith->setEnabled(false);
        cmdsmith->setToolTip("la carta di Smith con i valori calcolati");
        cmdsmith->onClick([this] { showSmith(this, lastCase_); });
        for (TextBox* field : {txtfrequenza, txtresistenza, txtreattanza})
            field->onChange([this] { cmdsmith->setEnabled(false); });
    }

private:
    void calcola()
    {
        const Real f = readNumber(txtfrequenza->text());
        const Real R = abs(readNumber(txtresistenza->text()));
        const Real X = abs(readNumber(txtreattanza->text()));   // always taken as capacitive
        if (R * f <= 0) {
            warn("DATI ERRATI O MANCANTI", txtfrequenza);
            return;
        }
        if (R >= 50) {
            warn("MAX RESISTENZA 49 OHM", txtresistenza);
            return;
        }
        const Real m = 50 / R;
        const Real Xs = sqrt(m - 1) * R;
        const Real Xp = (R * m) / sqrt(m - 1);
        const Real Xt = Xs + X;                 // the coil also cancels the antenna's reactance
        const QString L = formatFixed(Xt / (6.28 * f), 1);             // microhenry
        const Real C = roundFixed(159000 / (Xp * f), 1);                // picofarad
        lbll->setText(microSign + "H  " + L);
        lblc->setText("pF  " + formatGeneral(C));
        lblserie->setText("LA REATTANZA SERIE COMPLESSIVA E'+/- " + formatGeneral(floorNumber(Xt)) + " OHM PARI A " +
                          microSign + "HENRY " + L);
        lblparallelo->setText("LA REATTANZA PARALLELO E'+/- " + formatGeneral(floorNumber(Xp)) + " OHM PARI A " +
                              " pF " + formatGeneral(C));
        lastCase_ = {f, 50, R, -X};
        cmdsmith->setEnabled(true);
    }

    Label* lblcommento = label("lblcommento",
                               "UN' ANTENNA TROPPO CORTA PER RISUONARE AD UNA DETERMINATA FREQUENZA PRESENTA UNA "
                               "REATTANZA DI TIPO CAPACITIVO. QUALORA DELL'IMPEDENZA COMPLESSIVA SIA NOTA LA "
                               "COMPONENTE PURAMENTE RESISTIVA E LA COMPONENTE REATTIVA SI PUO' DETERMINARE "
                               "TEORICAMENTE I VALORI DEI COMPONENTI DELLA RETE \" AD L \" DI ADATTAMENTO.",
                               {240, 180, 9600, 960});
    Label* Label1 = label("Label1", "FREQUENZA IN MHz", {240, 1380, 3480, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {3840, 1320, 1200, 315});
    Label* Label2 = label("Label2", "COMPONENTE RESISTIVA IN OHM", {240, 1860, 3480, 255});
    TextBox* txtresistenza = textBox("txtresistenza", {3840, 1800, 1200, 315});
    Label* Label3 = label("Label3", "COMPONENTE REATTIVA IN OHM (si può tralasciare il segno meno)", {240, 2280, 3480, 480});
    TextBox* txtreattanza = textBox("txtreattanza", {3840, 2340, 1200, 315});
    Label* Label4 = label("Label4", "USARE IL PUNTO PER SEPARARE EVENTUALI DECIMALI", {240, 2880, 4800, 255});
    Drawing* Picture1 = drawing("Picture1", {5280, 1260, 4560, 1980}, paintNetwork);
    Label* lbll = valueLabel("lbll", {1020, 120, 1680, 285}, Picture1);
    Label* lblc = valueLabel("lblc", {3540, 1020, 960, 285}, Picture1);
    Label* Label5 = label("Label5", "al tx 50 Ohm", {3360, 240, 1200, 255}, Picture1);
    Label* lblserie = resultLabel("lblserie", {240, 3360, 9600, 360});
    Label* lblparallelo = resultLabel("lblparallelo", {240, 3840, 9600, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 4440, 1800, 450});
    Button* cmdchiamabobine = button("cmdchiamabobine", "COSTR.BOBINE", {2280, 4440, 2040, 450});
    Button* cmdesci = closeButton("cmdesci", "C H I U D I", {8040, 4440, 1800, 450});
    Button* cmdsmith = button("cmdsmith", "SMITH", {240, 5010, 1800, 450});
    SmithRequest lastCase_{};
};

REGISTER_WINDOW("frmreteadattamento", frmreteadattamento)
