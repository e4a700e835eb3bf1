// A switchable attenuator of four cells, each a symmetric T or pi pad that keeps the line
// impedance, so that any cell can be switched in or out.

#include "paddrawings.h"

#include "common/accessibility.h"
#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

#include <array>

namespace {
constexpr int cellWidth = 2700;
constexpr int cellStep = 2820;
constexpr int cells = 4;
constexpr int rowWidth = cellStep * (cells - 1) + cellWidth;
constexpr int rowHeight = 1440; // an unbalanced cell has no values under its lower rail

int cellLeft(int n) { return cellStep * n; }

void paintRow(QPainter& p, bool pi)
{
    for (int n = 0; n < cells; ++n) {
        if (pi)
            pads::paintPi(p, cellLeft(n), 0, cellWidth, false);
        else
            pads::paintT(p, cellLeft(n), 0, cellWidth, false);
    }
}
} // namespace

class frmattimpcost : public CalcWindow {
public:
    frmattimpcost()
        : CalcWindow("  ATTENUATORE AD IMPEDENZA COSTANTE            L'ENTRATA E L'USCITA PRESENTANO IL MEDESIMO "
                     "VALORE D'IMPEDENZA")
    {
        txtimpedenza->setToolTip("inserire il valore richiesto");
        // Each cell's field has its unit on its right, no caption: the screen reader names the cell.
        const std::array<const char*, cells> cellNames = {"prima", "seconda", "terza", "quarta"};
        for (int i = 0; i < cells; ++i)
            accessibility::nameField(txtdb[i], QStringLiteral("Attenuazione della %1 cella in dB").arg(cellNames[i]));
        for (TextBox* field : txtdb)
            field->setToolTip("inserire l'attenuazione richiesta");
        for (Label* heading : {Label6, Label7}) {
            heading->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            setFontStyle(heading, 9, true);
        }
        // lblr<element><cell>t and lblr<element><cell>p: R1 and R2 the symmetric arms, R3 the middle.
        for (int n = 0; n < cells; ++n) {
            const pads::CellLabels t = pads::tLabels(cellLeft(n), 0, cellWidth);
            const pads::CellLabels p = pads::piLabels(cellLeft(n), 0, cellWidth);
            const QString cell = QString::fromLatin1("%1").arg(n + 1);
            T[n][0] = valueLabel("lblr1" + cell + "t", t.R1, PictureT, "R1", Qt::AlignHCenter | Qt::AlignBottom);
            T[n][1] = valueLabel("lblr2" + cell + "t", t.R2, PictureT, "R2", Qt::AlignHCenter | Qt::AlignBottom);
            T[n][2] = valueLabel("lblr3" + cell + "t", t.R3, PictureT, "R3", Qt::AlignLeft | Qt::AlignVCenter);
            P[n][0] = valueLabel("lblr1" + cell + "p", p.R1, PicturePi, "R1  ", Qt::AlignRight | Qt::AlignVCenter);
            P[n][1] = valueLabel("lblr2" + cell + "p", p.R2, PicturePi, "R2  ", Qt::AlignLeft | Qt::AlignVCenter);
            P[n][2] = valueLabel("lblr3" + cell + "p", p.R3, PicturePi, "R3", Qt::AlignHCenter | Qt::AlignBottom);
        }
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void calcola()
    {
        std::array<Real, cells> A;
        for (int n = 0; n < cells; ++n)
            A[n] = readNumber(txtdb[n]->text());
        const Real Z = readNumber(txtimpedenza->text());
        if (A[0] * A[1] * A[2] * A[3] * Z <= 0) {
            warn(missingData, txtimpedenza, "messaggio di errore");
            return;
        }
        for (int n = 0; n < cells; ++n) {
            const Real K = pow(10, A[n] / 20); // voltage ratio of the cell
            const Real Rt = Z * (K - 1) / (K + 1);
            const Real R3t = 2 * K * Z / (K * K - 1);
            const Real Rp = Z * (K + 1) / (K - 1);
            const Real R3p = Z * (K * K - 1) / (2 * K);
            T[n][0]->setText(formatFixed(Rt, 1));
            T[n][1]->setText(formatFixed(Rt, 1));
            P[n][0]->setText(formatFixed(Rp, 1));
            P[n][1]->setText(formatFixed(Rp, 1));
            if (n == cells - 1) {
                // The last cell's middle resistor goes through a number again: no grouping.
                T[n][2]->setText(formatGeneral(roundFixed(R3t, 1)));
                P[n][2]->setText(formatGeneral(roundFixed(R3p, 1)));
            } else {
                T[n][2]->setText(formatFixed(R3t, 1));
                P[n][2]->setText(formatFixed(R3p, 1));
            }
        }
        lbldb->setText("L'ATTENUAZIONE TOTALE E' " + formatGeneral(A[0] + A[1] + A[2] + A[3]) + " dB");
    }

    static constexpr int left = 240;
    std::array<std::array<Label*, 3>, cells> T{};
    std::array<std::array<Label*, 3>, cells> P{};

    Label* Label1 = label("Label1", "IMPEDENZA in Ohm", {left, 300, 2100, 285});
    TextBox* txtimpedenza = textBox("txtimpedenza", {left + 2160, 240, 1200, 345}, nullptr, "50");
    TextBox* txtdb1 = textBox("txtdb1", {left + cellLeft(0) + 600, 840, 1080, 345});
    Label* lbldB1 = label("Label2", "dB", {left + cellLeft(0) + 1740, 900, 600, 285});
    TextBox* txtdb2 = textBox("txtdb2", {left + cellLeft(1) + 600, 840, 1080, 345});
    Label* lbldB2 = label("Label3", "dB", {left + cellLeft(1) + 1740, 900, 600, 285});
    TextBox* txtdb3 = textBox("txtdb3", {left + cellLeft(2) + 600, 840, 1080, 345});
    Label* lbldB3 = label("Label4", "dB", {left + cellLeft(2) + 1740, 900, 600, 285});
    TextBox* txtdb4 = textBox("txtdb4", {left + cellLeft(3) + 600, 840, 1080, 345});
    Label* lbldB4 = label("Label5", "dB", {left + cellLeft(3) + 1740, 900, 600, 285});
    const std::array<TextBox*, cells> txtdb = {txtdb1, txtdb2, txtdb3, txtdb4};
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {left + cellLeft(3), 180, 1800, 450});
    Button* cmdesci = pictureCloseButton("cmdesci", {left + rowWidth - 720, 5700, 720, 600});
    Label* Label6 = label("Label6", "RETE a T", {left, 1380, rowWidth, 285});
    Drawing* PictureT = drawing("PictureT", {left, 1680, rowWidth, rowHeight}, [](QPainter& p) { paintRow(p, false); });
    Label* Label7 = label("Label7", "RETE a P GRECO", {left, 3240, rowWidth, 285});
    Drawing* PicturePi = drawing("PicturePi", {left, 3540, rowWidth, rowHeight}, [](QPainter& p) { paintRow(p, true); });
    Label* lbldb = resultLabel("lbldb", {left, 5100, 6000, 360});
    Label* Label8 = label("Label8", "L'INGRESSO E L'USCITA POSSONO ESSERE INVERTITI", {left + 6240, 5100, 4920, 360});
    Label* Label9 = label("Label9",
                          "LE PRESTAZIONI DELLE DUE RETI SONO IDENTICHE, TUTTAVIA UNO DEI DUE TIPI PUO' RICHIEDERE "
                          "VALORI DI RESISTENZE CHE PIU' SI AVVICINANO AI VALORI COMMERCIALI STANDARD",
                          {left, 5580, rowWidth - 960, 480});
    Label* Label10 = label("Label10", "APPLICANDO COMMUTATORI DOPPI OGNI CELLA PUO'  ESSERE INSERITA O ESCLUSA",
                           {left, 6120, rowWidth - 960, 285});
};

REGISTER_WINDOW("frmattimpcost", frmattimpcost)
