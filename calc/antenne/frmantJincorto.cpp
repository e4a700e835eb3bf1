// The J vertical with the base of its matching stub shorted: the same sizes, plus the distance of
// the short from the tap.

#include "jantenna.h"

#include "common/registry.h"

class frmantJincorto : public JAntennaWindow {
public:
    frmantJincorto() : JAntennaWindow("ANTENNA VERTICALE J  CON BASE IN CORTO CIRCUITO", true) {}
};

REGISTER_WINDOW("frmantJincorto", frmantJincorto)
