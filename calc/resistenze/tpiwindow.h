#pragma once
// The T and pi attenuator windows, plain and balanced: for two impedances and a loss, the three
// resistors of each network, and the least loss any pad between those impedances has.

#include "paddrawings.h"
#include "pads.h"

#include "common/calcwindow.h"
#include "common/numbers.h"

#include <QPainter>

class TPiWindow : public CalcWindow {
public:
    TPiWindow(const QString& title, bool balanced) : CalcWindow(title), balanced_(balanced)
    {
        for (TextBox* field : {txtZI, txtZO, txtLD})
            field->setToolTip("inserire i dati");
        for (Label* heading : {Label6, Label7}) {
            heading->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            setFontStyle(heading, 9, true);
        }
        if (balanced) {
            lblR1Ta = valueLabel("lblR1Ta", tCell.R1lower, PictureT, "R1", Qt::AlignHCenter | Qt::AlignTop);
            lblR2Ta = valueLabel("lblR2Ta", tCell.R2lower, PictureT, "R2", Qt::AlignHCenter | Qt::AlignTop);
            lblR3Pa = valueLabel("lblR3Pa", piCell.R3lower, PicturePi, "R3", Qt::AlignHCenter | Qt::AlignTop);
        }
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real ZI = readNumber(txtZI->text());
        const Real ZO = readNumber(txtZO->text());
        const Real A = readNumber(txtLD->text());
        if (A * ZO * ZI <= 0) {
            warn(missingData, txtZI);
            return;
        }
        if (ZI < ZO) {
            warn("IMPEDENZA IN < IMPEDENZA OUT", txtZI, "messaggio di errore");
            return;
        }
        // At the least loss the pad degenerates into the L network (one arm of the T becomes 0, one
        // of the pi infinite); below it no resistive pad exists.
        const Real Lmin = minimumLoss(ZI, ZO);
        if (A <= Lmin) {
            warn("DATI NON CONGRUI", txtLD, "messaggio di errore");
            return;
        }
        const Pad T = tPad(ZI, ZO, A);
        const Pad P = piPad(ZI, ZO, A);
        if (balanced_) {
            // The series arms split between the two legs: the T's input and output arms, the pi's
            // middle one.
            lblR1T->setText(formatGeneral(T.R1 / 2));
            lblR1Ta->setText(lblR1T->text());
            lblR2T->setText(formatGeneral(T.R2 / 2));
            lblR2Ta->setText(lblR2T->text());
            lblR3T->setText(formatGeneral(T.R3));
            lblR1P->setText(formatGeneral(P.R1));
            lblR2P->setText(formatGeneral(P.R2));
            const Single halfR3 = P.R3 / 2;
            lblR3P->setText(formatGeneral(halfR3));
            lblR3Pa->setText(lblR3P->text());
        } else {
            lblR1T->setText(formatGeneral(T.R1));
            lblR2T->setText(formatGeneral(T.R2));
            lblR3T->setText(formatGeneral(T.R3));
            lblR1P->setText(formatGeneral(P.R1));
            lblR2P->setText(formatGeneral(P.R2));
            lblR3P->setText(formatGeneral(Single(P.R3)));
        }
        lblperdita->setText("PERDITA D'INSERZIONE " + formatGeneral(roundHundredths(Lmin)) + " dB");
    }

    const bool balanced_;
    static constexpr int cellWidth = 4200;
    const pads::CellLabels tCell = pads::tLabels(0, 0, cellWidth);
    const pads::CellLabels piCell = pads::piLabels(0, 0, cellWidth);

protected:
    Label* Label1 = label("Label1", "IMPEDENZA D' INGRESSO in OHM", {240, 300, 3420, 285});
    TextBox* txtZI = textBox("txtZI", {3720, 240, 1440, 345});
    Label* Label2 = label("Label2", "IMPEDENZA D' USCITA in OHM", {240, 780, 3420, 285});
    TextBox* txtZO = textBox("txtZO", {3720, 720, 1440, 345});
    Label* Label3 = label("Label3", "ATTENUAZIONE DESIDERATA in DB", {240, 1260, 3420, 285});
    TextBox* txtLD = textBox("txtLD", {3720, 1200, 1440, 345});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {5760, 240, 3120, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {5760, 840, 3120, 450});
    Label* Label4 = label("Label4",
                          "L'IMPEDENZA D' INGRESSO DEVE ESSERE MAGGIORE O UGUALE ALL'IMPEDENZA D' USCITA  QUANDO "
                          "E' UGUALE NON SI HANNO PERDITE D' INSERZIONE",
                          {240, 1740, 8640, 480});
    Label* Label5 = label("Label5",
                          "Quando le impedenze sono diverse, determinati valori di attenuazione non consentono il "
                          "calcolo",
                          {240, 2280, 8640, 285});
    Label* Label6 = label("Label6", "RETE a T", {240, 2700, cellWidth, 285});
    Label* Label7 = label("Label7", "RETE a P GRECO", {4680, 2700, cellWidth, 285});
    Drawing* PictureT = drawing("PictureT", {240, 3000, cellWidth, pads::cellHeight + 60}, [balanced = balanced_](QPainter& p) {
        pads::paintT(p, 0, 0, cellWidth, balanced);
    });
    Drawing* PicturePi = drawing("PicturePi", {4680, 3000, cellWidth, pads::cellHeight + 60}, [balanced = balanced_](QPainter& p) {
        pads::paintPi(p, 0, 0, cellWidth, balanced);
    });
    Label* lblR1T = valueLabel("lblR1T", tCell.R1, PictureT, "R1", Qt::AlignHCenter | Qt::AlignBottom);
    Label* lblR2T = valueLabel("lblR2T", tCell.R2, PictureT, "R2", Qt::AlignHCenter | Qt::AlignBottom);
    Label* lblR3T = valueLabel("lblR3T", tCell.R3, PictureT, "R3", Qt::AlignLeft | Qt::AlignVCenter);
    Label* lblR1Ta = nullptr;
    Label* lblR2Ta = nullptr;
    Label* lblR1P = valueLabel("lblR1P", piCell.R1, PicturePi, "R1  ", Qt::AlignRight | Qt::AlignVCenter);
    Label* lblR2P = valueLabel("lblR2P", piCell.R2, PicturePi, "R2  ", Qt::AlignLeft | Qt::AlignVCenter);
    Label* lblR3P = valueLabel("lblR3P", piCell.R3, PicturePi, "R3", Qt::AlignHCenter | Qt::AlignBottom);
    Label* lblR3Pa = nullptr;
    Label* lblperdita = resultLabel("lblperdita", {240, 4860, 8640, 360});
};
