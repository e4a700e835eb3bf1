// From longitude and latitude in degrees, minutes and seconds to the six-character grid locator.
// East and north are positive; the degrees are whole and rounded down, the minutes and seconds
// count upwards from them (-1 deg 30' is half a degree west).

#include "common/calcwindow.h"
#include "common/codepage.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/screenplace.h"

class frmwwl : public CalcWindow {
public:
    frmwwl() : CalcWindow("  da  COORDINATE   a    W W LOCATOR")
    {
        setSizeTwips(6720, 3990);
        setFontStyle(Label1, 9, true);
        for (Label* caption : {Label2, Label3, Label4, Label5, Label6})
            setFontStyle(caption, 8.5, true);
        setFontStyle(lblwwl, 9, true);

        cmdcalcola->onClick([this] { calcola(); });
    }

    // In the upper half of the screen, above the window from locator to coordinates.
    void load() override { centreHorizontally(*this, 600); }

private:
    void calcola()
    {
        const Real LonG = readNumber(txtlongr->text());
        const Real LonP = readNumber(txtlonpr->text());
        const Real LonS = readNumber(txtlonse->text());
        const Real LatG = readNumber(txtlatgr->text());
        const Real LatP = readNumber(txtlatpr->text());
        const Real LatS = readNumber(txtlatse->text());

        Real Lon = LonG + (LonS + 60 * LonP) / 3600;
        Single Lat = LatG + (LatS + 60 * LatP) / 3600;
        // Fields of 20 x 10 degrees from the antimeridian and the south pole...
        Lon = (Lon + 180) / 20;
        Lat = (Lat + 90) / 10;
        const Real A = floorNumber(Lon);
        const Real B = floorNumber(Lat);
        // ...squares of a tenth of a field...
        Lon = 10 * (Lon - A);
        Lat = 10 * (Lat - B);
        const Real C = floorNumber(Lon);
        const Real D = floorNumber(Lat);
        // ...and subsquares of a twenty-fourth of a square.
        const Real E = floorNumber(24 * (Lon - C));
        const Single f = 24 * (Lat - D);
        const Real F = floorNumber(f);

        const QString locator = QString() + character(65 + A) + character(65 + B) + character(48 + C)
                                + character(48 + D) + character(65 + E) + character(65 + F);
        lblwwl->setText("il WORLD WIDE LOCATOR è :  " + locator);
    }

    // A point far off the globe has a code beyond the code page, which is a fault.
    static QChar character(Real code)
    {
        if (code < 0 || code > 255)
            raiseFault(FaultKind::Overflow);
        return codePageCharacter(toInteger16(code));
    }

    Label* Label1 = label("Label1", "DA COORDINATE SESSAGESIMALI A WORLD WIDE LOCATOR", {240, 240, 6120, 285});
    Label* Label2 = label("Label2", "GRADI", {2280, 780, 1200, 255});
    Label* Label3 = label("Label3", "PRIMI", {3660, 780, 1200, 255});
    Label* Label4 = label("Label4", "SECONDI", {5040, 780, 1200, 255});
    Label* Label5 = label("Label5", "LONGITUDINE", {240, 1200, 1920, 255});
    TextBox* txtlongr = textBox("txtlongr", {2280, 1140, 1200, 315});
    TextBox* txtlonpr = textBox("txtlonpr", {3660, 1140, 1200, 315});
    TextBox* txtlonse = textBox("txtlonse", {5040, 1140, 1200, 315});
    Label* Label6 = label("Label6", "LATITUDINE", {240, 1680, 1920, 255});
    TextBox* txtlatgr = textBox("txtlatgr", {2280, 1620, 1200, 315});
    TextBox* txtlatpr = textBox("txtlatpr", {3660, 1620, 1200, 315});
    TextBox* txtlatse = textBox("txtlatse", {5040, 1620, 1200, 315});
    Label* lblwwl = resultLabel("lblwwl", {240, 2280, 6120, 375});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 2880, 1560, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {4800, 2880, 1560, 450});
};

REGISTER_WINDOW("frmwwl", frmwwl)
