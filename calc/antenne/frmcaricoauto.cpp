// A short vertical fed from a 50 ohm line through two coils at its base: L2 loads the radiator to
// resonance, L1 below it matches the low radiation resistance to the line. The turns of both.

#include "antennadrawing.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/schematic.h"

#include <QPainter>

namespace {
void paintCoils(QPainter& p)
{
    using namespace schematic;
    begin(p);
    const double x = 1800;
    wire(p, {{x, 240}, {x, 1560}});
    antenna::insulator(p, {x, 1620});
    inductor(p, {x, 1680}, {x, 2460});
    inductor(p, {x, 2700}, {x, 3480});
    wire(p, {{x, 2460}, {x, 2700}});
    wire(p, {{x, 3480}, {x, 3720}});
    antenna::ground(p, {x, 3720});
    // The line joins where the two coils meet.
    junction(p, {x, 2580});
    wire(p, {{x, 2580}, {360, 2580}});
    terminal(p, {300, 2580});
}
} // namespace

class frmcaricoauto : public CalcWindow {
public:
    frmcaricoauto() : CalcWindow("BOBINA DI CARICO CON ADATTAMENTO DI IMPEDENZA ALLA BASE")
    {
        Label1->setToolTip("per frequenze H F");
        Label2->setToolTip("deve essere inferiore ad 1/4 lambda");
        Label4->setToolTip("diametro del supporto bobina");
        Label5->setToolTip("lunghezza della bobina di adattamento impedenza");
        Label6->setToolTip("lunghezza della bobina di carico induttivo");
        cmdesci->setToolTip("torna alla maschera principale");
        setFontStyle(lblnotaspire, 8, true);
        setForeColor(lblnotaspire, QColor(0x80, 0x00, 0x00));
        lblnotaspire->hide();

        cmdcalcola->onClick([this] { calcola(); });
        cmdavvertenza->onClick([this] { openWindow("frmavvertenza", {{}, {}, ShowAs::Modal}); });
    }

private:
    // No test of the inputs: an empty frequency or coil diameter stops the calculation at its
    // division, an empty antenna at its logarithm.
    void calcola()
    {
        const Real F = readNumber(txtf->text());
        const Real Dc = readNumber(txtdiambobina->text());
        const Real H = readNumber(txtlungantenna->text());
        const Real a = readNumber(txtdiamant->text()) / 2000; // radius in metres
        const Real l1 = readNumber(txtlungL1->text());
        const Real l2 = readNumber(txtlungL2->text());
        const Real L1 = 50 / (6.28 * F); // 50 ohm at F, microhenry
        if (H >= 72 / F) {
            warn("RADIATORE TROPPO LUNGO", txtlungantenna, noticeTitle);
            return;
        }
        // The single-layer coil with its dimensions in millimetres.
        Real N1 = sqrt((0.45 + l1 / Dc) * (1010 * L1) / Dc);
        N1 = roundPattern(N1, "#,##0.#");
        lblspireL1->setText("LA BOBINA L 1 E' FORMATA DA :   " + formatGeneral(N1) + " SPIRE IN ARIA");
        const Real G = F * (H * 1.2);
        const Real Z = (log(2 * H / a) - 1) * 60;
        const Real theta = 3.14159 * G / 180;
        const Real X = Z / tan(theta);
        const Real L2 = X / (6.283184 * F);
        const Real N2 = sqrt((0.45 + l2 / Dc) * (1010 * L2) / Dc);
        lblspire2->setText("LA BOBINA L2  E' FORMATA DA : " + formatPattern(N2, "#,##0.#") + " SPIRE IN ARIA");
        lblnotaspire->show();
    }

    Label* Label1 = label("Label1", "FREQUENZA IN MHz :", {120, 165, 3600, 255});
    TextBox* txtf = textBox("txtf", {3840, 120, 1200, 315});
    Label* Label2 = label("Label2", "LUNGHEZZA ANTENNA in mt. :", {120, 585, 3600, 255});
    TextBox* txtlungantenna = textBox("txtlungantenna", {3840, 540, 1200, 315});
    Label* Label3 = label("Label3", "DIAMETRO MEDIO ANTENNA in mm. :", {120, 1005, 3600, 255});
    TextBox* txtdiamant = textBox("txtdiamant", {3840, 960, 1200, 315});
    Label* Label4 = label("Label4", "DIAMETRO INTERNO BOBINA in mm.", {120, 1425, 3600, 255});
    TextBox* txtdiambobina = textBox("txtdiambobina", {3840, 1380, 1200, 315});
    Label* Label5 = label("Label5", "LUNGHEZZA TRATTO L1 in mm.", {120, 1845, 3600, 255});
    TextBox* txtlungL1 = textBox("txtlungL1", {3840, 1800, 1200, 315});
    Label* Label6 = label("Label6", "LUNGHEZZA TRATTO L2 in mm.", {120, 2265, 3600, 255});
    TextBox* txtlungL2 = textBox("txtlungL2", {3840, 2220, 1200, 315});
    Label* lblspireL1 = resultLabel("lblspireL1", {120, 2760, 4920, 315});
    Label* lblspire2 = resultLabel("lblspire2", {120, 3180, 4920, 315});
    Label* lblnotaspire = label("lblnotaspire",
                                "IL NUMERO DELLE SPIRE E' SOGGETTO A VARIAZIONI IN RELAZIONE ALLA NATURA DEL SUPPORTO "
                                "DELLA BOBINA ED ALLA COSTRUZIONE DELLA STESSA",
                                {120, 3600, 4920, 600});
    Drawing* Picture1 = drawing("Picture1", {5280, 120, 3000, 4440}, paintCoils);
    Label* Label7 = label("Label7", "Antenna", {1980, 480, 960, 255}, Picture1);
    Label* Label8 = label("Label8", "L 2", {2040, 1860, 480, 255}, Picture1);
    Label* Label9 = label("Label9", "bobina di carico", {60, 1740, 1680, 255}, Picture1);
    Label* Label10 = label("Label10", "L 1", {2040, 2940, 480, 255}, Picture1);
    Label* Label11 = label("Label11", "bobina di adattam .", {60, 3180, 1680, 255}, Picture1);
    Label* Label12 = label("Label12", "linea 50 ohm", {300, 2670, 1440, 255}, Picture1);
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {120, 4380, 1560, 435});
    Button* cmdavvertenza = button("cmdavvertenza", "Avvertenza", {1800, 4380, 1560, 435});
    Button* cmdesci = pictureCloseButton("cmdesci", {4320, 4380, 720, 435});
};

REGISTER_WINDOW("frmcaricoauto", frmcaricoauto)
