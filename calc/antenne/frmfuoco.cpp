// Focal distance of a circular parabolic dish from its diameter and its depth at the centre.

#include "calc/antenne/wireantennasketch.h"
#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// The dish seen from the side, opening to the right: vertex at the left, rim at x = rimX.
constexpr double vertexX = 300;
constexpr double axisY = 1320;
constexpr double rimX = 750;
constexpr double rimHalf = 1140;
// y^2 = 4 F (x - vertex) through the rim gives the focus.
constexpr double focusX = vertexX + rimHalf * rimHalf / (4 * (rimX - vertexX));

void paintDish(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath dish;
    constexpr int steps = 40;
    for (int i = 0; i <= steps; ++i) {
        const double y = -rimHalf + 2 * rimHalf * i / steps;
        const double x = vertexX + (rimX - vertexX) * (y * y) / (rimHalf * rimHalf);
        if (i == 0)
            dish.moveTo(x, axisY + y);
        else
            dish.lineTo(x, axisY + y);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x50, 0x60, 0x70), 60, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(dish);
    // The axis and a few rays meeting at the focus.
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 12, Qt::DashLine));
    p.drawLine(QPointF(vertexX - 200, axisY), QPointF(3700, axisY));
    p.setPen(QPen(QColor(0xd0, 0x80, 0x20), 12));
    for (double y : {-0.8, -0.45, 0.45, 0.8}) {
        const double yy = y * rimHalf;
        const double x = vertexX + (rimX - vertexX) * (yy * yy) / (rimHalf * rimHalf);
        p.drawLine(QPointF(3700, axisY + yy), QPointF(x, axisY + yy));
        p.drawLine(QPointF(x, axisY + yy), QPointF(focusX, axisY));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc0, 0x20, 0x20));
    p.drawEllipse(QPointF(focusX, axisY), 60, 60);
    // Focal distance along the axis, below it.
    wireantenna::dimension(p, QPointF(vertexX, axisY + 300), QPointF(focusX, axisY + 300));
}
} // namespace

class frmfuoco : public CalcWindow {
public:
    frmfuoco() : CalcWindow("FUOCO DI UNA PARABOLA CIRCOLARE")
    {
        for (Label* caption : {Label1, Label2})
            setFontStyle(caption, 9, true);
        setFontStyle(lblfuoco, 9, true);
        lblf->hide();
        lblfuoco->hide();
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real D = readNumber(txtdiametro->text());
        const Real P = readNumber(txtprofondita->text());
        if (D * P <= 0) {
            warn(missingData, txtdiametro);
            return;
        }
        const Real F = roundFixed(D * D / (16 * P), 1);
        lblf->setText(formatGeneral(F) + " cm.");
        lblfuoco->setText("IL PUNTO FOCALE E' A CIRCA " + formatGeneral(F) + " cm.");
        lblf->show();
        lblfuoco->show();
    }

    Label* Label1 = label("Label1", "DIAMETRO in cm.", {240, 300, 2280, 255});
    TextBox* txtdiametro = textBox("txtdiametro", {2640, 240, 1320, 315});
    Label* Label2 = label("Label2", "PROFONDITA' in cm.", {240, 780, 2280, 255});
    TextBox* txtprofondita = textBox("txtprofondita", {2640, 720, 1320, 315});
    Drawing* Picture1 = drawing("Picture1", {4320, 120, 3960, 2640}, paintDish);
    Label* Label3 = label("Label3", "FUOCO", {static_cast<int>(focusX) + 150, static_cast<int>(axisY) - 330, 1200, 255}, Picture1);
    Label* lblf = valueLabel("lblf", {static_cast<int>(focusX) + 150, static_cast<int>(axisY) + 150, 1800, 255}, Picture1);
    Label* lblfuoco = resultLabel("lblfuoco", {240, 2940, 8040, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 3540, 1800, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {6480, 3540, 1800, 450});
};

REGISTER_WINDOW("frmfuoco", frmfuoco)
