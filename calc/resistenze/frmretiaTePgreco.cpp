// T and pi attenuators between two impedances.

#include "tpiwindow.h"

#include "common/registry.h"

class frmretiaTePgreco : public TPiWindow {
public:
    frmretiaTePgreco() : TPiWindow("ATTENUATORI  E  ADATTATORI RESISTIVI", false) {}
};

REGISTER_WINDOW("frmretiaTePgreco", frmretiaTePgreco)
