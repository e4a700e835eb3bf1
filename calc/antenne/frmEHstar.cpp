// The EH antenna of the STAR kind: two cylinders of equal length, a tuning coil that resonates
// their capacitance, a phasing coil between them and a source coil that feeds it. From the
// frequency and the sizes in millimetres: the cylinders, their capacitance and reactance, the
// bandwidth, the tuning coil with its wire and loss, the phasing coil and the efficiency.

#include "ehdrawing.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/schematic.h"
#include "common/texts.h"

#include <QPainter>

#include <array>

namespace {
void paintNetwork(QPainter& p)
{
    using namespace schematic;
    eh::cylinders(p);
    eh::coaxUp(p, {900, 3300});
    wire(p, {{900, 3300}, {1200, 3300}});
    inductor(p, {1200, 3300}, {1200, 2700});   // source coil
    inductor(p, {1800, 3300}, {1800, 2600});   // tuning coil
    wire(p, {{1800, 3300}, {3060, 3300}, {3060, eh::lowerBottom}});
    wire(p, {{1800, 2600}, {1800, 2300}});
    inductor(p, {1800, 2300}, {1800, 1500});   // phasing coil
    wire(p, {{1800, 1500}, {1800, 700}, {eh::cylinderLeft, 700}});
}

Twips row(int i) { return {180, 300 + i * 390, 6240, 330}; }
} // namespace

class frmEHstar : public CalcWindow {
public:
    frmEHstar() : CalcWindow(" ANTENNA    E H     versione STAR     PROGRAMMA DI CALCOLO TEORICO")
    {
        txtfrequenza->setToolTip("inserisci frequenza");
        txtdiametro->setToolTip("determina la larghezza di banda");
        txtratio->setToolTip("normalmente da 5 a 12");
        txtsezfilo->setToolTip(" 2 - 3  mm");
        txtspaziatura->setToolTip("MISURATO DA CRESTA A CRESTA");
        txtdiametrobobina->setToolTip("può differire dal diametro dei cilindri");
        for (Label* l : {lblfantasma, Label10, Label11, Label5})
            setFontStyle(l, 8, true);
        lblphasing->setAlignment(Qt::AlignRight | Qt::AlignTop);
        for (QWidget* w : frames())
            w->hide();
        Label5->hide();
        Label11->hide();
        moveTwips(lblfantasma, 360, 4080);
        // Room for the result frames that the first calculation uncovers.
        setSizeTwips(14100, 9300);
        cmdcalcola->onClick([this] { calculate(); });
        // The page shows the antenna and its figures, not the buttons.
        cmdstampa->onClick([this] { printWithout({cmdcalcola, cmdesci, cmdstampa}); });
        cmdawg->onClick([this] { openWindow("frmawg", {Placement{180, 180}, Placement{4100, 2800}, ShowAs::Modeless}); });
    }

private:
    std::array<QWidget*, 5> frames() const { return {Frame1, Frame2, Frame3, Frame4, Frame5}; }

    void calculate()
    {
        lblfantasma->hide();
        for (QWidget* w : frames())
            w->show();

        const Real f = readNumber(txtfrequenza->text());
        Real Dm = readNumber(txtdiametro->text());
        const Real k = readNumber(txtratio->text());
        const Real wm = readNumber(txtsezfilo->text());
        const Real pm = readNumber(txtspaziatura->text());
        const Real cm = readNumber(txtdiametrobobina->text());
        // The coil formulas work in inches.
        const Real Di = Dm / 25.4;
        const Real wi = wm / 25.4;
        const Real pi = pm / 25.4;
        const Real ci = cm / 25.4;
        if (cm * (pm * (wm * (k * (Di * f)))) <= 0) {
            warn(missingData, txtfrequenza, "  ATTENZIONE");
            return;
        }

        const Real C = Di * 2.06 + Di * (k * 0.546);
        const Real Xc = 1 / (1e-6 * (C * (f * 6.28)));
        // 120 ohm of radiation resistance.
        const Real MHz = 1e6 * f;
        const Real B = ((MHz * MHz) * (6.28 * (1e-12 * (C * 120)))) / 1000;
        const Real Q = (1000 * f) / B;
        const Real Rr = (B * Xc) / (1000 * f);
        const Real Li = k * Di;
        const Real Lc = 2.54 * Li;
        const Real Cw = Li * (0.614 / log10(Di / wi));
        const Real Ct = C + Cw + C / 2;
        const Real w = 1e6 * (f * 6.28);
        const Real Lt = 1e6 * 1 / ((1e-12 * Ct) * (w * w));
        // The single-layer coil formula solved for the turns, the coil being N turns of pitch pi long.
        const Real N = (sqrt(Lt * (4.5 * (ci * ci * ci)) + (10 * Lt * pi) * (10 * Lt * pi)) + 10 * Lt * pi) /
                       ((ci * ci) / 2);
        const QString coilLength = formatFixed(pm * N, 1);
        const Real W = (N * (3.14159 * cm)) / 1000;
        const Real RL = (W * ((sqrt(1e6 * f) * 0.0000996) / wi)) / 30.48;
        const Real E = (100 * Rr) / (RL + Rr);
        const QString efficiency = formatFixed(E, 2);
        const QString dB = formatFixed(10 * log10(E / 100), 3);
        const Real Kw = 500.38 / f;
        const QString phasingWire = formatFixed(Kw, 1);
        const Real Nt = roundFixed(Kw / (Dm * 0.314), 1);
        const QString diameter = formatFixed(Dm, 1);
        Dm = readLocaleNumber(diameter);
        const QString length = formatFixed(Lc, 1);

        lbll->setText(length);
        lbll2->setText(length);
        lbld->setText(formatGeneral(Dm / 10));
        lbldd->setText(formatGeneral(Dm / 10) + " cm");
        lbllunghezza->setText("LA LUNGHEZZA DI OGNI CILINDRO E' " + length + " cm.");
        lbldistanza->setText("LA DISTANZA TRA I CILINDRI E' UGUALE AL DIAMETRO");
        lblxc->setText("LA REATTANZA CAPACITIVA DEI CILINDRI E'  " + formatFixed(Xc, 1) + " Ohms");
        lblc->setText("LA CAPACITA' TRA I CILINDRI E'  " + formatFixed(C, 1) + " pF");
        lblctot->setText("LA CAPACITA' TOTALE E'  " + formatFixed(Ct, 1) + " pF");
        lbllarghbanda->setText("BANDWIDTH  +/- 3 dB " + formatFixed(B, 1) + " KHz" + " con un Q = " + formatFixed(Q, 1));
        lbluHtuning->setText("L'INDUTTANZA DELLA TUNING COIL E'  " + formatFixed(Lt, 1) + " " + microSign + "H");
        lblspiretuning->setText("LA TUNING COIL E' FORMATA DA  " + formatFixed(N, 1) + " SPIRE");
        lbllungbobina->setText("LA TUNING COIL E' LUNGA " + coilLength + " mm");
        lbllungfilo->setText("OCCORRONO " + formatFixed(W, -1) + " mt DI FILO");
        lblresperdita->setText("LA RESISTENZA DI PERDITA E' " + formatFixed(RL, 2) + "  Ohms");
        lblphasingcoil->setText("OCCORRONO " + phasingWire + " cm DI FILO PER " + formatGeneral(Nt) + " SPIRE SERRATE");
        lblefficienza->setText("IL RENDIMENTO E' CIRCA DEL " + efficiency + "  % PARI A " + dB + " dB");
        Label5->show();
        Label11->show();
    }

    Label* Label1 = label("Label1", "frequenza in MHz", {360, 300, 3600, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {4080, 255, 1200, 315});
    Label* Label2 = label("Label2", "diametro dei cilindri in mm", {360, 780, 3600, 255});
    TextBox* txtdiametro = textBox("txtdiametro", {4080, 735, 1200, 315});
    Label* Label3 = label("Label3", "rapporto lunghezza diametro", {360, 1260, 3600, 255});
    TextBox* txtratio = textBox("txtratio", {4080, 1215, 1200, 315});
    Label* Label4 = label("Label4", "diametro filo tuning in mm", {360, 1740, 3600, 255});
    TextBox* txtsezfilo = textBox("txtsezfilo", {4080, 1695, 1200, 315});
    Label* Label6 = label("Label6", "passo delle spire tuning coil in mm.", {360, 2220, 3600, 255});
    TextBox* txtspaziatura = textBox("txtspaziatura", {4080, 2175, 1200, 315});
    Label* Label7 = label("Label7", "diametro della tuning c. in mm", {360, 2700, 3600, 255});
    TextBox* txtdiametrobobina = textBox("txtdiametrobobina", {4080, 2655, 1200, 315});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {10560, 360, 2640, 450});
    Button* cmdstampa = printButton("cmdstampa", "S T A M P A", {10560, 960, 2640, 450});
    Button* cmdawg = button("cmdawg", "Conversioni AWG", {10560, 1560, 2640, 450});
    Button* cmdesci = pictureCloseButton("cmdesci", {10560, 2160, 720, 450});
    Label* Label10 = label("Label10",
                           "IL PASSO DELLE SPIRE NON PUO' ESSERE INFERIORE  AL  DIAMETRO  DEL  FILO  E COINCIDE  QUANDO  "
                           "SONO  SERRATE",
                           {360, 3180, 4920, 720});

    Drawing* Picture1 = drawing("Picture1", {5520, 240, eh::drawingWidth, eh::drawingHeight},
                                paintNetwork);
    Label* lblcoax = label("lblcoax", "coax", {240, 3300, 600, 255}, Picture1);
    Label* lblsource = label("lblsource", "source coil", {60, 2400, 1080, 255}, Picture1);
    Label* lbltuning = label("lbltuning", "tuning coil", {1980, 2700, 1080, 255}, Picture1);
    // Left of its coil: on the right the coil's turns and the lower cylinder leave no room.
    Label* lblphasing = label("lblphasing", "phasing coil", {300, 1740, 1380, 255}, Picture1);
    Label* lblcilindro = label("lblcilindro", "cilindro superiore", {240, 300, 1500, 255}, Picture1);
    Label* lbll = valueLabel("lbll", eh::lowerLength, Picture1);
    Label* lbll2 = valueLabel("lbll2", eh::upperLength, Picture1);
    // Right of the wire that comes up under the cylinder, leaving the coil's name its room.
    Label* lbld = valueLabel("lbld", {3120, int(eh::lowerBottom) + 240, 600, 255}, Picture1);
    Label* lbldd = valueLabel("lbldd", eh::spacing, Picture1);

    Label* lblfantasma = label("lblfantasma",
                               "LE DIMENSIONI DEVONO ESSERE INSERITE IN MILLIMETRI - USARE IL PUNTO PER I DECIMALI",
                               {360, 4080, 12840, 255});
    Frame* Frame1 = frame("Frame1", "PARAMETRI CILINDRI", {360, 4080, 6600, 2280});
    Label* lbllunghezza = resultLabel("lbllunghezza", row(0), Frame1);
    Label* lbldistanza = resultLabel("lbldistanza", row(1), Frame1);
    Label* lblxc = resultLabel("lblxc", row(2), Frame1);
    Label* lblc = resultLabel("lblc", row(3), Frame1);
    Label* lblctot = resultLabel("lblctot", row(4), Frame1);
    Frame* Frame2 = frame("Frame2", "PARAMETRI TUNING COIL  -  SINTONIA ", {7080, 4080, 6600, 2280});
    Label* lbluHtuning = resultLabel("lbluHtuning", row(0), Frame2);
    Label* lblspiretuning = resultLabel("lblspiretuning", row(1), Frame2);
    Label* lbllungbobina = resultLabel("lbllungbobina", row(2), Frame2);
    Label* lbllungfilo = resultLabel("lbllungfilo", row(3), Frame2);
    Label* lblresperdita = resultLabel("lblresperdita", row(4), Frame2);
    Frame* Frame3 = frame("Frame3", "PARAMETRI PHASING COIL  -  DISACCOPPIAMENTO ", {360, 6480, 6600, 780});
    Label* lblphasingcoil = resultLabel("lblphasingcoil", row(0), Frame3);
    Frame* Frame4 = frame("Frame4", "PARAMETRI GENERALI", {7080, 6480, 6600, 1170});
    Label* lbllarghbanda = resultLabel("lbllarghbanda", row(0), Frame4);
    Label* lblefficienza = resultLabel("lblefficienza", row(1), Frame4);
    Frame* Frame5 = frame("Frame5", "PARAMETRI SOURCE COIL  -  ALIMENTAZIONE ", {360, 7380, 6600, 1260});
    Label* Label5 = label("Label5",
                          "L'induttanza della bobina dipende in gran parte  dalle  capacità parassite della rete, "
                          "partendo da ca. 5 spire poste a 1/2 diametro di distanza dalla t.coil individuare "
                          "sperimentalmente l'esatto numero",
                          {180, 300, 6240, 840}, Frame5);
    Label* Label11 = label("Label11",
                           "A COSTRUZIONE AVVENUTA VERIFICARE CHE LA LUNGHEZZA DELLA TUNING COIL CORRISPONDA .     IN "
                           "OGNI CASO LE RISULTANZE SONO  DA CONSIDERARSI TEORICHE E SOGGETTE A VARIAZIONI IN SEDE DI "
                           "TARATURA",
                           {7080, 7770, 6600, 870});
};

REGISTER_WINDOW("frmEHstar", frmEHstar)
