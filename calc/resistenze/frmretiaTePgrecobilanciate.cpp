// T and pi attenuators for balanced lines: the series arms split between the two legs.

#include "tpiwindow.h"

#include "common/registry.h"

class frmretiaTePgrecobilanciate : public TPiWindow {
public:
    frmretiaTePgrecobilanciate() : TPiWindow("ATTENUATORI  E  ADATTATORI  RESISTIVI  BILANCIATI", true) {}
};

REGISTER_WINDOW("frmretiaTePgrecobilanciate", frmretiaTePgrecobilanciate)
