// Resistivities of some metals, in microhm-cm: a list to read, nothing computed.

#include "common/accessibility.h"
#include "common/calcwindow.h"
#include "common/registry.h"
#include "common/sortedlist.h"

namespace {
const char* const resistivities[] = {
    "ACCIAIO = da 10 a 16",
    "ALLUMINIO = 2.65",
    "ARGENTO = 1.59",
    "BRONZO = 1.79",
    "FERRO = 14",
    "MERCURIO = 94",
    "NICHEL = 11.8",
    "ORO = 2.08",
    "OTTONE = 8.26",
    "PIOMBO = 19.8",
    "PLATINO = 19.3",
    "RAME = 1.60",
    "STAGNO = 11.3",
    "ZINCO = 5.8",
};
} // namespace

class frmresistivita : public CalcWindow {
public:
    frmresistivita() : CalcWindow("Resistività di alcuni metalli in microhm-cm")
    {
        readingList(cboresistività);
        accessibility::nameField(cboresistività, "Metallo");
    }

    void load() override
    {
        for (const char* item : resistivities)
            addSorted(cboresistività, QString::fromUtf8(item));
        cboresistività->setCurrentIndex(-1);
        cboresistività->setText("ACCIAIO = da 10 a 16");
    }

private:
    Combo* cboresistività = combo("cboresistività", {240, 240, 3600, 330}, nullptr, true);
    Button* cmdchiudi = closeButton("cmdchiudi", "CHIUDI", {2400, 900, 1440, 450});
};

REGISTER_WINDOW("frmresistività", frmresistivita)
