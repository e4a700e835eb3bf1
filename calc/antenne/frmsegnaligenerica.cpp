// Theoretical signal levels at a distance between two antennas of any gain.

#include "signallevels.h"

#include "common/numbers.h"
#include "common/registry.h"

class frmsegnaligenerica : public SignalLevelsWindow {
public:
    frmsegnaligenerica() : SignalLevelsWindow("INTENSITA'  DEI SEGNALI D' ANTENNA")
    {
        setFontStyle(Label1, 9, true);
        for (QWidget* w : {static_cast<QWidget*>(Label4), static_cast<QWidget*>(txtdistanza)})
            w->setToolTip("distanza su cui effettuare il calcolo");
        for (QWidget* w : {static_cast<QWidget*>(Label6), static_cast<QWidget*>(txtgt), static_cast<QWidget*>(Label7),
                           static_cast<QWidget*>(txtgr)})
            w->setToolTip("1.64 per il dipolo");
        setUpLevels({lblpr, lblpa, lblcampoe, lblcampoh, lbltensione}, "POTENZA GENERATA NELL'ANTENNA RICEVENTE : ",
                    "TENSIONE NELL'ANTENNA RICEVENTE : ", txtwatt);
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real P = readNumber(txtwatt->text());
        const Real d = readNumber(txtdistanza->text());
        const Real f = readNumber(txtfrequenza->text());
        const Real Gt = readNumber(txtgt->text());
        const Real Gr = readNumber(txtgr->text());
        showLevels(P * d * f * Gr * Gt, P, d, f, Gt, Gr);
    }

    Label* Label1 = label("Label1",
                          "VALORE TEORICO DEL FLUSSO DI POTENZA  DEI SEGNALI IRRADIATI DA UNA ANTENNA  IPOTETICAMENTE "
                          "RISCONTRABILI AD UNA DETERMINATA DISTANZA ",
                          {240, 180, 8400, 510});
    Label* Label2 = label("Label2", "SENZA TENERE CONTO DELLE VARIAZIONI DI PROPAGAZIONE", {240, 780, 8400, 255});
    Label* Label3 = label("Label3", "POTENZA DEL TRASMETTITORE IN WATT", {240, 1260, 5520, 255});
    TextBox* txtwatt = textBox("txtwatt", {5880, 1215, 1440, 345});
    Label* Label4 = label("Label4", "DISTANZA DAL TRASMETTITORE IN KM", {240, 1740, 5520, 255});
    TextBox* txtdistanza = textBox("txtdistanza", {5880, 1695, 1440, 345});
    Label* Label5 = label("Label5", "FREQUENZA DI TRASMISSIONE IN Mhz", {240, 2220, 5520, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {5880, 2175, 1440, 345});
    Label* Label6 = label("Label6", "GUADAGNO DELL'ANT. TX RISPETTO AL DIPOLO ISOTROPICO", {240, 2700, 5520, 255});
    TextBox* txtgt = textBox("txtgt", {5880, 2655, 1440, 345});
    Label* Label7 = label("Label7", "GUADAGNO DELL'ANT. RX RISPETTO AL DIPOLO ISOTROPICO", {240, 3180, 5520, 255});
    TextBox* txtgr = textBox("txtgr", {5880, 3135, 1440, 345});
    Label* lblpr = resultLabel("lblpr", {240, 3720, 8400, 360});
    Label* lblpa = resultLabel("lblpa", {240, 4140, 8400, 360});
    Label* lblcampoe = resultLabel("lblcampoe", {240, 4560, 8400, 360});
    Label* lblcampoh = resultLabel("lblcampoh", {240, 4980, 8400, 360});
    Label* lbltensione = resultLabel("lbltensione", {240, 5400, 8400, 360});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 5940, 2400, 450});
    Button* cmdesci = closeButton("cmdesci", "C H I U D I", {6240, 5940, 2400, 450});
};

REGISTER_WINDOW("frmsegnaligenerica", frmsegnaligenerica)
