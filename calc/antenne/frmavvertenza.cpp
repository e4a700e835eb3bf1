// The warning many antenna calculators show from their "AVVISO" button: the formulas give a
// starting point, not the finished antenna.

#include "common/calcwindow.h"
#include "common/registry.h"

class frmavvertenza : public CalcWindow {
public:
    frmavvertenza() : CalcWindow("AVVERTENZA") { setFontStyle(Label1, 10, true); }

private:
    Label* Label1 = label("Label1",
                          "Le formule utilizzate sono quelle riportate sui vari testi e/o articoli sull'argomento. I "
                          "risultati ottenuti, sono in ogni caso da considerare come indicativi, in quanto, a "
                          "prescindere dall'esattezza delle formule stesse, troppi fattori, anche imprevedibili, fanno "
                          "si che l'attuazione pratica si discosti dal calcolo teorico.  Esso rimane, tuttavia, "
                          "indispensabile quale dato di partenza ai fini della realizzazione.",
                          {240, 240, 5760, 1740});
    Button* cmdchiudi = closeButton("cmdchiudi", "CHIUDI", {2280, 2160, 1680, 435});
};

REGISTER_WINDOW("frmavvertenza", frmavvertenza)
