// Axial-mode helical antenna for 430 to 1500 MHz: reflector disc, turn diameter and spacing from
// the wavelength, beam width and gain from the number of turns.

#include "calc/antenne/wireantennasketch.h"
#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// The helix lies along the drawing, its axis at this height; the disc stands at its left end.
constexpr double axisY = 1200;
constexpr double discX = 900;
constexpr double discHalf = 960;
constexpr double helixStart = 1260;
constexpr double pitch = 600;
constexpr int turns = 6;
constexpr double helixHalf = 380;

void paintHelix(QPainter& p)
{
    // The reflector disc, seen edge on, with its mounting boom.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 15));
    p.setBrush(QColor(0xb8, 0xc4, 0xd0));
    p.drawRect(QRectF(discX - 60, axisY - discHalf, 120, 2 * discHalf));
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 40));
    p.drawLine(QPointF(discX + 60, axisY), QPointF(helixStart + turns * pitch + 200, axisY));
    // The wire: each turn a sine whose far half is drawn lighter.
    QPainterPath nearSide;
    QPainterPath farSide;
    for (int t = 0; t < turns; ++t) {
        const double x0 = helixStart + t * pitch;
        nearSide.moveTo(x0, axisY - helixHalf);
        nearSide.cubicTo(x0 + pitch * 0.18, axisY - helixHalf, x0 + pitch * 0.32, axisY + helixHalf,
                         x0 + pitch * 0.5, axisY + helixHalf);
        farSide.moveTo(x0 + pitch * 0.5, axisY + helixHalf);
        farSide.cubicTo(x0 + pitch * 0.68, axisY + helixHalf, x0 + pitch * 0.82, axisY - helixHalf,
                        x0 + pitch, axisY - helixHalf);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xd8, 0xb0, 0x88), 30, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(farSide);
    p.setPen(QPen(QColor(0x8a, 0x4b, 0x17), 36, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(nearSide);
    // The feed from the disc to the first turn.
    p.drawLine(QPointF(discX + 60, axisY - helixHalf), QPointF(helixStart, axisY - helixHalf));
    // Dimensions: disc diameter on the left, turn diameter on the right, spacing above.
    wireantenna::dimension(p, QPointF(discX - 240, axisY - discHalf), QPointF(discX - 240, axisY + discHalf));
    const double lastX = helixStart + (turns - 0.5) * pitch;
    wireantenna::dimension(p, QPointF(lastX + 420, axisY - helixHalf), QPointF(lastX + 420, axisY + helixHalf));
    wireantenna::dimension(p, QPointF(helixStart + 2 * pitch, axisY - helixHalf - 200),
                           QPointF(helixStart + 3 * pitch, axisY - helixHalf - 200));
}
} // namespace

class frmantelicoidale : public CalcWindow {
public:
    frmantelicoidale() : CalcWindow("ANTENNA ELICOIDALE")
    {
        txtfrequenza->setToolTip("da 430 a 1500 MHz");
        txtspire->setToolTip("da 6 a 22 spire");
        for (Label* caption : {Label1, Label2})
            setFontStyle(caption, 9, true);
        for (Label* result : {lbllambda, lbldd, lblds, lblsp, lbllobo, lblguadagno})
            setFontStyle(result, 9, true);
        setFontStyle(lbl1, 9, true);
        lbl1->hide();
        lblsp1->setText("spaz.");
        lblds1->setText("diam.interno spira");
        lbldd1->setText("diametro");
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real f = readNumber(txtfrequenza->text());
        const Real N = readNumber(txtspire->text());
        if (f * N <= 0) {
            warn(missingData, txtfrequenza);
            return;
        }
        if (N < 6 || N > 22) {
            warn("NUMERO SPIRE NON VALIDO", txtspire, noticeTitle);
            return;
        }
        if (f < 430 || f > 1500) {
            warn("FREQUENZA NON VALIDA", txtfrequenza, noticeTitle);
            return;
        }
        const Real lambda = 30000 / f;       // centimetres; the disc is one wavelength across
        const Real Ds = 0.319 * lambda;
        const Real Sp = 0.2 * lambda;
        const Real B = sqrt(10000 / N);
        const Real G = N / 2 + 2;
        const QString tDd = formatFixed(lambda, 0);
        const QString tDs = formatFixed(Ds, 1);
        const QString tSp = formatFixed(Sp, 1);
        const QString tB = formatFixed(B, 1);
        const QString tLambda = formatFixed(lambda, 1);
        lbllambda->setText("LAMBDA = " + tLambda + " cm.");
        lbldd->setText("DIAMETRO DISCO " + tDd + " cm.");
        lblds->setText("DIAMETRO INTERNO SPIRA = " + tDs + " cm.");
        lblsp->setText("SPAZIATURA SPIRE = " + tSp + " cm.");
        lbllobo->setText("LOBO D'IRRADIAZIONE " + tB + " GRADI");
        lblguadagno->setText("IL GUADAGNO E' CIRCA " + formatGeneral(G) + " dB");
        lbldd1->setText(tDd + " cm.");
        lblds1->setText(tDs + " cm.");
        lblsp1->setText(tSp + " cm.");
        lbl1->show();
    }

    Label* Label1 = label("Label1", "FREQUENZA IN MHz", {240, 300, 2400, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {2760, 240, 1440, 315});
    Label* Label2 = label("Label2", "NUMERO SPIRE", {240, 780, 2400, 255});
    TextBox* txtspire = textBox("txtspire", {2760, 720, 1440, 315});
    Drawing* Picture1 = drawing("Picture1", {4560, 120, 5640, 2520}, paintHelix);
    Label* lblsp1 = valueLabel("lblsp1", {2040, 240, 1800, 255}, Picture1);
    Label* lblds1 = valueLabel("lblds1", {3900, 1680, 1700, 255}, Picture1);
    Label* lbldd1 = valueLabel("lbldd1", {60, 2220, 1500, 255}, Picture1);
    Label* lbllambda = resultLabel("lbllambda", {240, 1320, 4080, 330});
    Label* lbldd = resultLabel("lbldd", {240, 1740, 4080, 330});
    Label* lblds = resultLabel("lblds", {240, 2160, 4080, 330});
    Label* lblsp = resultLabel("lblsp", {240, 2580, 4080, 330});
    Label* lbllobo = resultLabel("lbllobo", {240, 3000, 4080, 330});
    Label* lblguadagno = resultLabel("lblguadagno", {240, 3420, 4080, 330});
    Label* lbl1 = label("lbl1", "DIAMETRO FILO 3 - 4 mm", {4680, 2880, 3360, 255});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {4680, 3360, 1800, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {8400, 3360, 1800, 450});
};

REGISTER_WINDOW("frmantelicoidale", frmantelicoidale)
