// A two-band antenna whose trap is a linear element beside the wire, tuned by a coaxial
// capacitor: the two sections of the arm, the length of the element and the capacitor.

#include "antennadrawing.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/schematic.h"

#include <QPainter>

namespace {
void paintLinearTrap(QPainter& p)
{
    using namespace schematic;
    begin(p);
    const QPointF feed(600, 900);
    terminal(p, feed);
    antenna::coaxDown(p, feed + QPointF(0, 55), 420);
    // The wire, broken by an insulator inside the trap, bridged by the linear element and its
    // coaxial capacitor above it.
    wire(p, {feed + QPointF(60, 0), {4260, 900}});
    antenna::insulator(p, {4320, 900});
    wire(p, {{4380, 900}, {7200, 900}});
    antenna::insulator(p, {7260, 900});
    wire(p, {{3600, 900}, {3600, 480}, {4740, 480}});
    capacitor(p, {4740, 480}, {5100, 480});
    wire(p, {{5100, 480}, {5100, 900}});
    junction(p, {3600, 900});
    junction(p, {5100, 900});
    antenna::dimension(p, {3420, 500}, {3420, 880});
}
} // namespace

class frmtrappolalineare : public CalcWindow {
public:
    frmtrappolalineare() : CalcWindow("ANTENNA CON TRAPPOLA AD ELEMENTI LINEARI")
    {
        cmdesci->setToolTip("torna alla maschera principale");
        for (Label* l : {lblavviso, lbldistanza})
            setFontStyle(l, 8.5, true);
        setForeColor(lblavviso, QColor(0x80, 0x00, 0x00));
        lbls->setText("5 cm.");
        for (Label* l : {lbla, lblb, lblll, lbls, lbldistanza})
            l->hide();

        txtf1->onChange([this] { hideResults(); });
        txtf2->onChange([this] { hideResults(); });
        cmdcalcola->onClick([this] { calcola(); });
        cmdavviso->onClick([this] { openWindow("frmavvertenza", {{}, {}, ShowAs::Modal}); });
    }

private:
    // The spacing and the note, once shown, stay.
    void hideResults()
    {
        for (Label* l : {lbllambda1, lbllambda2, lblc, lbla, lbll, lblll, lblb})
            l->hide();
    }

    void calcola()
    {
        const Real F1 = readNumber(txtf1->text());
        const Real F2 = readNumber(txtf2->text());
        if (F1 * F2 <= 0) {
            warn(missingData, txtf1);
            return;
        }
        if (F1 < F2 + F2 / 5) {
            warn("FREQUENZE TROPPO VICINE O ERRATE", txtf1);
            return;
        }
        // Each value is kept as shown and read back from there.
        const QString W1 = formatFixed(300 / F1, 2);
        const QString A = formatFixed(72 / F1, 2);
        const QString B = formatFixed(0.83 * (72 / F2) - readLocaleNumber(A), 2);
        // Just above the 1.2 ratio the outer section comes out nothing or less: no antenna.
        if (readLocaleNumber(B) <= 0) {
            warn("FREQUENZE TROPPO VICINE O ERRATE", txtf1);
            return;
        }
        const QString T = formatFixed(readLocaleNumber(W1) / 0.28, 1); // the element, cm
        const Real C = roundFixed(readLocaleNumber(W1) / 0.2, 0);     // the coaxial capacitor, pF
        lbllambda1->setText("IL PRIMO TRATTO E' LUNGO CIRCA mt.  " + A);
        lbllambda2->setText("IL SECONDO TRATTO E' LUNGO CIRCA mt.  " + B);
        lbll->setText("LA TRAPPOLA E'  LUNGA CIRCA cm.  " + T);
        lblll->setText(T + " cm.");
        lblc->setText("LA CAPACITA'  COASSIALE E' CIRCA pF " + formatGeneral(C));
        lbla->setText(A + " mt.");
        lblb->setText(B + " mt.");
        for (Label* l : {lbla, lblb, lbllambda1, lbllambda2, lbll, lblll, lblc, lbls, lbldistanza})
            l->show();
    }

    Label* Label1 = label("Label1",
                          "IL PROCEDIMENTO PUO' ESSERE APPLICATO TANTO AD UN RADIATORE VERTICALE CHE AD UN DIPOLO DI "
                          "CUI,  PER PRATICITA',   VIENE RAPPRESENTATO SOLO UN BRACCIO;  L' ALTRO SI INTENDE IDENTICO",
                          {120, 120, 7920, 630});
    Drawing* Picture1 = drawing("Picture1", {120, 810, 7920, 1500}, paintLinearTrap);
    Label* Label2 = label("Label2", "punto di alimentazione radiatore", {120, 480, 3000, 255}, Picture1);
    Label* Label3 = label("Label3", "coax", {780, 1140, 600, 255}, Picture1);
    Label* lbla = valueLabel("lbla", {1500, 1020, 1800, 255}, Picture1);
    Label* lblb = valueLabel("lblb", {5400, 1020, 1800, 255}, Picture1);
    Label* lblll = valueLabel("lblll", {3720, 120, 1800, 255}, Picture1);
    Label* lbls = valueLabel("lbls", {2520, 570, 840, 255}, Picture1);
    Label* Label4 = label("Label4", "FREQUENZA  PIU'  ALTA in MHz", {120, 2475, 3240, 255});
    TextBox* txtf1 = textBox("txtf1", {3480, 2430, 1260, 315});
    Label* Label5 = label("Label5", "FREQUENZA PIU'  BASSA IN MHz", {120, 2895, 3240, 255});
    TextBox* txtf2 = textBox("txtf2", {3480, 2850, 1260, 315});
    Label* lbllambda1 = resultLabel("lbllambda1", {120, 3330, 5400, 315});
    Label* lbllambda2 = resultLabel("lbllambda2", {120, 3720, 5400, 315});
    Label* lbll = resultLabel("lbll", {120, 4110, 5400, 315});
    Label* lblc = resultLabel("lblc", {120, 4500, 5400, 315});
    Label* lbldistanza = label("lbldistanza",
                               "LA DISTANZA DAL RADIATORE E'  50 mm.   -  LA SEZIONE DELL' ELEMENTO LINEARE E' 2-3 mm-  "
                               "IL CONDENSATORE  DI TIPO COASSIALE DOVE DEVE POTER SCORRERE PER LA TARATURA",
                               {120, 4920, 7920, 480});
    Label* lblavviso = label("lblavviso", "LE RISULTANZE SONO DA INTENDERSI INDICATIVE", {120, 5490, 7920, 255});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {120, 5910, 1560, 435});
    Button* cmdavviso = button("cmdavviso", "AVVISO", {1800, 5910, 1560, 435});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {6480, 5910, 1560, 435});
};

REGISTER_WINDOW("frmtrappolalineare", frmtrappolalineare)
