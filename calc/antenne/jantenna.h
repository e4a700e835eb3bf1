#pragma once
// The J vertical: a half-wave radiator on top of a quarter-wave matching stub, fed by 50 ohm coax
// at a tap up the stub. Two windows, one with the stub's base open, one with it shorted; both
// recompute at every keystroke of the frequency.

#include "common/calcwindow.h"

class JAntennaWindow : public CalcWindow {
public:
    JAntennaWindow(const QString& title, bool shortedBase);

private:
    void compute();

    bool shorted_;
    TextBox* txtfrequenza;
    Label* lbldiametro;
    Label* lblaltezza;
    Label* lbllinea;
    Label* lbldist;
    Label* lbld1 = nullptr;
};
