#pragma once
// The L-network windows, plain and balanced: the two resistors that match a higher impedance to a
// lower one with the least loss, and that loss.

#include "paddrawings.h"
#include "pads.h"

#include "common/calcwindow.h"
#include "common/numbers.h"

#include <QPainter>

class LNetworkWindow : public CalcWindow {
public:
    LNetworkWindow(const QString& title, bool balanced) : CalcWindow(title), balanced_(balanced)
    {
        for (TextBox* field : {txtRH, txtRL})
            field->setToolTip("inserire i dati");
        setFontStyle(Label3, 9, true);
        Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (balanced)
            lblR1a = valueLabel("lblR1a", pads::lSeriesLowerLabel, Picture1, "R1", Qt::AlignHCenter | Qt::AlignTop);
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real RH = readNumber(txtRH->text());
        const Real RL = readNumber(txtRL->text());
        if (RH * RL <= 0) {
            warn(missingData, txtRH);
            return;
        }
        if (RH <= RL) {
            warn("L'impedenza IN deve essere maggiore dell'impedenza OUT", txtRH, "messaggio di errore");
            return;
        }
        const LNetwork n = lNetwork(RH, RL);
        if (balanced_) {
            // Half the series resistor in each leg keeps both lines at the same impedance to ground.
            lblR1->setText(formatFixed(n.R1 / 2, 1));
            lblR1a->setText(lblR1->text());
        } else {
            lblR1->setText(formatFixed(n.R1, 1));
        }
        lblR2->setText(formatFixed(n.R2, 1));
        lblperdita->setText("L'ATTENUAZIONE E' " + formatGeneral(n.loss) + " dB");
    }

    const bool balanced_;

protected:
    Label* Label1 = label("Label1", "IMPEDENZA D' INGRESSO in OHM", {240, 300, 3300, 285});
    TextBox* txtRH = textBox("txtRH", {3600, 240, 1440, 345});
    Label* Label2 = label("Label2", "IMPEDENZA D' USCITA in OHM", {240, 780, 3300, 285});
    TextBox* txtRL = textBox("txtRL", {3600, 720, 1440, 345});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {5400, 180, 1800, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {5400, 720, 1800, 450});
    Label* Label3 = label("Label3", "La rete a L è la più semplice rete idonea ad adattare due impedenze diverse ",
                          {240, 1320, 6960, 285});
    Label* Label4 = label("Label4", "L'IMPEDENZA D' INGRESSO DEVE ESSERE MAGGIORE DELL'IMPEDENZA D' USCITA",
                          {240, 1680, 6960, 285});
    Drawing* Picture1 = drawing("Picture1", {1320, 2100, pads::lWidth, pads::lHeight},
                                [balanced = balanced_](QPainter& p) { pads::paintL(p, balanced); });
    Label* lblR1 = valueLabel("lblR1", pads::lSeriesLabel, Picture1, "R1", Qt::AlignHCenter | Qt::AlignBottom);
    Label* lblR2 = valueLabel("lblR2", pads::lShuntLabel, Picture1, "R2", Qt::AlignLeft | Qt::AlignVCenter);
    Label* lblR1a = nullptr;
    Label* Label5 = label("Label5", "lato impedenza maggiore", pads::lHighSide, Picture1);
    Label* Label6 = label("Label6", "lato impedenza minore", pads::lLowSide, Picture1);
    Label* lblperdita = resultLabel("lblperdita", {240, 5040, 6960, 360});
};
