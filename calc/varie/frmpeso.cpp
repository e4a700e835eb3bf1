// Densities of metals and liquids, in kg/dm³: a list to read, nothing computed.

#include "common/accessibility.h"
#include "common/calcwindow.h"
#include "common/registry.h"
#include "common/sortedlist.h"

namespace {
const char* const densities[] = {
    "ACCIAIO = 7.70",
    "ALCOOL = 0.80",
    "ALLUMINIO = 2.70",
    "ARGENTO = 10.50",
    "BENZINA = 0.74",
    "CROMO = 6.70",
    "FERRO = 7.86",
    "GLICERINA = 1.26",
    "MERCURIO = 13.60",
    "NICHEL = 8.80",
    "OLIO = 0.90",
    "ORO = 19.30",
    "OTTONE = 8.50",
    "PETROLIO = 0.80",
    "PIOMBO = 11.34",
    "PLATINO = 21.40",
    "RAME = 8.90",
    "STAGNO = 7.28",
    "ZINCO = 7.10",
};
} // namespace

class frmpeso : public CalcWindow {
public:
    frmpeso() : CalcWindow("Peso specifico in Kg./dm3")
    {
        readingList(cbopeso);
        accessibility::nameField(cbopeso, "Materiale");
    }

    void load() override
    {
        for (const char* item : densities)
            addSorted(cbopeso, QString::fromUtf8(item));
        cbopeso->setCurrentIndex(-1);
        cbopeso->setText("ALLUMINIO = 2.70");
    }

private:
    Combo* cbopeso = combo("cbopeso", {240, 240, 3600, 330}, nullptr, true);
    Button* cmdchiudi = closeButton("cmdchiudi", "CHIUDI", {2400, 900, 1440, 450});
};

REGISTER_WINDOW("frmpeso", frmpeso)
