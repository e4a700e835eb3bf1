// The free-space wavelength at a frequency and the length of coaxial cable that is electrically
// one wavelength, with its half and one and a half: the lengths at which a standing-wave meter at
// the end of the cable reads what the antenna's feed point sees. The results follow every keystroke.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/variant.h"

class frmlungelettrica : public CalcWindow {
public:
    frmlungelettrica() : CalcWindow("Lunghezza elettrica cavi coassiali")
    {
        txtinput->setToolTip("INSERIRE FREQUENZA DI LAVORO");
        setFontStyle(Label1, 9, true);
        for (Label* result : {lbllungmetri, lbllungelettrici})
            setFontStyle(result, 9, true);
        for (Label* row : {lbltrattidilinea, lbltrattidilinea1, lbltrattidilinea2}) {
            setFontStyle(row, 9, true);
            row->setAlignment(Qt::AlignCenter);
        }
        Frame2->hide();
        Option1.onClick([this](int) { cableChosen(); });
        txtinput->onChange([this] { frequencyChanged(); });
    }

private:
    void cableChosen()
    {
        txtinput->setText(QString());
        Frame2->hide();
    }

    void frequencyChanged()
    {
        F = readNumber(txtinput->text());
        if (F <= 0) {
            Frame2->hide();
            return;
        }
        W = formatFixed(300 / F, 3); // metres in free space
        lbllungmetri->setText("CORRISPONDENTI A mt. : " + W.text());
        // The velocity factor of the cable: solid polyethylene for 50 ohm, foam for 75 ohm.
        vf = Option1(0)->isChecked() ? 0.66 : 0.8;
        Le = vf * W;
        Le = roundFixed(Le, 3);
        lbllungelettrici->setText("PARI A ONDA ELETTRICA  : " + formatGeneral(Le));
        lbltrattidilinea->setText(formatGeneral(Le / 2));
        lbltrattidilinea1->setText(formatGeneral(Le));
        lbltrattidilinea2->setText(formatGeneral(Le / 2 * 3));
        Frame2->show();
    }

    Real F;
    Real vf;
    Variant W;
    Real Le;

    Frame* Frame1 = frame("Frame1", "TIPO DI CAVO COASSIALE", {240, 180, 4200, 1200});
    OptionGroup& Option1 = options("Option1",
                                   {{0, "50 Ohm FATTORE VELOCITA' 0.66", {180, 330, 3840, 345}},
                                    {1, "75 Ohm FATTORE VELOCITA'  0.8", {180, 735, 3840, 345}}},
                                   Frame1);
    Label* Label1 = label("Label1", "MISURA  EFFETTUATA  A  MHz :", {4680, 330, 3960, 255});
    TextBox* txtinput = textBox("txtinput", {4680, 735, 1800, 345});
    Frame* Frame2 = frame("Frame2", QString(), {240, 1560, 8400, 2760});
    Label* lbllungmetri = resultLabel("lbllungmetri", {180, 240, 3960, 360}, Frame2);
    Label* lbllungelettrici = resultLabel("lbllungelettrici", {4260, 240, 3960, 360}, Frame2);
    Label* lbltesto = label("lbltesto",
                            "PER EFFETTUARTE MISURAZIONI ATTENDIBILI DI ONDE STAZIONARIE OCCORRE CHE LO STRUMENTO SIA "
                            "COLLEGATO ALL'ESTREMITA'  DI UN CAVO CHE SIA PARI A MEZZ'ONDA ELETTRICA ( O MULTIPLI) . SI "
                            "INDICANO ALCUNE LUNGHEZZE IN CORRISPONDENZA DELLE QUALI SI PRESENTANO CONDIZIONI SIMILI A "
                            "QUELLE ESISTENTI NEL PUNTO DI ALIMENTAZIONE DELL'ANTENNA",
                            {180, 780, 8040, 1260}, Frame2);
    Label* lbltrattidilinea = resultLabel("lbltrattidilinea", {180, 2220, 2520, 360}, Frame2);
    Label* lbltrattidilinea1 = resultLabel("lbltrattidilinea1", {2940, 2220, 2520, 360}, Frame2);
    Label* lbltrattidilinea2 = resultLabel("lbltrattidilinea2", {5700, 2220, 2520, 360}, Frame2);
    Button* cmdesci = closeButton("cmdesci", "E S C I", {6480, 4500, 2160, 450});
};

REGISTER_WINDOW("frmlungelettrica", frmlungelettrica)
