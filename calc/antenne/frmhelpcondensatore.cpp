// What the coupling capacitor of the magnetic loop is for.

#include "common/calcwindow.h"
#include "common/registry.h"

class frmhelpcondensatore : public CalcWindow {
public:
    frmhelpcondensatore() : CalcWindow("Condensatore d'accoppiamento") {}

private:
    Label* Label1 = label("Label1",
                          "Il condensatore di accoppiamento è quello previsto nell'ipotesi di accoppiamento della "
                          "linea coassiale al loop  con il metodo capacitivo",
                          {240, 240, 4800, 960});
    Button* cmdok = closeButton("cmdok", "O K", {3540, 1440, 1500, 450});
};

REGISTER_WINDOW("frmhelpcondensatore", frmhelpcondensatore)
