// Theoretical signal levels at a distance between two half-wave dipoles.

#include "signallevels.h"

#include "common/numbers.h"
#include "common/registry.h"

class frmsegnalidipolo : public SignalLevelsWindow {
public:
    frmsegnalidipolo() : SignalLevelsWindow("INTESITA' DEI SEGNALI D'ANTENNA")
    {
        setFontStyle(Label1, 9, true);
        setUpLevels({lblpr, lblpa, lblcampoe, lblcampoh, lbltensione}, "POTENZA GENERATA NEL DIPOLO RICEVENTE : ",
                    "TENSIONE NEL DIPOLO RICEVENTE : ", txtwatt);
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real P = readNumber(txtwatt->text());
        const Real d = readNumber(txtdistanza->text());
        const Real f = readNumber(txtfrequenza->text());
        const Real dipoleGain = 1.64; // a half-wave dipole over the isotropic antenna, as a power ratio
        showLevels(P * d * f, P, d, f, dipoleGain, dipoleGain);
    }

    Label* Label1 = label("Label1",
                          "VALORE TEORICO DEL FLUSSO DI POTENZA  DEI SEGNALI IRRADIATI DA UN DIPOLO A MEZZ ' ONDA "
                          "IPOTETICAMENTE RISCONTRABILI AD UNA DETERMINATA DISTANZA ",
                          {240, 180, 8400, 510});
    Label* Label2 = label("Label2",
                          "NELL'IPOTESI CHE IL SEGNALE VENGA TRASMESSO E RICEVUTO DA DUE DIPOLI  A MEZZ' ONDA E SENZA "
                          "TENERE CONTO DELLE VARIAZIONI DI PROPAGAZIONE",
                          {240, 780, 8400, 510});
    Label* Label3 = label("Label3", "POTENZA DEL TRASMETTITORE IN WATT", {240, 1500, 5520, 255});
    TextBox* txtwatt = textBox("txtwatt", {5880, 1455, 1440, 345});
    Label* Label4 = label("Label4", "DISTANZA DAL TRASMETTITORE IN KM", {240, 1980, 5520, 255});
    TextBox* txtdistanza = textBox("txtdistanza", {5880, 1935, 1440, 345});
    Label* Label5 = label("Label5", "FREQUENZA DI TRASMISSIONE IN Mhz", {240, 2460, 5520, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {5880, 2415, 1440, 345});
    Label* lblpr = resultLabel("lblpr", {240, 3000, 8400, 360});
    Label* lblpa = resultLabel("lblpa", {240, 3420, 8400, 360});
    Label* lblcampoe = resultLabel("lblcampoe", {240, 3840, 8400, 360});
    Label* lblcampoh = resultLabel("lblcampoh", {240, 4260, 8400, 360});
    Label* lbltensione = resultLabel("lbltensione", {240, 4680, 8400, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 5220, 2400, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {6240, 5220, 2400, 450});
};

REGISTER_WINDOW("frmsegnalidipolo", frmsegnalidipolo)
