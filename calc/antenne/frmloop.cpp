// Small transmitting magnetic loop of metal tube, tuned by a capacitor: from the loop's size, the
// tube, the frequency and the power, its length and area, radiation and copper loss resistance,
// efficiency, inductance and reactance, the tuning and coupling capacitors, Q, bandwidth, the
// voltage across the capacitor and the loop's own distributed capacitance. The formulas are the
// usual small-loop set in imperial units: loop length S in feet, tube diameter d in inches.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/windowmanager.h"

#include <QDate>
#include <QLocale>

namespace {
enum Shape { Circular, Octagonal, Square };
constexpr int captionLeft = 5280;
constexpr int valueLeft = 9180;
constexpr int rowTop = 2160;
constexpr int rowStep = 420;

Twips caption(int row) { return {captionLeft, rowTop + row * rowStep + 45, 3840, 255}; }
Twips value(int row) { return {valueLeft, rowTop + row * rowStep, 1680, 360}; }
} // namespace

class frmloop : public CalcWindow {
public:
    frmloop() : CalcWindow("ANTENNE MAGNETICHE A LOOP DI PICCOLA DIMENSIONE")
    {
        // As much room right of the value boxes (which end at 14160) as left of the fields (720).
        setSizeTwips(15000, 8190);
        setFontStyle(Label1, 12, true);
        setFontStyle(lblfantasma, 9, true);
        setFontStyle(lblarea, 9, true);
        lblarea->setFitting(true);
        lblarea->setWordWrap(false);
        // Sized to its text: the area stands right after it.
        lblfantasma->setWordWrap(false);
        fraforma->setToolTip("scegli la forma");
        lbldiametro->setToolTip("diametro del cerchio o lato del poligono");
        lblsezione->setToolTip("sezione del tubo del loop");
        txtsezione->setToolTip("sezione del tubo del loop");
        lblmhz->setToolTip("frequenza di lavoro prevista");
        lblwatt->setToolTip("massima potenza prevista");
        lblcaptionCT->setToolTip("decurtare la capacità distrubuita");
        lblcaptionCD->setToolTip("da decurtare dal valore precedente");
        lblCD->setToolTip("decurtare dal valore precedente");
        lblcaptionCC->setToolTip("clicca su info condensatore");
        cdmcondensatore->setToolTip("accoppiamento capacitivo");
        cmdstampa->setToolTip("stampa dei dati ottenuti");
        cmdExit->setToolTip("esci");
        setFontStyle(lbldata, 9, true);

        fraforma->show();
        for (QWidget* w : {static_cast<QWidget*>(lblfantasma), static_cast<QWidget*>(lblpiedi),
                           static_cast<QWidget*>(lblpollici), static_cast<QWidget*>(lbldata)})
            w->hide();

        cmdcalcola->onClick([this] { calculate(); });
        cmdinfo->onClick([this] { openWindow("frminfoloop", {std::nullopt, std::nullopt, ShowAs::Modal}); });
        cdmcondensatore->onClick(
            [this] { openWindow("frmhelpcondensatore", {std::nullopt, std::nullopt, ShowAs::Modal}); });
        cmdstampa->onClick([this] { print(); });
    }

private:
    void calculate()
    {
        fraforma->hide();
        lblfantasma->show();
        moveTwips(lblfantasma, 720, 1500);

        // The first selected option, in order.
        Shape shape = Circular;
        QString name;
        for (int i = 0; i < 3; ++i) {
            if (Option1(i)->isChecked()) {
                shape = Shape(i);
                name = Option1(i)->text().toUpper();
                break;
            }
        }
        lblfantasma->setText("ANTENNA LOOP DI FORMA " + name + " di area mq.: ");
        lblfantasma->adjustSize();
        lblpiedi->show();
        lblpollici->show();

        const Real D = readNumber(txtdiametro->text());
        const Real t = readNumber(txtsezione->text());
        const Real F = readNumber(txtmhz->text());
        const Real P = readNumber(txtwatt->text());
        const Real product = P * F * t * D;
        if (product == 0) {
            warn(missingData, txtdiametro);
            return;
        }
        if (product < 0)
            return;

        Real p;
        Real A;
        switch (shape) {
        case Circular:
            lbldiametro->setText("diametro in cm.");
            p = toInteger16(3.14 * D);
            A = 3.1415 * ((D / 200) * (D / 200));
            break;
        case Octagonal:
            lbldiametro->setText("lato in cm.");
            p = 8 * D;
            // A regular octagon of side s: 2 (1 + sqrt 2) s squared.
            A = 2 * (1 + sqrt(2)) * ((D / 100) * (D / 100));
            break;
        case Square:
            lbldiametro->setText("lato in cm.");
            p = 4 * D;
            A = (D / 100) * (D / 100);
            break;
        }

        const QPoint at = positionTwips(lblfantasma);
        moveTwips(lblarea, at.x() + twips(lblfantasma->width()) + 200, at.y());
        lblarea->setText(formatFixed(A, 3));

        lbllunghezza->setText(formatGeneral(p));
        const Real S = p * 0.0328083;
        const Real d = t * 0.03937;
        Label3->setText(formatGeneral(S));
        Label5->setText(formatGeneral(d));

        const Real W = toSingle(300 / F);
        const Real W2 = W * W;
        const Real Rr = 31200 * (A * A) / (W2 * W2);
        lblRR->setText(formatPattern(Rr, "#0.###"));
        const Real RL = (S / d) * (9.96e-4 * sqrt(F));
        lblRL->setText(formatPattern(RL, "#0.###"));
        const Real E = 100 * Rr / (RL + Rr);
        lblE->setText(formatPattern(E, "#,##0.##") + "  %");
        const Real L = (7.353 * log10(96 * S / (3.1415 * d)) - 6.386) * (S * 0.019);
        lblL->setText(formatPattern(L, "##0.###"));
        const Real XL = L * (F * 6.28);
        lblXL->setText(formatPattern(XL, "#,##0.##"));
        const Real CT = 1e6 * 1 / (XL * (F * 6.28));
        lblCT->setText(formatPattern(CT, "#,##0.##"));
        const Real CC = 1e6 * sqrt(RL + Rr) / (XL * (F * 6.28));
        lblCC->setText(formatPattern(CC, "#,##0.##"));
        const Real Q = (XL / (RL + Rr)) / 2;
        lblQ->setText(formatPattern(Q, "##,##0.##"));
        const Real B = 1000 * F * (2 * (RL + Rr) / XL);
        lblDF->setText(formatPattern(B, "##,##0.###"));
        const Real V = sqrt(Q * (XL * P));
        lblVC->setText(formatPattern(V, "##,##0.##"));
        const Real dB = 10 * log10(E / 100);
        lblDB->setText(formatPattern(dB, "#,##0.##") + "  dB");
        const Real CD = S * 0.82;
        lblCD->setText(formatPattern(CD, "#,##0.##"));
    }

    // The page is the window itself with the date line in place of the buttons.
    void print()
    {
        const QString before = lbldata->text();
        lbldata->show();
        lbldata->setText("STAMPA DEL " + QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
        printWithout({cmdcalcola, cmdinfo, cmdExit, cmdstampa});
        lbldata->hide();
        lbldata->setText(before);
    }

    Label* Label1 = label("Label1", " ANTENNE MAGNETICHE A LOOP   parametri   principali ", {720, 240, 9840, 420});
    Frame* fraforma = frame("fraforma", "Forma del loop", {720, 900, 7200, 780});
    OptionGroup& Option1 = options("Option1",
                                   {{0, "Circolare", {240, 330, 1980, 330}},
                                    {1, "Ottagonale", {2520, 330, 1980, 330}},
                                    {2, "Quadrata", {4800, 330, 1980, 330}}},
                                   fraforma);
    Label* lblfantasma = label("lblfantasma", "", {720, 1500, 4200, 255});
    Label* lblarea = label("lblarea", "", {5160, 1500, 1200, 255});

    Frame* fraInserimento = frame("fraInserimento", "Inserimento dati", {720, 2040, 4200, 2340});
    Label* lbldiametro = label("lbldiametro", "diametro o lato in cm.", {180, 390, 2460, 255}, fraInserimento);
    TextBox* txtdiametro = textBox("txtdiametro", {2700, 345, 1320, 315}, fraInserimento);
    Label* lblsezione = label("lblsezione", "sezione in mm", {180, 870, 2460, 255}, fraInserimento);
    TextBox* txtsezione = textBox("txtsezione", {2700, 825, 1320, 315}, fraInserimento);
    Label* lblmhz = label("lblmhz", "MHz", {180, 1350, 2460, 255}, fraInserimento);
    TextBox* txtmhz = textBox("txtmhz", {2700, 1305, 1320, 315}, fraInserimento);
    Label* lblwatt = label("lblwatt", "potenza in Watt", {180, 1830, 2460, 255}, fraInserimento);
    TextBox* txtwatt = textBox("txtwatt", {2700, 1785, 1320, 315}, fraInserimento);

    Button* cmdcalcola = button("cmdcalcola", "&CALCOLA", {720, 4620, 2040, 450});
    Button* cmdinfo = button("cmdinfo", "I N F O", {2880, 4620, 2040, 450});
    Button* cdmcondensatore = button("cdmcondensatore", "Info condensatore", {720, 5220, 2040, 450});
    Button* cmdstampa = printButton("cmdstampa", "Stampa", {2880, 5220, 2040, 450});
    Button* cmdExit = pictureCloseButton("cmdExit", {720, 5820, 720, 450});
    Label* lbldata = label("lbldata", "", {720, 6600, 4200, 300});

    Label* lblcaptionlunghezza = label("lblcaptionlunghezza", "Lunghezza del loop in cm.", caption(0));
    Label* lbllunghezza = resultLabel("lbllunghezza", value(0));
    Label* lblcaptionRR = label("lblcaptionRR", "Resistenza di radiazione in Ohm", caption(1));
    Label* lblRR = resultLabel("lblRR", value(1));
    Label* lblpiedi = label("lblpiedi", "lung. in piedi : ", {11040, rowTop + 45, 1500, 255});
    Label* Label3 = resultLabel("Label3", {12600, rowTop, 1560, 360});
    Label* lblpollici = label("lblpollici", "Sez.in pollici :", {11040, rowTop + rowStep + 45, 1500, 255});
    Label* Label5 = resultLabel("Label5", {12600, rowTop + rowStep, 1560, 360});
    Label* lblcaptionRL = label("lblcaptionRL", "Perdita del conduttore ( rame ) in Ohm", caption(2));
    Label* lblRL = resultLabel("lblRL", value(2));
    Label* lblcaptionL = label("lblcaptionL", "Induttanza del loop in microHenry", caption(3));
    Label* lblL = resultLabel("lblL", value(3));
    Label* lblcaptionXL = label("lblcaptionXL", "Reattanza induttiva in ohm", caption(4));
    Label* lblXL = resultLabel("lblXL", value(4));
    Label* lblcaptionCT = label("lblcaptionCT", "Condensatore di sintonia in pF", caption(5));
    Label* lblCT = resultLabel("lblCT", value(5));
    Label* lblcaptionCD = label("lblcaptionCD", "Capacità distribuita del Loop in pF", caption(6));
    Label* lblCD = resultLabel("lblCD", value(6));
    Label* lblcaptionCC = label("lblcaptionCC", "Condensatore d'accoppiamento pF", caption(7));
    Label* lblCC = resultLabel("lblCC", value(7));
    Label* lblcaptionQ = label("lblcaptionQ", "fattore di merito Q", caption(8));
    Label* lblQ = resultLabel("lblQ", value(8));
    Label* lblcaptionDF = label("lblcaptionDF", "Banda passante in Khz", caption(9));
    Label* lblDF = resultLabel("lblDF", value(9));
    Label* lblcaptionVC = label("lblcaptionVC", "d.d.p.  al condensatore in Volt.", caption(10));
    Label* lblVC = resultLabel("lblVC", value(10));
    Label* lblcaptionE = label("lblcaptionE", "Percentuale di efficienza", caption(11));
    Label* lblE = resultLabel("lblE", value(11));
    Label* lblcaptionDB = label("lblcaptionDB", "Efficienza in dB", caption(12));
    Label* lblDB = resultLabel("lblDB", value(12));
};

REGISTER_WINDOW("frmloop", frmloop)
