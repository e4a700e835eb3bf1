// A two-band wire antenna with a parallel L-C trap that blocks the higher frequency: from the two
// frequencies and one component of the trap, the two sections of the arm, the other component and
// the reactances of both.

#include "trappedarmwindow.h"
#include "twobandtrap.h"

#include "common/numbers.h"
#include "common/registry.h"

class frmantmultigamma : public TrappedArmWindow {
public:
    frmantmultigamma() : TrappedArmWindow("ANTENNA MULTIGAMMA TRAPPOLATA")
    {
        Frame1->setToolTip("effettuare una scelta");
        cmdchiamabobine->setToolTip("procedura  per la costruzione della bobina");
        cmdesci->setToolTip("torna alla maschera principale");
        setFontStyle(lblreattanze, 8.5, true);
        setForeColor(lblreattanze, QColor(0x80, 0x00, 0x00));
        lblreattanze->hide();

        Option1.onClick([this](int i) { optionChosen(i); });
        cmdcalcola->onClick([this] { calcola(); });
        cmdavviso->onClick([this] { openWindow("frmavvertenza", {{}, {}, ShowAs::Modal}); });
        cmdchiamabobine->onClick([this] { openCoilCalculator(); });
    }

    void load() override
    {
        lblA->hide();
        lblB->hide();
        lbloutput->hide();
    }

private:
    void optionChosen(int i)
    {
        lbldato->setText(i == 0 ? "CAPACITA' in pFARAD " : "INDUTTANZA in microH ");
        // The field changes its meaning: its text and every result go.
        txtdato->clear();
        for (Label* l : {lblA, lblB, lblreattanze, lbloutput, lblxc, lblxl})
            l->hide();
    }

    void calcola()
    {
        const Real F1 = readNumber(txtF1->text());
        const Real F2 = readNumber(txtF2->text());
        const Real X = readNumber(txtdato->text());
        if (!frequenciesAccepted(F1 * F2 * X, F1, F2, txtF1))
            return;
        // 72 for the lower band here, where the optimised window has 71.15.
        const auto [A, B] = twobandtrap::arm(F1, F2, 72);
        const QString TA = formatFixed(A, 3);
        const QString TB = formatFixed(B, 3);
        // The other component, for a trap resonant on the higher frequency.
        const Real Y = 25300 / (X * (F1 * F1));
        const QString TY = formatFixed(Y, 2);
        const Real y = readLocaleNumber(TY);
        for (Label* l : {lblA, lblB, lbloutput, lblreattanze})
            l->show();
        lblA->setText("La lunghezza del tratto A è di mt. : " + TA);
        lblB->setText("La lunghezza del tratto B è di mt. : " + TB);
        // The reactance of the computed component is that of its value as shown, with two decimals.
        twobandtrap::Reactances x;
        if (Option1.selected() == 0) {
            lbloutput->setText("L'induttanza della bobina è microH : " + TY);
            x = twobandtrap::reactances(y, X, F1);
        } else {
            lbloutput->setText("La capacità del condensatore è pF : " + TY);
            x = twobandtrap::reactances(X, y, F1);
        }
        showReactances(lblxl, lblxc, roundFixed(x.XL, 1), formatFixed(x.XC, 1));
    }

    Label* Label2 = label("Label2",
                          "oltre alle frequenze per cui si intende costruire l'antenna, occorre siano note o "
                          "l'induttanza della bobina o la capacità del condensatore da porre in parallelo, dipendenti "
                          "dalla frequenza più alta",
                          {120, 2850, 7920, 480});
    Frame* Frame1 = frame("Frame1", "Dati conosciuti", {120, 3390, 3960, 1020});
    OptionGroup& Option1 = options("Option1",
                                   {{0, "E' NOTA LA CAPACITA'", {180, 300, 3600, 300}},
                                    {1, "E' NOTA L' INDUTTANZA", {180, 630, 3600, 300}}},
                                   Frame1);
    Label* Label3 = label("Label3", "FREQUENZA PIU' ALTA in MHz", {120, 4575, 2760, 255});
    TextBox* txtF1 = textBox("txtF1", {2940, 4530, 1140, 315});
    Label* lblA = resultLabel("lblA", {4200, 4530, 3840, 315});
    Label* Label10 = label("Label10", "FREQUENZA PIU' BASSA in MHz", {120, 4995, 2760, 255});
    TextBox* txtF2 = textBox("txtF2", {2940, 4950, 1140, 315});
    Label* lblB = resultLabel("lblB", {4200, 4950, 3840, 315});
    Label* lbldato = label("lbldato", QString(), {120, 5415, 2760, 255});
    TextBox* txtdato = textBox("txtdato", {2940, 5370, 1140, 315});
    Label* lbloutput = resultLabel("lbloutput", {4200, 5370, 3840, 315});
    Label* lblxl = resultLabel("lblxl", {120, 5850, 3840, 315});
    Label* lblxc = resultLabel("lblxc", {4200, 5850, 3840, 315});
    Label* lblreattanze = label("lblreattanze",
                                "PER UN RENDIMENTO OTTIMALE DELLA BOBINA LE REATTANZE DEVONO AVERE VALORI COMPRESI TRA "
                                "200 e 300 Ohm",
                                {120, 6270, 7920, 480});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {120, 6870, 1560, 435});
    Button* cmdavviso = button("cmdavviso", "AVVISO", {1800, 6870, 1560, 435});
    Button* cmdchiamabobine = button("cmdchiamabobine", "costruzione della bobina", {3480, 6870, 2760, 435});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {6480, 6870, 1560, 435});
};

REGISTER_WINDOW("frmantmultigamma", frmantmultigamma)
