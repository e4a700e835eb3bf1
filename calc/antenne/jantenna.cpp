#include "jantenna.h"

#include "antennadrawing.h"

#include "common/coaxdrawing.h"
#include "common/numbers.h"
#include "common/schematic.h"

#include <QPainter>

namespace {
constexpr double stubLeft = 1560;
constexpr double stubRight = 1920;
constexpr double top = 240;
constexpr double stubTop = 2160;
constexpr double base = 3240;
constexpr double tap = 2940;

void paintJ(QPainter& p, bool shorted)
{
    using namespace schematic;
    begin(p);
    using coaxdrawing::conductor;
    conductor(p, {stubRight, top}, {stubRight, base}, coaxdrawing::element, 45);
    conductor(p, {stubLeft, stubTop}, {stubLeft, base}, coaxdrawing::element, 45);
    if (shorted)
        conductor(p, {stubLeft, base}, {stubRight, base}, coaxdrawing::element, 45);
    else
        antenna::insulator(p, {(stubLeft + stubRight) / 2, base});
    // The coax reaches the stub at the tap: centre conductor to one leg, braid to the other.
    wire(p, {{stubLeft, tap}, {stubLeft - 420, tap}});
    wire(p, {{stubRight, tap}, {stubRight + 300, tap}, {stubRight + 300, tap + 240}});
    coaxdrawing::coax(p, {stubLeft - 420, tap}, {stubLeft - 420, 4140});
    antenna::dimension(p, {stubRight + 300, top}, {stubRight + 300, stubTop});
    antenna::dimension(p, {stubLeft - 300, stubTop}, {stubLeft - 300, tap - 120});
    // Beside the coax, under the stub: on its left the name would run off the drawing.
    text(p, QRectF(stubLeft - 300, 3600, 2400, 300), Qt::AlignLeft | Qt::AlignVCenter, "coax 50 ohm");
}

} // namespace

JAntennaWindow::JAntennaWindow(const QString& title, bool shortedBase) : CalcWindow(title), shorted_(shortedBase)
{
    label("Label1", "INSERISCI LA FREQUENZA IN MHz.", {240, 300, 3000, 255});
    txtfrequenza = textBox("txtfrequenza", {3360, 255, 1380, 315});
    txtfrequenza->setToolTip("separare i decimali con il punto");
    lbldiametro = resultLabel("lbldiametro", {240, 900, 7440, 360});
    Drawing* Picture1 = drawing("Picture1", {240, 1560, 3960, 4200},
                                [shortedBase](QPainter& p) { paintJ(p, shortedBase); });
    lblaltezza = valueLabel("lblaltezza", {int(stubRight) + 420, 1080, 1500, 255}, Picture1);
    lblaltezza->setText("radiatore");
    lbllinea = valueLabel("lbllinea", {int(stubLeft) - 1500, 2460, 1140, 255}, Picture1);
    lbllinea->setText("linea");
    lbldist = valueLabel("lbldist", {int(stubRight) + 420, int(tap) - 60, 1500, 255}, Picture1);
    if (shortedBase)
        lbld1 = valueLabel("lbld1", {int(stubRight) + 420, int(base) + 60, 1500, 255}, Picture1);
    auto* note = label("Label2",
                       "LE MISURE SONO OVVIAMENTE INDICATIVE PER IL MINIMO ROS SPOSTARE IL PUNTO DI ALIMENTAZIONE E "
                       "AGIRE SULLA LUNGHEZZA DEGLI ELEMENTI",
                       {4440, 1800, 3240, 1560});
    setFontStyle(note, 8, true);
    closeButton("cmdesci", "E S C I", {6180, 5280, 1500, 450});
    txtfrequenza->onChange([this] { compute(); });
}

void JAntennaWindow::compute()
{
    const Real f = readNumber(txtfrequenza->text());
    if (f == 0) {
        lblaltezza->setText("0");
        lbllinea->setText("0");
        lbldist->setText("0");
        if (lbld1)
            lbld1->setText("0");
        return;
    }
    const auto M = toInteger16(7490 / f);
    const auto R = toInteger16(22000 / f);
    QString tap;
    Real D1;
    if (shorted_) {
        tap = formatFixed(460 / f, 1);
        D1 = roundFixed(740 / f, 1);
    } else {
        tap = formatGeneral(roundFixed(460 / f, 1));
    }

    if (f > 435)
        lbldiametro->setText("FREQUENZA TROPPO ALTA PER QUESTO TIPO D'ANTENNA");
    else if (f > 300)
        lbldiametro->setText("IL DIAMETRO MEDIO DEGLI ELEMENTI PUO' ESSERE 10 mm.");
    else if (f > 90)
        lbldiametro->setText("IL DIAMETRO MEDIO DEGLI ELEMENTI PUO' ESSERE 10/15 mm.");
    else if (f >= 30)
        lbldiametro->setText("IL DIAMETRO MEDIO DEGLI ELEMENTI PUO' ESSERE 25 mm.");
    else
        lbldiametro->setText("FREQUENZA TROPPO BASSA PER QUESTO TIPO D'ANTENNA");

    lblaltezza->setText(formatGeneral(R) + " cm.");
    lbllinea->setText(formatGeneral(M) + "cm. ");
    lbldist->setText(tap + " cm.");
    if (lbld1)
        lbld1->setText(formatGeneral(D1));
}
