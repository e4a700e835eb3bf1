// The L network for a balanced line: the series resistor split between the two legs.

#include "lnetworkwindow.h"

#include "common/registry.h"

class frmretiadLbilanciata : public LNetworkWindow {
public:
    frmretiadLbilanciata() : LNetworkWindow("RETI AD ELLE   BILANCIATE", true) {}
};

REGISTER_WINDOW("frmretiadLbilanciata", frmretiadLbilanciata)
