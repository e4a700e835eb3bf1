// The capacitance of a vertical wire to ground, standing on the ground or raised above it.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

class frmcapantvert : public CalcWindow {
public:
    frmcapantvert() : CalcWindow("CAPACITA'  RIFERITA ALLA TERRA DI UN' ANTENNA VERTICALE")
    {
        lbldistanza->hide();
        txtdistanza->hide();
        Option1.onClick([this](int) { optionChosen(); });
        for (TextBox* t : {txtlunghezza, txtdiametro, txtdistanza})
            t->onChange([this] { lblcapacita->setText(QString()); });
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void optionChosen()
    {
        lblcapacita->setText(QString());
        const bool raised = Option1.selected() != 0;
        lbldistanza->setVisible(raised);
        txtdistanza->setVisible(raised);
    }

    void calcola()
    {
        const Real H = readNumber(txtlunghezza->text()); // metres
        const Real D = readNumber(txtdiametro->text());  // millimetres
        const Real h = readNumber(txtdistanza->text());  // metres
        if (D * H == 0) {
            warn(missingData, txtlunghezza);
            return;
        }
        if (D * H < 0)
            return;
        const Real Hm = 1000 * H;
        const Real hm = 1000 * h;
        Real k;
        if (Option1.selected() == 0)
            k = 12.1 / log10(2 * Hm / (1.732051 * D));
        else
            k = 12.1 / log10((2 * Hm / D) * sqrt((Hm + 4 * hm) / (3 * Hm + 4 * hm)));
        const Real C = roundFixed(H * k, 1);
        lblcapacita->setText("LA CAPACITA'  DELL'ANTENNA E'  " + formatGeneral(C) + " pF");
    }

    Frame* Frame1 = frame("Frame1", "POSIZIONE DELL'ANTENNA ", {120, 120, 5520, 1020});
    OptionGroup& Option1 = options("Option1",
                                   {{0, "SISTEMATA A TERRA", {180, 300, 5100, 300}},
                                    {1, "SISTEMATA IN POSIZIONE ELEVATA", {180, 630, 5100, 300}}},
                                   Frame1);
    Label* Label1 = label("Label1", "LUNGHEZZA DELL'ANTENNA in mt.", {120, 1365, 4080, 255});
    TextBox* txtlunghezza = textBox("txtlunghezza", {4320, 1320, 1320, 315});
    Label* Label2 = label("Label2", "DIAMETRO MEDIO DELL'ANTENNA in mm.", {120, 1785, 4080, 255});
    TextBox* txtdiametro = textBox("txtdiametro", {4320, 1740, 1320, 315});
    Label* lbldistanza = label("lbldistanza", "DISTANZA DALLA TERRA in mt.", {120, 2205, 4080, 255});
    TextBox* txtdistanza = textBox("txtdistanza", {4320, 2160, 1320, 315});
    Label* lblcapacita = resultLabel("lblcapacita", {120, 2640, 5520, 345});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {120, 3180, 1560, 435});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {4080, 3180, 1560, 435});
};

REGISTER_WINDOW("frmcapantvert", frmcapantvert)
