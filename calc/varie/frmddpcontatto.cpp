// Contact potentials of some metals against copper, from the highest to the lowest: a list to
// read, nothing computed.

#include "common/calcwindow.h"
#include "common/registry.h"
#include "common/sortedlist.h"

namespace {
// Each item is the name, its own run of blanks, then the sign and the volts.
struct Potential {
    const char* metal;
    int blanks;
    const char* volts;
};
constexpr Potential potentials[] = {
    {"MAGNESIO",   8, "+ 1,20"},
    {"ALLUMINIO",  8, "+ 0,95"},
    {"ZINCO",     16, "+ 0,78"},
    {"PIOMBO",    13, "+ 0,54"},
    {"STAGNO",    12, "+ 0,48"},
    {"FERRO",     15, "+ 0,13"},
    {"MERCURIO",   8, "+ 0,07"},
    {"RAME",      20, "0,00"},
    {"ARGENTO",   10, "- 0,05"},
    {"ORO",       20, "- 0,16"},
    {"PLATINO",   13, "- 0,24"},
};

QString itemText(const Potential& p)
{
    return QString::fromUtf8(p.metal) + QString(p.blanks, QLatin1Char(' ')) + QString::fromUtf8(p.volts);
}
} // namespace

class frmddpcontatto : public CalcWindow {
public:
    frmddpcontatto() : CalcWindow("d.d.p. di CONTATTO")
    {
        readingList(cbocontatto);
        setFontStyle(Label1, 8.5, true);
    }

    void load() override
    {
        for (const Potential& p : potentials)
            cbocontatto->addItem(itemText(p));
        cbocontatto->setCurrentIndex(-1);
        // The first item between quotes, as an example of how to read the list.
        cbocontatto->setText("\"" + itemText(potentials[0]) + "\"");
    }

private:
    Label* Label1 = label("Label1",
                          "VALORI DELLA d.d.p. DI CONTATTO ED IL RELATIVO SEGNO DI ALCUNI MATERIALI RISPETTO AL "
                          "RAME, PRESO COME MATERIALE DI RIFERIMENTO",
                          {240, 180, 5400, 720});
    Combo* cbocontatto = combo("cbocontatto", {240, 1080, 3840, 330}, nullptr, true);
    Button* cmdchiudi = closeButton("cmdchiudi", "CHIUDI", {4200, 1740, 1440, 450});
};

REGISTER_WINDOW("frmddpcontatto", frmddpcontatto)
