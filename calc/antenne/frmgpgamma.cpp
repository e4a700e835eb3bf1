// Quarter-wave ground plane with its base at ground, fed by a gamma match: radiator, radials, the
// gamma rod, its spacing and the series capacitor, at every keystroke of the frequency.

#include "antennadrawing.h"

#include "common/calcwindow.h"
#include "common/coaxdrawing.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/schematic.h"

#include <QPainter>

#include <array>

namespace {
constexpr double mastX = 1800;
constexpr double gammaX = 2160;
constexpr double baseY = 3000;

void paintGroundPlane(QPainter& p)
{
    using namespace schematic;
    using coaxdrawing::conductor;
    begin(p);
    conductor(p, {mastX, 240}, {mastX, baseY}, coaxdrawing::element, 60);
    conductor(p, {gammaX, 1800}, {gammaX, baseY - 300}, coaxdrawing::section, 45);
    conductor(p, {mastX, 2040}, {gammaX, 2040}, coaxdrawing::element, 30); // the shorting bar
    capacitor(p, {gammaX, baseY - 300}, {gammaX, baseY + 60});
    wire(p, {{gammaX, baseY + 60}, {gammaX, baseY + 240}});
    coaxdrawing::coax(p, {gammaX, baseY + 240}, {gammaX, 4020});
    conductor(p, {mastX, baseY}, {mastX - 1500, baseY + 600}, coaxdrawing::element, 30);
    conductor(p, {mastX, baseY}, {mastX + 1500, baseY + 600}, coaxdrawing::element, 30);
    conductor(p, {mastX, baseY}, {mastX - 700, baseY + 780}, coaxdrawing::element, 30);
    antenna::ground(p, {mastX, baseY + 80});
}

} // namespace

class frmgpgamma : public CalcWindow {
public:
    frmgpgamma() : CalcWindow("GROUD PLANE CON GAMMA MATCH E BASE A TERRA")
    {
        txtf->setToolTip("separare i decimali con il punto del tastierino");
        Label1->setToolTip("da 1.5 a 500 MHz");
        for (Label* l : {lblradiatore, lblgammalbl})
            l->setToolTip("aggiustare la lunghezza in fase di taratura");
        lblponticello->setToolTip("individuare spirimentalmente la posizione");
        lblradialilbl->setToolTip("occorrono non meno di 4 radiali");
        lblmassa->setToolTip("radiatore e radiali sono a massa con la calza");
        setFontStyle(lbletichetta, 8, true);
        lbletichetta->hide();
        txtf->onChange([this] { compute(); });
    }

private:
    std::array<Label*, 5> results() const { return {lblstilo, lblradiali, lblgamma, lbldistanza, lblvariabile}; }

    void compute()
    {
        const Real f = readNumber(txtf->text());
        if (f <= 1 || f > 1000) {
            focusTo(txtf);
            for (Label* l : results())
                l->setText("");
            return;
        }
        const Real S = 7210 / f;
        const Real G = 3450 / f;
        const Real R = 7300 / f;
        int D = 15;
        int C = 100;
        if (f > 140) {
            D = 5;
            C = 30;
        } else if (f > 50) {
            D = 8;
            C = 35;
        } else if (f > 20) {
            D = 10;
            C = 50;
        }
        lblstilo->setText("LO STILO VERTICALE E' LUNGO cm. : " + formatGeneral(floorNumber(S)));
        lblradiali->setText("OGNI RADIALE E' LUNGO cm. : " + formatGeneral(floorNumber(R)));
        lblgamma->setText("IL GAMMA-MATCH E' LUNGO cm. : " + formatGeneral(floorNumber(G)));
        lbldistanza->setText("IL GAMMA - MATCH E'  DISTANTE cm. : " + formatGeneral(D));
        lblvariabile->setText("IL CONDENSATORE VARIABILE E ' pF : " + formatGeneral(C));
        lbletichetta->show();
    }

    Label* Label1 = label("Label1", "FREQUENZA in MHz :", {240, 360, 2040, 255});
    TextBox* txtf = textBox("txtf", {2340, 315, 1380, 315});
    Drawing* Picture1 = drawing("Picture1", {240, 900, 4200, 4080}, paintGroundPlane);
    Label* lblradiatore = label("lblradiatore", "radiatore", {int(mastX) - 1140, 1200, 1020, 255}, Picture1);
    Label* lblgammalbl = label("lblgammalbl", "gamma", {int(gammaX) + 180, 2220, 1020, 255}, Picture1);
    Label* lblponticello = label("lblponticello", "ponticello", {int(gammaX) + 180, 1860, 1200, 255}, Picture1);
    Label* lblvariabilelbl = label("lblvariabilelbl", "cond.  variabile",
                                   {int(gammaX) + 300, int(baseY) - 240, 1740, 255}, Picture1);
    Label* lblradialilbl = label("lblradialilbl", "radiali", {240, int(baseY) + 180, 900, 255}, Picture1);
    Label* lblmassa = label("lblmassa", "massa", {int(mastX) - 1020, int(baseY) - 240, 840, 255}, Picture1);
    Label* lblstilo = resultLabel("lblstilo", {4680, 900, 5040, 360});
    Label* lblradiali = resultLabel("lblradiali", {4680, 1380, 5040, 360});
    Label* lblgamma = resultLabel("lblgamma", {4680, 1860, 5040, 360});
    Label* lbldistanza = resultLabel("lbldistanza", {4680, 2340, 5040, 360});
    Label* lblvariabile = resultLabel("lblvariabile", {4680, 2820, 5040, 360});
    Label* lbletichetta = label("lbletichetta",
                                "IL GAMMA E' COSTITUITO DA UN TUBO DI 12 mm   IL VARIABILE PUO' ESSERE REALIZZATO CON CAVO "
                                "COASSIALE SENZA CALZA INSERITO NEL TUBO PER UNA LUNGHEZZA OPPORTUNA",
                                {4680, 3420, 5040, 900});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {8220, 4500, 1500, 450});
};

REGISTER_WINDOW("frmgpgamma", frmgpgamma)
