// 1:1 balun of a quarter-wave and a three-quarter-wave piece of coaxial cable.

#include "coaxbalun.h"
#include "common/registry.h"

class frmbaluncoax3quarti : public CoaxBalunWindow {
public:
    frmbaluncoax3quarti()
        : CoaxBalunWindow("BALUN FORMATO DA SPEZZONI DI CAVO COASSIALE DA 1/4 E DA 3/4 LAMBDA",
                          Form::QuarterAndThreeQuarters,
                          "SIMMETRIZZATORE RAPPORTO 1 : 1   CAVO DI DISCESA E ANTENNA DEVONO AVERE LA STESSA "
                          "IMPEDENZAI")
    {
    }
};

REGISTER_WINDOW("frmbaluncoax3quarti", frmbaluncoax3quarti)
