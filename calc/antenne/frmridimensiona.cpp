// Rescaling an antenna that resonates on the wrong frequency: the length it should have and how
// many centimetres to add or cut. A half-wave dipole is worked out from the frequencies alone; a
// loaded dipole or vertical scales its present radiator.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

class frmridimensiona : public CalcWindow {
public:
    frmridimensiona() : CalcWindow("RIDIMENSIONAMENTO ANTENNA")
    {
        setFontStyle(Label4, 8.5, true);
        for (Label* caption : {Label1, Label3, Label2})
            setFontStyle(caption, 9, true);
        setFontStyle(lblnewlunghezza, 9, true);
        setFontStyle(lblridimensiona, 9, true);
        Label2->hide();
        txtoldlunghezza->hide();
        Option1.onClick([this](int i) { typeChosen(i); });
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    enum Type { HalfWave = 0, LoadedDipole = 1, LoadedVertical = 2 };

    void typeChosen(int i)
    {
        // The half-wave dipole needs no present length: it follows from the measured frequency.
        Label2->setVisible(i != HalfWave);
        txtoldlunghezza->setVisible(i != HalfWave);
        lblnewlunghezza->setText(QString());
        lblridimensiona->setText(QString());
    }

    void calcola()
    {
        Real Lo = readNumber(txtoldlunghezza->text());
        const Real fo = readNumber(txtoldf->text());
        const Real fn = readNumber(txtnewf->text());
        if (fn * fo == 0) {
            warn(missingData, txtoldf);
            return;
        }
        if (fn * fo < 0)
            return;
        const int type = Option1.selected();
        // A loaded antenna is scaled from its present length: without one there is nothing to scale.
        if (type != HalfWave && Lo <= 0) {
            warn(missingData, txtoldlunghezza);
            return;
        }
        QString N;
        switch (type) {
        case HalfWave:
            N = formatPattern(142 / fn, "#0.##");
            Lo = readLocaleNumber(formatPattern(142 / fo, "#0.##"));
            break;
        case LoadedDipole:
            if (Lo > 144 / fn) {
                warn("PIU' LUNGA 1/2 LAMBDA", txtoldlunghezza);
                return;
            }
            N = formatPattern(Lo * (fo / fn), "#0.##");
            break;
        case LoadedVertical:
            if (Lo > 72 / fn) {
                warn("PIU' LUNGA 1/4 LAMBDA", txtoldlunghezza);
                return;
            }
            N = formatPattern((Lo * fo) / fn, "#0.##");
            break;
        default:
            return;
        }
        lblnewlunghezza->setText(" LA DIMENSIONE DEL RADIATORE DOVREBBE ESSERE DI mt. : " + N);
        Single delta = toSingle(100 * (readLocaleNumber(N) - Lo));     // centimetres
        delta = toSingle(roundPattern(delta, "##0.#"));
        if (delta > 0)
            lblridimensiona->setText(" OCCORRE ALLUNGARE di cm. : " + formatGeneral(Single(abs(delta))));
        else if (delta == 0)
            lblridimensiona->setText(" LA DIMENSIONE E' GIA' CORRETTA ");
        else
            lblridimensiona->setText(" OCCORRE ACCORCIARE di cm. : " + formatGeneral(Single(abs(delta))));
    }

    Label* Label4 = label("Label4",
                          "UNA VOLTA REALIZZATA UN'ANTENNA (DIPOLO O VERTICALE) PUO' CAPITARE CHE RISUONI SU UNA "
                          "FREQUENZA DIVERSA DA QUELLA VOLUTA: DALLE DUE FREQUENZE E DALLA LUNGHEZZA DELL'ANTENNA "
                          "SI CALCOLA DI QUANTO VA MODIFICATA.",
                          {240, 180, 7800, 720});
    // The antenna types come first in the focus order: the first one is chosen as the window opens.
    Frame* Frame1 = frame("Frame1", " Tipo di antenna ", {240, 1080, 2880, 1440});
    OptionGroup& Option1 = options("Option1",
                                   {{0, "DIPOLO 1/2  LAMBDA", {180, 300, 2580, 315}},
                                    {1, "DIPOLO CARICATO", {180, 660, 2580, 315}},
                                    {2, "VERTICALE CARICATA", {180, 1020, 2580, 315}}},
                                   Frame1);
    Label* Label1 = label("Label1", "FREQUENZA DI RISONANZA RILEVATA in MHz :", {3360, 1260, 3360, 480});
    TextBox* txtoldf = textBox("txtoldf", {6840, 1260, 1200, 315});
    Label* Label3 = label("Label3", "FREQ.  DI RISONANZA DA OTTENERE in MHz :", {3360, 1800, 3360, 480});
    TextBox* txtnewf = textBox("txtnewf", {6840, 1800, 1200, 315});
    Label* Label2 = label("Label2", "LUNGHEZZA ATTUALE DEL RADIATORE in mt. :", {3360, 2340, 3360, 480});
    TextBox* txtoldlunghezza = textBox("txtoldlunghezza", {6840, 2340, 1200, 315});
    Label* lblnewlunghezza = resultLabel("lblnewlunghezza", {240, 3000, 7800, 360});
    Label* lblridimensiona = resultLabel("lblridimensiona", {240, 3480, 7800, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 4080, 1800, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {6240, 4080, 1800, 450});
};

REGISTER_WINDOW("frmridimensiona", frmridimensiona)
