// Raising the output of a fixed 78xx regulator with a divider on its common terminal.

#include "regulatorcircuit.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/variant.h"

#include <QPainter>

#include <array>

namespace {
struct Regulator {
    const char* part;
    double volts; // nominal output
};

const std::array<Regulator, 6> regulators = {{
    {"7805", 5}, {"7808", 8}, {"7812", 12}, {"7815", 15}, {"7818", 18}, {"7824", 24},
}};

// The divider carries 25 mA, well above the regulator's own quiescent current, so that the
// quiescent current hardly moves the output.
constexpr double dividerCurrent = 0.025;
constexpr double highestOutput = 35;

void paint78xx(QPainter& p)
{
    regulator::paintSupplySide(p, "2.000 uF", "100 nF", QString(), "M");
    regulator::paintDividerOutput(p, QString(), "100 nF", "200 uF");
}
} // namespace

class frm78xx : public CalcWindow {
public:
    frm78xx() : CalcWindow("INTEGRATI STABILIZZATORI DELLA SERIE 78xx")
    {
        Label7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Label7->hide();
        Option1.onClick([this](int i) { regulatorChosen(i); });
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void regulatorChosen(int i)
    {
        lblr1->setText("R1");
        lblr2->setText("R2");
        txtvu->clear();
        lbl78xx->setText(regulators[std::size_t(i)].part);
        Vn = Real(regulators[std::size_t(i)].volts);
    }

    void calcola()
    {
        const Real Vu = readNumber(txtvu->text());
        if (Vu > highestOutput || Vu <= Vn) {
            warn("DATO NON CONGRUO", txtvu);
            return;
        }
        const Variant R1 = formatFixed(Vn / dividerCurrent, 0);
        Real R2 = (Vu - Vn) / dividerCurrent;
        R2 = roundFixed(R2, 0);
        lblr1->setText(R1.text() + " Ohm");
        lblr2->setText(formatGeneral(R2) + " Ohm");
        lblvout->setText(formatGeneral(Vu) + " Volt Out");
        lblvin->setText(formatGeneral(1.4 * Vu) + " Volt Input"); // room for the regulator's drop
        Label7->show();
    }

    Single Vn;

    Frame* Frame1 = frame("Frame1", "SIGLA ", {240, 180, 1800, 3240});
    OptionGroup& Option1 = options("Option1",
                                   {{0, regulators[0].part, {240, 330, 1320, 390}},
                                    {1, regulators[1].part, {240, 800, 1320, 390}},
                                    {2, regulators[2].part, {240, 1270, 1320, 390}},
                                    {3, regulators[3].part, {240, 1740, 1320, 390}},
                                    {4, regulators[4].part, {240, 2210, 1320, 390}},
                                    {5, regulators[5].part, {240, 2680, 1320, 390}}},
                                   Frame1);
    Label* Label1 = label("Label1", "TENSIONE DESIDERATA IN USCITA :", {2280, 300, 3360, 285});
    TextBox* txtvu = textBox("txtvu", {5700, 240, 1200, 345});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {7200, 180, 1680, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {9000, 180, 1680, 450});
    Drawing* Picture1 = drawing("Picture1", {2280, 840, regulator::width, regulator::height}, paint78xx);
    Label* lbl78xx = valueLabel("lbl78xx", {int(regulator::bodyLeft), 480, 1200, 285}, Picture1, "78xx",
                                Qt::AlignHCenter | Qt::AlignVCenter);
    Label* lblvin = valueLabel("lblvin", regulator::inputVoltage, Picture1, "V. In");
    Label* lblvout = valueLabel("lblvout", regulator::outputVoltage, Picture1, "V. Out", Qt::AlignRight | Qt::AlignVCenter);
    Label* lblr1 = valueLabel("lblr1", regulator::r1Value, Picture1, "R1");
    Label* lblr2 = valueLabel("lblr2", regulator::r2Value, Picture1, "R2", Qt::AlignRight | Qt::AlignVCenter);
    Label* Label7 = label("Label7", "10 microF",
                          {int(regulator::bypassX) - 600, int(regulator::groundRail) + 95, 1200, 250}, Picture1);
    Label* Label2 = label("Label2",
                          "ANCHE SE GLI INTEGRATI STABILIZZATORI DELLA SERIE 78xx SONO PREDISPOSTI PER FORNIRE IN "
                          "USCITA VALORI STANDARD DI TENSIONE E' POSSIBILE OTTENERE VALORI  MAGGIORI DI QUELLI "
                          "PREFISSATI",
                          {240, 4320, 10440, 480});
    Label* Label12 = label("Label12",
                           "IN PRATICA CONVIENE EVITARE VARIAZIONI ECCESSIVAMENTE AMPIE RIMANENDO NELL'AMBITO DI UNA "
                           "TENSIONE STANDARD E L'ALTRA. INOLTRE IL VALORE DI R2 NON DOVREBBE SUPERARE QUELLO DI R1",
                           {240, 4860, 10440, 480});
};

REGISTER_WINDOW("frm78xx", frm78xx)
