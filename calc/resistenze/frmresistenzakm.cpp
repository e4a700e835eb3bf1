// Cross-section and direct-current resistance per kilometre of a round wire of six conductors.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

#include <array>

namespace {
struct Conductor {
    const char* name;
    double resistivity; // ohm x mm² per metre, at room temperature
};

const std::array<Conductor, 6> conductors = {{
    {"RAME", 0.018},
    {"ALLUMINIO", 0.028},
    {"ARGENTO", 0.016},
    {"COSTANTANA", 0.49},
    {"FERRO-NICHEL", 0.85},
    {"NICHEL-CROMO", 0.9},
}};
} // namespace

class frmresistenzakm : public CalcWindow {
public:
    frmresistenzakm() : CalcWindow("RESISTENZA DI CONDUTTORI IN RELAZIONE ALLA SEZIONE")
    {
        txtdiametro->setToolTip("usare il punto per i decimali");
        Option1.onClick([this](int i) { conductorChosen(i); });
        txtdiametro->onChange([this] {
            lblresistenza->setText(QString());
            lblsezione->setText(QString());
        });
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void conductorChosen(int i)
    {
        lblresistenza->setText(QString());
        rho = conductors[std::size_t(i)].resistivity;
    }

    void calcola()
    {
        const Real d = readNumber(txtdiametro->text()); // mm
        if (d <= 0) {
            warn("INSERISCI IL DIAMETRO", txtdiametro);
            return;
        }
        const Real S = 3.14159 * (d / 2) * (d / 2); // mm²
        Real R = 1000 * rho / S;                    // ohm per kilometre
        R = roundPattern(R, "##,##0.##");
        lblsezione->setText("LA SEZIONE E' mmq " + formatPattern(S, "#0.###"));
        lblresistenza->setText("LA RESISTENZA ELETTRICA E'  " + formatGeneral(R) + " Ohm PER Km");
    }

    Real rho;

    Frame* Frame1 = frame("Frame1", " Conduttori ", {240, 180, 2400, 3120});
    OptionGroup& Option1 = options("Option1",
                                   {{0, conductors[0].name, {180, 330, 2100, 390}},
                                    {1, conductors[1].name, {180, 780, 2100, 390}},
                                    {2, conductors[2].name, {180, 1230, 2100, 390}},
                                    {3, conductors[3].name, {180, 1680, 2100, 390}},
                                    {4, conductors[4].name, {180, 2130, 2100, 390}},
                                    {5, conductors[5].name, {180, 2580, 2100, 390}}},
                                   Frame1);
    Label* Label1 = label("Label1", "DIAMETRO DEL FILO in mm : ", {2880, 300, 2760, 285});
    TextBox* txtdiametro = textBox("txtdiametro", {5700, 240, 1200, 345});
    Label* Label3 = label("Label3", "(usare il punto per i decimali)", {2880, 660, 4020, 285});
    Label* Label2 = label("Label2", "SOLO PER CORRENTI CONTINUE O ALTERNATE A BASSA FREQUENZA", {2880, 1080, 4020, 480});
    Label* lblsezione = resultLabel("lblsezione", {2880, 1740, 4020, 360});
    Label* lblresistenza = resultLabel("lblresistenza", {2880, 2220, 4020, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {2880, 2820, 2000, 480});
    Button* cmdesci = pictureCloseButton("cmdesci", {6180, 2820, 720, 480});
};

REGISTER_WINDOW("frmresistenzakm", frmresistenzakm)
