// Where the magnetic loop's formulas come from.

#include "common/calcwindow.h"
#include "common/registry.h"

#include <QPainter>

namespace {
// A small round loop with its tuning capacitor, as on the cover of the articles.
void paintLoop(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xB8, 0x5C, 0x10), 60));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(180, 180, 1080, 1080), 100 * 16, 340 * 16);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 30));
    p.drawLine(QPointF(660, 120), QPointF(660, 300));
    p.drawLine(QPointF(780, 120), QPointF(780, 300));
}
} // namespace

class frminfoloop : public CalcWindow {
public:
    frminfoloop() : CalcWindow("Informazioni") {}

private:
    Drawing* Picture1 = drawing("Picture1", {240, 240, 1440, 1440}, paintLoop);
    Label* Label1 = label("Label1",
                          "Il calcolo si basa sugli articoli pubblicati sull'argomento nel corso degli anni dalle "
                          "riviste di radiotecnica e dai radioamatori che hanno sperimentato le antenne magnetiche a "
                          "loop.",
                          {1920, 240, 4200, 1440});
    Button* cdmchiudi = closeButton("cdmchiudi", "Chiudi", {4620, 1920, 1500, 450});
};

REGISTER_WINDOW("frminfoloop", frminfoloop)
