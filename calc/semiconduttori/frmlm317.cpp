// The programming resistor of an LM317 (or, reversed, an LM337) for a wanted output voltage.

#include "regulatorcircuit.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

namespace {
// The regulator holds 1.25 V between its output and its adjust terminal; R1 is fixed at 220 ohm.
constexpr double reference = 1.25;
constexpr int R1 = 220;
constexpr double highestOutput = 100;

void paintLm317(QPainter& p)
{
    regulator::paintSupplySide(p, "2.200 microF", "100 nF", "LM 317", "R");
    regulator::paintDividerOutput(p, "220 microF", "100 nF", "220 microF");
}
} // namespace

class frmlm317 : public CalcWindow {
public:
    frmlm317() : CalcWindow("INTEGRATI PER TENSIONI VARIABILI DELLA SERIE LM 317   LM 337")
    {
        showAsResult(lblvmax);
        lblvmax->hide();
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real Vu = readNumber(txtvu->text());
        if (Vu > highestOutput || Vu <= reference) {
            warn("DATO NON CONGRUO", txtvu);
            return;
        }
        const Real R2 = floorNumber((Vu / reference - 1) * R1);
        lblr1->setText(formatGeneral(R1) + " Ohm");
        lblr2->setText(formatGeneral(R2) + " Ohm");
        lblvout->setText(formatGeneral(Vu) + " Volt Out");
        // 30 % above the output leaves the regulator its drop; 30 V more is near its 40 V limit.
        lblvin->setText(formatGeneral(1.3 * Vu) + " Volt Input");
        lblvmax->setText("LA TENSIONE OTTIMALE IN ENTRATA E' " + formatGeneral(1.3 * Vu) +
                         " VOLT   -  LA MASSIMA APPLICABILE E' " + formatGeneral(Vu + 30) + " VOLT");
        lblvmax->show();
    }

    Label* Label1 = label("Label1", "TENSIONE DESIDERATA IN USCITA :", {240, 300, 3360, 285});
    TextBox* txtvu = textBox("txtvu", {3660, 240, 1200, 345});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {5160, 180, 1680, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {6960, 180, 1680, 450});
    Drawing* Picture1 = drawing("Picture1", {240, 840, regulator::width, regulator::height}, paintLm317);
    Label* lblvin = valueLabel("lblvin", regulator::inputVoltage, Picture1, "V. In");
    Label* lblvout = valueLabel("lblvout", regulator::outputVoltage, Picture1, "V. Out", Qt::AlignRight | Qt::AlignVCenter);
    Label* lblr1 = valueLabel("lblr1", regulator::r1Value, Picture1, "R1");
    Label* lblr2 = valueLabel("lblr2", regulator::r2Value, Picture1, "R2", Qt::AlignRight | Qt::AlignVCenter);
    Label* lblvmax = label("lblvmax", QString(), {240, 4260, 8400, 360});
    Label* Label2 = label("Label2",
                          "MASSIMA DIFFERENZA DI TENSIONE TRA ENTRATA/USCITA : 40 Volt MINIMA TENSIONE STABILIZZABILE "
                          "IN USCITA : 1,25 Volt          MASSIMA CORRENTE PRELEVABILE IN USCITA  : 1,3 Amp             "
                          "MASSIMA POTENZA DISSIPABILE CON RADIATORE : 15 Watt ",
                          {240, 4740, 8400, 780}); // four lines: each item after its run of blanks begins one
    Label* Label12 = label("Label12",
                           "UTILIZZANDO L' INTEGRATO LM 337,    -  PER  TENSIONI NEGATIVE -  SI DOVRA'  INVERTIRE LA "
                           "POLARITA'  DEI DIODI E DEGLI ELETTROLITICI",
                           {240, 5700, 8400, 480});
};

REGISTER_WINDOW("frmlm317", frmlm317)
