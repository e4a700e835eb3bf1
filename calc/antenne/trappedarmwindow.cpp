#include "trappedarmwindow.h"

#include "antennadrawing.h"
#include "twobandtrap.h"

#include "common/numbers.h"

#include <QPainter>

TrappedArmWindow::TrappedArmWindow(const QString& title) : CalcWindow(title)
{
    Label1 = label("Label1",
                   "IL PROCEDIMENTO PUO' ESSERE APPLICATO TANTO AD UN RADIATORE VERTICALE CHE AD UN DIPOLO DI "
                   "CUI,  PER PRATICITA',   VIENE RAPPRESENTATO SOLO UN BRACCIO;  L' ALTRO SI INTENDE IDENTICO",
                   {120, 120, 7920, 630});
    Picture1 = drawing("Picture1", {120, 810, 7920, 1920}, [](QPainter& p) { antenna::trappedArm(p, true); });
    Label4 = label("Label4", "punto di alimentazione radiatore", {120, 360, 3000, 255}, Picture1);
    Label5 = label("Label5", "coax", {780, 900, 600, 255}, Picture1);
    Label6 = label("Label6", "L", {3840, 960, 300, 255}, Picture1);
    Label7 = label("Label7", "C", {3840, 45, 300, 255}, Picture1);
    Label8 = label("Label8", "  A", {2040, 960, 480, 255}, Picture1);
    Label9 = label("Label9", "  B", {3660, 1380, 480, 255}, Picture1);
    Label6->setToolTip("trappola di blocco");
    Label7->setToolTip("condensatore in parallelo alla bobina");
    Label8->setToolTip("lungh.del tratto corispondente alla fr. più alta");
    Label9->setToolTip("lungh.del radiatore vert. o del semidipolo");
}

void TrappedArmWindow::showReactances(Label* inductive, Label* capacitive, Real XL, const QString& XC)
{
    inductive->setText("LA REATTANZA INDUTTIVA E'  " + formatGeneral(XL) + " Ohm");
    capacitive->setText("LA REATTANZA CAPACITIVA E'  " + XC + " Ohm");
    inductive->show();
    capacitive->show();
}

bool TrappedArmWindow::frequenciesAccepted(Real product, Real F1, Real F2, QWidget* higherFrequency)
{
    switch (twobandtrap::check(product, F1, F2)) {
    case twobandtrap::Verdict::MissingData: warn(missingData, higherFrequency); return false;
    case twobandtrap::Verdict::Negative: return false;
    case twobandtrap::Verdict::TooClose: warn("FREQUENZE TROPPO VICINE O ERRATE", higherFrequency); return false;
    case twobandtrap::Verdict::Accepted: break;
    }
    return true;
}
