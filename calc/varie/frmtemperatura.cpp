// Degrees Celsius to Fahrenheit, Reaumur and Kelvin at every keystroke.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

class frmtemperatura : public CalcWindow {
public:
    frmtemperatura() : CalcWindow("COMPARAZIONI TERMOMETRICHE")
    {
        setFontStyle(Label1, 8.5, true);
        for (Label* caption : {lblgradi, lblfarenheit, lblreaumur, lblkelvin})
            setFontStyle(caption, 8.5, true);
        for (Label* result : {lblfahr, lblreau, lblkelv})
            setFontStyle(result, 9, true);

        txtcentigradi->onChange([this] { convert(); });
    }

private:
    void convert()
    {
        const Real C = readNumber(txtcentigradi->text());
        const Real F = C * 9 / 5 + 32;
        const Real R = C * 0.8;
        Single K = C + 273; // the melting point of ice taken as 273 K
        // Fahrenheit and Reaumur are shown as the picture writes them, a whole value with its
        // decimal separator; Kelvin is read back and written in its general form.
        const QString Ftext = formatPattern(F, "#0.##");
        const QString Rtext = formatPattern(R, "#0.##");
        K = roundPattern(K, "#0.##");
        lblfahr->setText(Ftext);
        lblreau->setText(Rtext);
        lblkelv->setText(formatGeneral(K));
    }

    Label* Label1 = label("Label1", "COMPARAZIONE TRA GRADI CENTIGRADI ED ALTRI SISTEMI DI MISURAZIONE",
                          {240, 180, 5400, 480});
    Label* lblgradi = label("lblgradi", "GRADI CENTIGRADI", {240, 900, 2400, 255});
    TextBox* txtcentigradi = textBox("txtcentigradi", {2760, 840, 1800, 315});
    Label* lblfarenheit = label("lblfarenheit", "GRADI FAHRENHEIT", {240, 1440, 2400, 255});
    Label* lblfahr = resultLabel("lblfahr", {2760, 1380, 1800, 375});
    Label* lblreaumur = label("lblreaumur", "GRADI REAUMUR", {240, 1920, 2400, 255});
    Label* lblreau = resultLabel("lblreau", {2760, 1860, 1800, 375});
    Label* lblkelvin = label("lblkelvin", "GRADI KELVIN", {240, 2400, 2400, 255});
    Label* lblkelv = resultLabel("lblkelv", {2760, 2340, 1800, 375});
    Button* cmdesci = closeButton("cmdesci", "CHIUDI", {4200, 2940, 1440, 450});
};

REGISTER_WINDOW("frmtemperatura", frmtemperatura)
