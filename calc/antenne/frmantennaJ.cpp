// The J vertical with the base of its matching stub open.

#include "jantenna.h"

#include "common/registry.h"

class frmantennaJ : public JAntennaWindow {
public:
    frmantennaJ() : JAntennaWindow("ANTENNA VERTICALE J  CON BASE APERTA", false) {}
};

REGISTER_WINDOW("frmantennaJ", frmantennaJ)
