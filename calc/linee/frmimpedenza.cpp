// Capacitance per metre and characteristic impedance of a coaxial line, from its two diameters and
// the dielectric between them.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

#include <array>

namespace {
// Relative permittivity of each dielectric, in the order of the options.
constexpr std::array<double, 6> permittivity = {
    1.00059, // Aria
    1.65,    // Politene
    2.29,    // Polietilene
    1.42,    // Polietilene spiralato
    1.58,    // Polietilene Foam
    2.0408,  // Teflon
};
} // namespace

class frmimpedenza : public CalcWindow {
public:
    frmimpedenza() : CalcWindow("CAPACITA'  E IMPEDENZA DI UNA LINEA COASSIALE")
    {
        for (Label* result : {lblc, lblimpedenza})
            setFontStyle(result, 9, true);
        Option1.onClick([this](int) { clearResults(); });
        txtd1->onChange([this] { clearResults(); });
        txtd2->onChange([this] { clearResults(); });
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void clearResults()
    {
        lblc->setText(QString());
        lblimpedenza->setText(QString());
    }

    void calcola()
    {
        const Real D = readNumber(txtd1->text());
        const Real d = readNumber(txtd2->text());
        if (D * d == 0) {
            warn(missingData, txtd1);
            return;
        }
        if (D * d < 0)
            return;
        if (D <= d) {
            warn("DIAMETRO ESTERNO TROPPO PICCOLO", txtd1);
            return;
        }
        const Real e = permittivity.at(std::size_t(Option1.selected()));
        Single C = 0.0242 * e / log10(D / d);   // nF per metre
        C = C * 1000;                            // pF per metre
        C = roundFixed(C, 1);
        // The wave travels slower by the square root of the permittivity, and the impedance falls
        // with it: divided by the permittivity itself it would come out far too low (47,68 ohm for
        // polyethylene between 10 and 3 mm, as the root of L over C confirms, not 31,51).
        const Real Z = 138 * log10(D / d) / sqrt(e);
        lblc->setText("LA CAPACITA' E' DI  " + formatGeneral(C) + " pF METRO");
        lblimpedenza->setText("L'IMPEDENZA E' DI    " + formatFixed(Z, 2) + "  OHM");
    }

    Frame* Frame1 = frame("Frame1", "DIELETTRICO", {240, 180, 2760, 2880});
    OptionGroup& Option1 = options("Option1",
                                   {{0, "Aria", {180, 330, 2400, 375}},
                                    {1, "Politene", {180, 735, 2400, 375}},
                                    {2, "Polietilene", {180, 1140, 2400, 375}},
                                    {3, "Polietilene spiralato", {180, 1545, 2400, 375}},
                                    {4, "Polietilene Foam", {180, 1950, 2400, 375}},
                                    {5, "Teflon", {180, 2355, 2400, 375}}},
                                   Frame1);
    Label* Label1 = label("Label1", "separare i decimali con il punto del tastierino numerico", {3240, 180, 5160, 255});
    Label* Label2 = label("Label2", "DIAMETRO INTERNO DEL CONDUTTORE ESTERNO in mm. :", {3240, 600, 3720, 480});
    TextBox* txtd1 = textBox("txtd1", {7080, 660, 1320, 345});
    Label* Label3 = label("Label3", "DIAMETRO  DEL CONDUTTORE INTERNO in mm. :", {3240, 1200, 3720, 480});
    TextBox* txtd2 = textBox("txtd2", {7080, 1260, 1320, 345});
    Label* lblc = resultLabel("lblc", {3240, 1800, 5160, 360});
    Label* lblimpedenza = resultLabel("lblimpedenza", {3240, 2220, 5160, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {3240, 2700, 2400, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {6000, 2700, 2400, 450});
};

REGISTER_WINDOW("frmimpedenza", frmimpedenza)
