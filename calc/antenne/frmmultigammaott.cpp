// The two-band trapped antenna with the trap chosen by the program: both components for a
// reactance of 250 ohm on the higher frequency.

#include "trappedarmwindow.h"
#include "twobandtrap.h"

#include "common/numbers.h"
#include "common/registry.h"
#include "common/texts.h"

class frmmultigammaott : public TrappedArmWindow {
public:
    frmmultigammaott()
        : TrappedArmWindow("ANTENNA MULTIGAMMA TRAPPOLATA   -   CALCOLO AUTOMATICO DI INDUTTANZA E CAPACITA'")
    {
        cmdchiamabobine->setToolTip("procedura  per la costruzione della bobina");
        cmdesci->setToolTip("torna alla maschera principale");
        setFontStyle(Label2, 8.5, true);
        for (Label* l : {lblavviso, lblreattanze})
            setFontStyle(l, 8.5, true);
        setForeColor(lblavviso, QColor(0x80, 0x00, 0x00));
        setForeColor(lblreattanze, QColor(0x80, 0x00, 0x00));
        lblreattanze->hide();

        cmdcalcola->onClick([this] { calcola(); });
        cmdavviso->onClick([this] { openWindow("frmavvertenza", {{}, {}, ShowAs::Modal}); });
        cmdchiamabobine->onClick([this] { openCoilCalculator(); });
    }

private:
    void calcola()
    {
        lblavviso->hide();
        const Real F1 = readNumber(txtF1->text());
        const Real F2 = readNumber(txtF2->text());
        if (!frequenciesAccepted(F1 * F2, F1, F2, txtF1))
            return;
        const auto [A, B] = twobandtrap::arm(F1, F2, 71.15);
        lblA->setText("La lunghezza del tratto A è di mt. : " + formatFixed(A, 2));
        lblB->setText("La lunghezza del tratto B è di mt. : " + formatFixed(B, 2));
        // Both components at 250 ohm on the higher frequency, then the reactances of the values as
        // shown, with one decimal.
        const Real C = 159000 / (250 * F1);
        const QString TC = formatFixed(C, 1);
        const Real L = 250 / (6.28 * F1);
        const QString TL = formatFixed(L, 1);
        const auto x = twobandtrap::reactances(readLocaleNumber(TL), readLocaleNumber(TC), F1);
        lblreattanze->show();
        lblcapacita->setText("LA CAPACITA'  E'  pF  " + TC);
        lblinduttanza->setText("L' INDUTTANZA  E'  " + microSign + "H " + TL);
        showReactances(lblxl, lblxc, roundFixed(x.XL, 1), formatFixed(x.XC, 1));
    }

    Label* Label2 = label("Label2",
                          "CON IL SEMPLICE INSERIMENTO DELLE FREQUENZE IL PROGRAMMA CALCOLA I VALORI OTTIMALI DI "
                          "CAPACITA'  E INDUTTANZA",
                          {120, 2850, 7920, 480});
    Label* Label3 = label("Label3", "FREQUENZA PIU' ALTA in MHz", {120, 3495, 2760, 255});
    TextBox* txtF1 = textBox("txtF1", {2940, 3450, 1140, 315});
    Label* lblA = resultLabel("lblA", {4200, 3450, 3840, 315});
    Label* Label10 = label("Label10", "FREQUENZA PIU' BASSA in MHz", {120, 3915, 2760, 255});
    TextBox* txtF2 = textBox("txtF2", {2940, 3870, 1140, 315});
    Label* lblB = resultLabel("lblB", {4200, 3870, 3840, 315});
    Label* lblcapacita = resultLabel("lblcapacita", {120, 4350, 3840, 315});
    Label* lblinduttanza = resultLabel("lblinduttanza", {4200, 4350, 3840, 315});
    Label* lblxc = resultLabel("lblxc", {120, 4770, 3840, 315});
    Label* lblxl = resultLabel("lblxl", {4200, 4770, 3840, 315});
    Label* lblreattanze = label("lblreattanze",
                                "PER UN RENDIMENTO OTTIMALE DELLA TRAPPOLA LE REATTANZE CAPACITIVE E INDUTTIVE DEVONO "
                                "AVERE VALORI COMPRESI TRA 200 e 300 Ohm",
                                {120, 5190, 7920, 480});
    Label* lblavviso = label("lblavviso",
                             "QUESTA SCELTA CALCOLA I VALORI OTTIMIZZATI DI INDUTTANZA E CAPACITA'. PER INSERIRE VALORI "
                             "A PIACERE UTILIZZARE L'OPZIONE \"DIPOLO MULTIGAMMA\"",
                             {120, 4350, 7920, 735});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {120, 5790, 1560, 435});
    Button* cmdavviso = button("cmdavviso", "AVVISO", {1800, 5790, 1560, 435});
    Button* cmdchiamabobine = button("cmdchiamabobine", "costruzione della bobina", {3480, 5790, 2760, 435});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {6480, 5790, 1560, 435});
};

REGISTER_WINDOW("frmmultigammaott", frmmultigammaott)
