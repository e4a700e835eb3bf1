// From a six-character grid locator (field, square, subsquare) to the longitude and latitude of the
// subsquare's centre, in degrees, minutes and seconds. The window opens its companion, from
// coordinates to locator, as it loads, so that the two always appear together.

#include "common/calcwindow.h"
#include "common/codepage.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/screenplace.h"

#include <cstdint>

class frmcoordinate : public CalcWindow {
public:
    frmcoordinate() : CalcWindow("  da  W W LOCATOR  a  COORDINATE")
    {
        setSizeTwips(6720, 3510);
        setFontStyle(Label1, 9, true);
        setFontStyle(Label2, 8.5, true);
        setFontStyle(lbllong, 9, true);
        setFontStyle(lbllat, 9, true);

        cmdcalcola->onClick([this] { calcola(); });
    }

    // Below the companion window, which stands in the upper half of the screen.
    void load() override
    {
        centreHorizontally(*this, 4800);
        openWindow("frmwwl", {std::nullopt, std::nullopt, ShowAs::Modeless});
    }

private:
    void calcola()
    {
        if (txtwwl->text().size() != 6) {
            showMessage("il WWL deve essere di 6 caratteri", "DATI MANCANTI", MessageIcon::Error);
            return;
        }
        // The characters are taken by their codes, whatever they are: "A" is 65, "0" is 48.
        const QString wwl = txtwwl->text();
        int c[7];
        for (int i = 1; i <= 6; ++i)
            c[i] = codePageValue(wwl[i - 1].toUpper());

        // Fields of 20 x 10 degrees from the antimeridian and the south pole, squares of 2 x 1
        // degrees, and the centre of the subsquare of 5 x 2.5 minutes.
        const std::int16_t lonDegrees = std::int16_t((c[1] - 65) * 20 - 180 + (c[3] - 48) * 2);
        const Real Lon = Real(lonDegrees) + (Real(c[5]) - 64.5) / 12;
        const std::int16_t latDegrees = std::int16_t((c[2] - 65) * 10 - 90 + (c[4] - 48));
        const Single Lat = Real(latDegrees) + (Real(c[6]) - 64.5) / 24;

        lbllong->setText("LONGITUDINE = " + sexagesimal(Lon));
        lbllat->setText("LATITUDINE    = " + sexagesimalSingle(Lat));
    }

    // Whole degrees rounded down, then minutes and seconds, each rounded down: -0.5 is -1 deg 30'.
    static QString sexagesimal(Real value)
    {
        const Real G = floorNumber(value);
        const Real m = 60 * (value - G);
        const Real P = floorNumber(m);
        const Real S = floorNumber(60 * (m - P));
        return joined(G, P, S);
    }

    // The same in single precision at every step, as the latitude is held.
    static QString sexagesimalSingle(Single value)
    {
        const Real G = floorNumber(value);
        const Single m = 60 * (value - G);
        const Real P = floorNumber(m);
        const Single s = 60 * (m - P);
        const Real S = floorNumber(s);
        return joined(G, P, S);
    }

    static QString joined(Real G, Real P, Real S)
    {
        return formatGeneral(G) + "°  " + formatGeneral(P) + "'  " + formatGeneral(S) + "\"";
    }

    Label* Label1 = label("Label1", "DA  WORLD WIDE LOCATOR A COORDINATE SESSAGESIMALI", {240, 240, 6120, 285});
    Label* Label2 = label("Label2", "WORLD WIDE LOCATOR : ", {240, 825, 2640, 255});
    TextBox* txtwwl = textBox("txtwwl", {2940, 750, 1560, 315});
    Label* lbllong = resultLabel("lbllong", {240, 1380, 6120, 375});
    Label* lbllat = resultLabel("lbllat", {240, 1860, 6120, 375});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 2460, 1560, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {4800, 2460, 1560, 450});
};

REGISTER_WINDOW("frmcoordinate", frmcoordinate)
