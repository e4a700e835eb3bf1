// The standard E-I laminations: the five dimensions of the thirteen unified sizes, with the
// drawing that names them.

#include "common/schematic.h"

#include "common/calcwindow.h"
#include "common/registry.h"

#include <QPainter>

namespace {
// A dimension line with arrows at both ends and its letter beside the middle.
void dimension(QPainter& p, QPointF a, QPointF b, const QString& letter, QPointF letterAt)
{
    p.drawLine(a, b);
    const QLineF line(a, b);
    const QPointF u = (b - a) / line.length();
    const QPointF n(-u.y(), u.x());
    for (const auto& [tip, dir] : {std::pair{a, u}, std::pair{b, -u}}) {
        p.drawLine(tip, tip + dir * 110 + n * 55);
        p.drawLine(tip, tip + dir * 110 - n * 55);
    }
    schematic::text(p, QRectF(letterAt.x() - 150, letterAt.y() - 130, 300, 260), Qt::AlignCenter, letter);
}

// The E with its I closing it below, drawn to a readable proportion, and the dimension letters:
// A the whole width, B the whole height, C the centre tongue, D an outer leg, E the window height.
void paintLamination(QPainter& p)
{
    schematic::begin(p);
    const double x0 = 600, y0 = 600;
    const double leg = 420, window = 520, tongue = 840, yoke = 420, windowHeight = 1380;
    const double width = 2 * leg + 2 * window + tongue;
    const double eHeight = yoke + windowHeight;
    p.save();
    p.setBrush(QColor(0xD8, 0xDC, 0xE2));
    QPolygonF e;
    e << QPointF(x0, y0) << QPointF(x0 + width, y0) << QPointF(x0 + width, y0 + eHeight)
      << QPointF(x0 + width - leg, y0 + eHeight) << QPointF(x0 + width - leg, y0 + yoke)
      << QPointF(x0 + leg + window + tongue, y0 + yoke) << QPointF(x0 + leg + window + tongue, y0 + eHeight)
      << QPointF(x0 + leg + window, y0 + eHeight) << QPointF(x0 + leg + window, y0 + yoke)
      << QPointF(x0 + leg, y0 + yoke) << QPointF(x0 + leg, y0 + eHeight) << QPointF(x0, y0 + eHeight);
    p.drawPolygon(e);
    p.drawRect(QRectF(x0, y0 + eHeight + 40, width, yoke));
    p.restore();
    const double bottom = y0 + eHeight + 40 + yoke;
    QPen thin = p.pen();
    thin.setWidthF(12);
    p.setPen(thin);
    dimension(p, {x0, y0 - 250}, {x0 + width, y0 - 250}, "A", {x0 + width / 2, y0 - 420});
    dimension(p, {x0 + width + 250, y0}, {x0 + width + 250, bottom}, "B", {x0 + width + 450, y0 + (bottom - y0) / 2});
    dimension(p, {x0 + leg + window, bottom + 250}, {x0 + leg + window + tongue, bottom + 250}, "C",
              {x0 + leg + window + tongue / 2, bottom + 420});
    dimension(p, {x0, bottom + 250}, {x0 + leg, bottom + 250}, "D", {x0 + leg / 2, bottom + 420});
    dimension(p, {x0 - 250, y0 + yoke}, {x0 - 250, y0 + eHeight}, "E", {x0 - 430, y0 + yoke + windowHeight / 2});
}
} // namespace

class frmuniel : public CalcWindow {
public:
    frmuniel() : CalcWindow("   DIMENSIONI LAMIERINI UNIFICATI  -  U N I E L")
    {
        for (Label* l : {Label1, Label2, Label3, Label4, Label5})
            setFontStyle(l, 9, true);
        setFontStyle(Label6, 9, true);
        setFontStyle(Label7, 9, true);
    }

private:
    Drawing* Picture1 = drawing("Picture1", {240, 240, 4200, 3480}, paintLamination);
    Label* Label6 = label("Label6", "TUTTE LE MISURE SONO IN  mm", {4680, 360, 4560, 285});
    Label* Label7 = label("Label7", "PERMEABILITA'  MAGNETICA", {4680, 1080, 4560, 285});
    Label* Label8 = label("Label8", "FERRITE = 2.000     FERROSILICIO > 5.000     PERMALLORY = 100.000",
                          {4680, 1440, 4560, 600});
    Label* Label1 = label("Label1", "  A         30  35  40  45  50 55 62,5 70 80 90 100 112,5 125 ", {240, 3900, 9000, 300});
    Label* Label2 = label("Label2", "  B         36 42 48 54 60 66 75 84 96 108 120 135 150 ", {240, 4260, 9000, 300});
    Label* Label3 = label("Label3", "   C        12 14 16 18 20 22 25 28 32 36 40 45 50 ", {240, 4620, 9000, 300});
    Label* Label4 = label("Label4", "   D             6      7      8      9    10  11 12,5 14 16 18 20 22,5 25 ",
                          {240, 4980, 9000, 300});
    Label* Label5 = label("Label5", "  E            18  21 24 27 30 33 37,5 42 48 54 60 67,5 75 ", {240, 5340, 9000, 300});
    Button* Command1 = closeButton("Command1", "E S C I", {7440, 3000, 1800, 450});
};

REGISTER_WINDOW("frmuniel", frmuniel)
