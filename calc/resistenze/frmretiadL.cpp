// The L network of resistors between a higher and a lower impedance.

#include "lnetworkwindow.h"

#include "common/registry.h"

class frmretiadL : public LNetworkWindow {
public:
    frmretiadL() : LNetworkWindow("RETI AD ELLE", false) {}
};

REGISTER_WINDOW("frmretiadL", frmretiadL)
