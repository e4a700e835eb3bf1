#pragma once
// What the two windows of a capacitor with a real (lossy) inductor share: the five fields, the
// sketch with the generator and the values written at each element, the results and the buttons.
// The parallel and the series window differ in a few captions and in their calculation.

#include "common/calcwindow.h"
#include "common/real.h"

#include <optional>

class LossyLcWindow : public CalcWindow {
protected:
    struct Captions {
        QString frequency;
        QString inductance;
        QString capacitance;
        QString loss;
        QString power;
        QString coils;
    };
    enum class Wiring { Parallel, Series };
    LossyLcWindow(const QString& title, const Captions& captions, Wiring wiring);

    // The five fields read, or nothing after the missing-data message (or silently, for a negative
    // product).
    struct Inputs {
        Real f; // MHz
        Real L; // microhenry
        Real C; // picofarad
        Real R; // ohm, in series with the inductance
        Real P; // watt
    };
    std::optional<Inputs> inputs();

    Label* Label1;
    TextBox* txtf;
    Label* Label2;
    TextBox* txtl;
    Label* Label3;
    TextBox* txtc;
    Label* Label4;
    TextBox* txtr;
    Label* Label5;
    TextBox* txtw;
    Label* Label6;
    Button* cmdcalcola;
    Button* cmdchiamabobine;
    Button* cmdesci;
    Drawing* Picture1;
    Label* Label7;
    Label* lblvl;
    Label* lblvc;
    Label* lblxl;
    Label* lblxc;
    Label* lblimpedenza;
    Label* lblanticipo;
    Label* lblrisonanza;
    Label* lbltensione;
    Label* lblcorrente;

private:
    virtual void calcola() = 0;
};
