// 1:1 balun of two quarter-wave pieces of coaxial cable.

#include "coaxbalun.h"
#include "common/registry.h"

class frmbaluncoax1quarto : public CoaxBalunWindow {
public:
    frmbaluncoax1quarto()
        : CoaxBalunWindow("BALUN FORMATO DA DUE SPEZZONI DI CAVO COASSIALE DA 1/4 LAMBDA", Form::TwoQuarters,
                          "SIMMETRIZZATORE RAPPORTO 1 : 1    CAVO DI DISCESA E ANTENNA DEVONO AVERE LA STESSA "
                          "IMPEDENZA")
    {
    }
};

REGISTER_WINDOW("frmbaluncoax1quarto", frmbaluncoax1quarto)
