// The EH antenna of the older kind: two cylinders fed through the L1/C1 and L2/C2 phasing network
// that matches a fixed antenna resistance of 2368 ohm to 50 ohm coax. From the frequency, the tube
// and the coil length: the cylinders, the network's parts and the coils' turns.

#include "ehdrawing.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/schematic.h"

#include <QPainter>

namespace {
void paintNetwork(QPainter& p)
{
    using namespace schematic;
    eh::cylinders(p);
    eh::coaxUp(p, {600, 3000});
    inductor(p, {700, 3000}, {1500, 3000});              // L 1
    wire(p, {{1500, 3000}, {1800, 3000}});
    capacitor(p, {1800, 3000}, {1800, 3480});            // C 1
    wire(p, {{1800, 3000}, {3060, 3000}, {3060, eh::lowerBottom}});
    inductor(p, {1800, 2900}, {1800, 2100});              // L 2
    wire(p, {{1800, 3000}, {1800, 2900}});
    wire(p, {{1800, 2100}, {1800, 700}, {eh::cylinderLeft, 700}});
    wire(p, {{1200, 2100}, {1800, 2100}});
    capacitor(p, {1200, 2100}, {1200, 2700});            // C 2
    junction(p, {1800, 3000});
    junction(p, {1800, 2100});
}

} // namespace

class frmEH : public CalcWindow {
public:
    frmEH() : CalcWindow(" ANTENNA    E H     versione standard   PROGRAMMA DI CALCOLO TEORICO")
    {
        txtfrequenza->setToolTip("inserisci frequenza");
        txtdiametro->setToolTip("diametro del tubo in cm.");
        Label3->setToolTip("lunghezza presumibile singola bobina");
        txtlbobina->setToolTip("assegna lunghezza alla bobina");
        lblL1->setToolTip("bobina inferiore");
        lblL2->setToolTip("bobina superiore");
        lbll->setToolTip("cilindro inferiore");
        lbll2->setToolTip("cilindro superiore");
        for (Label* l : {lblspireL1, lblspireL2})
            l->setToolTip("a parità d'induttanza le bobine possono essere diversamente realizzate");
        for (Label* l : {Label7, Label8, Label10})
            setFontStyle(l, 8, true);
        Label8->hide();
        Label10->hide();
        cmdcalcola->onClick([this] { calculate(); });
        // The page shows the antenna and its figures, not the buttons.
        cmdstampa->onClick([this] { printWithout({cmdcalcola, cmdesci, cmdstampa}); });
    }

private:
    void calculate()
    {
        const Real f = readNumber(txtfrequenza->text());
        const Real D = readNumber(txtdiametro->text());
        const Real l = 10 * readNumber(txtlbobina->text());
        if (l * D * f <= 0) {
            warn(missingData, txtfrequenza, "  ATTENZIONE");
            return;
        }
        const Real S = 3.14 * D;
        // The network brings the antenna's 2368 ohm down to 50 ohm.
        const Real n = 2368.0 / 50;
        const Real X1 = sqrt(n - 1) * 50;
        const Real X2 = (n * 50) / sqrt(n - 1);
        const Real L1 = X1 / (6.283184 * f);
        const Real L2 = X2 / (6.283184 * f);
        const Real C1 = 159154.97 / (X2 * f);
        const Real C2 = 159154.97 / (X1 * f);
        // 0.2 ohm of loss resistance in the network.
        const Real a = 180 * atan((X1 - X2) / 0.2) / 3.1415;
        lblanticipo->setText("LA CORRENTE E' IN RITARDO SULLA TENSIONE DI GRADI : " + formatFixed(a, 2));
        const Real Z = sqrt((X1 - X2) * (X1 - X2) + 0.2 * 0.2);
        const Real I = sqrt(100 * Z) / Z;
        const QString V1 = formatFixed(X1 * I, 1);
        const QString V2 = formatFixed(X2 * I, 1);
        lbltensione1->setText("APPLICANDO 100 WATT LA TENSIONE SULLE BOBINE E'  " + V1 + " Volt, IN OPPOSIZIONE AI " +
                              V2 + " Volt SUI COND.");
        lblimpedenza1->setText("IMPEDENZA TOTALE DELLA RETE  L1/C1:  " + formatFixed(Z, 2) + " Ohm ");
        lblc1->setText("IL CONDENSATORE  C 1 HA UNA CAPACITA' DI " + formatFixed(C1, 1) + " pF");
        lblc2->setText("IL CONDENSATORE  C 2 HA UNA CAPACITA' DI " + formatFixed(C2, 1) + " pF");
        lblhl1->setText("LA BOBINA  L 1  HA UN' INDUTTANZA DI " + formatFixed(L1, 1) + " uH");
        lblhl2->setText("LA BOBINA  L 2  HA UN' INDUTTANZA DI " + formatFixed(L2, 1) + " uH");
        lbldiametro->setText("IL DIAMETRO DEL TUBO E' " + formatGeneral(D) + " cm.");
        lbllunghezza->setText("LA LUNGHEZZA DI OGNI CILINDRO E' " + formatGeneral(S) + " cm.");
        lbldistanza->setText("LA DISTANZA DEI DUE CILINDRI E' " + formatGeneral(D) + " cm.");
        lbll->setText(formatGeneral(S));
        lbll2->setText(formatGeneral(S));
        lbld->setText(formatGeneral(D));
        lbldd->setText(formatGeneral(D));
        lblxc1->setText("REATTANZA CAPACITIVA. di C1: " + formatFixed(X2, 2));
        lblxl1->setText("REATTANZA INDUTTIVA. di L1: " + formatFixed(X1, 2));
        lblcorrente->setText("APPLICANDO 100 WATT LA CORRENTE E' = " + formatFixed(I, 2) + " Amp.");

        // The coils are wound on the tube itself.
        const Real Dmm = 10 * D;
        const QString N1 = formatPattern(sqrt((0.45 + l / Dmm) * (1010 * L1) / Dmm), "#0.#");
        const Single N2 = roundPattern(toSingle(sqrt((0.45 + l / Dmm) * (1010 * L2) / Dmm)), "#0.#");
        const QString coil = " SPIRE SU UNA LUNGHEZZA DI mm. " + formatGeneral(l) + " E UN DIAMETRO DI mm " +
                             formatGeneral(Dmm);
        lblspireL1->setText("LA BOBINA L 1 E' COMPOSTA DA " + N1 + coil);
        lblspireL2->setText("LA BOBINA L 2 E' COMPOSTA DA " + formatGeneral(N2) + coil);
        Label8->show();
        Label10->show();
    }

    Label* Label1 = label("Label1", "FREQUENZA in MHz", {240, 300, 2760, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {3060, 255, 1200, 315});
    Label* Label2 = label("Label2", "DIAMETRO TUBO in cm", {240, 780, 2760, 255});
    TextBox* txtdiametro = textBox("txtdiametro", {3060, 735, 1200, 315});
    Label* Label3 = label("Label3", "LUNGHEZZA BOBINA in cm", {240, 1260, 2760, 255});
    TextBox* txtlbobina = textBox("txtlbobina", {3060, 1215, 1200, 315});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {4920, 6780, 2040, 450});
    Button* cmdstampa = printButton("cmdstampa", "S T A M P A", {7140, 6780, 2040, 450});
    Button* cmdesci = pictureCloseButton("cmdesci", {9360, 6780, 720, 450});

    Drawing* Picture1 = drawing("Picture1", {240, 1860, eh::drawingWidth, eh::drawingHeight},
                                paintNetwork);
    Label* lblcoax = label("lblcoax", "coax", {720, 3300, 600, 255}, Picture1);
    Label* lblL1 = label("lblL1", "L 1", {900, 2700, 600, 255}, Picture1);
    Label* lblL2 = label("lblL2", "L 2", {1920, 2400, 600, 255}, Picture1);
    Label* lblC1 = label("lblC1", "C 1", {2040, 3180, 600, 255}, Picture1);
    Label* lblC2 = label("lblC2", "C 2", {480, 2280, 600, 255}, Picture1);
    Label* lblcilindro = label("lblcilindro", "cilindro superiore", {360, 300, 2160, 255}, Picture1);
    Label* lbll = valueLabel("lbll", eh::lowerLength, Picture1);
    Label* lbll2 = valueLabel("lbll2", eh::upperLength, Picture1);
    Label* lbld = valueLabel("lbld", {int(eh::cylinderLeft), int(eh::lowerBottom) + 240, 600, 255}, Picture1);
    Label* lbldd = valueLabel("lbldd", eh::spacing, Picture1);

    Label* lbldiametro = resultLabel("lbldiametro", {4920, 240, 8400, 330});
    Label* lbllunghezza = resultLabel("lbllunghezza", {4920, 630, 8400, 330});
    Label* lbldistanza = resultLabel("lbldistanza", {4920, 1020, 8400, 330});
    Label* lblc1 = resultLabel("lblc1", {4920, 1410, 8400, 330});
    Label* lblc2 = resultLabel("lblc2", {4920, 1800, 8400, 330});
    Label* lblhl1 = resultLabel("lblhl1", {4920, 2190, 8400, 330});
    Label* lblhl2 = resultLabel("lblhl2", {4920, 2580, 8400, 330});
    Label* lblimpedenza1 = resultLabel("lblimpedenza1", {4920, 2970, 8400, 330});
    Label* lblanticipo = resultLabel("lblanticipo", {4920, 3360, 8400, 330});
    Label* lblxc1 = resultLabel("lblxc1", {4920, 3750, 8400, 330});
    Label* lblxl1 = resultLabel("lblxl1", {4920, 4140, 8400, 330});
    Label* lbltensione1 = resultLabel("lbltensione1", {4920, 4530, 8400, 330});
    Label* lblcorrente = resultLabel("lblcorrente", {4920, 4920, 8400, 330});
    Label* lblspireL1 = resultLabel("lblspireL1", {4920, 5310, 8400, 330});
    Label* lblspireL2 = resultLabel("lblspireL2", {4920, 5700, 8400, 330});

    Label* Label7 = label("Label7",
                          "LE RISULTANZE SONO  DA CONSIDERARSI TEORICHE E SOGGETTE A VARIAZIONI IN FASE DI "
                          "REALIZZAZIONE PRATICA",
                          {4920, 6120, 8400, 480});
    Label* Label8 = label("Label8",
                          "LE RETI  L 1/C 1 e L2/C2  NON POSSONO ESSERE RISONANTI ALTRIMENTI LE REATTANZE UGUALI SI "
                          "ANNULLEREBBERO  E  IMPEDENZA E  SFASAMENTO SAREBBERO =   ZERO ",
                          {240, 5760, 4200, 960});
    Label* Label10 = label("Label10", "SI SUPPONE UNA RESISTENZA DI PERDITA DI 0.2 OHM", {240, 6840, 4200, 480});
};

REGISTER_WINDOW("frmEH", frmEH)
