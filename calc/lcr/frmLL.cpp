// Impedance of two inductances wired in series and in parallel (no mutual coupling).

#include "network.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/pictureicon.h"
#include "common/registry.h"

namespace {
const std::vector<network::Branch> series = {{{network::Kind::L, "L1"}, {network::Kind::L, "L2"}}};
const std::vector<network::Branch> parallel = {{{network::Kind::L, "L1"}}, {{network::Kind::L, "L2"}}};
} // namespace

class frmLL : public CalcWindow {
public:
    frmLL() : CalcWindow("IMPEDENZA di :  INDUTTANZA  +  INDUTTANZA")
    {
        for (Label* l : {Label4, Label5})
            setFontStyle(l, 9, true);
        cmdchiudi->setIcon(pictureIcon(":/assets/exit.svg"));
        cmdchiudi->setIconSize(QSize(28, 28));
        for (TextBox* t : {txtl1, txtl2, txtf})
            t->onChange([this] { clearResults(); });
        cmdcalcola->onClick([this] { calcola(); });
        cmdchiamabobine->onClick([this] { openCoilCalculator({400, 300}, {4100, 2800}); });
    }

private:
    void clearResults()
    {
        for (Label* l : {lblimpserie, lblimpparallelo, lblfase})
            l->setText(QString());
    }

    void calcola()
    {
        const Real L1 = readNumber(txtl1->text());
        const Real L2 = readNumber(txtl2->text());
        const Real f = readNumber(txtf->text());
        if (L1 * L2 * f == 0) {
            warn(missingData, txtl1);
            return;
        }
        if (L1 * L2 * f < 0)
            return;
        const Real Ls = L1 + L2;
        const Real Lp = L1 * L2 / (L1 + L2);
        // 6.28 for 2 pi, as on the bench card this window was made from.
        const Real Zs = 6.28 * Ls * f;
        const Real Zp = roundPattern(6.28 * Lp * f, "#,##0.#");
        lblimpserie->setText("IMPEDENZA SERIE " + formatPattern(Zs, "#,##0.#") + " Ohm");
        lblimpparallelo->setText("IMPEDENZA PARALLELO " + formatGeneral(Zp) + " Ohm");
        lblfase->setText("ANGOLO DI FASE 90° ");
    }

    Label* Label1 = label("Label1", "uH prima induttanza ", {240, 345, 2460, 255});
    TextBox* txtl1 = textBox("txtl1", {2760, 300, 1560, 330});
    Label* Label2 = label("Label2", "uH seconda induttanza ", {240, 825, 2460, 255});
    TextBox* txtl2 = textBox("txtl2", {2760, 780, 1560, 330});
    Label* Label3 = label("Label3", "frequenza in MHz ", {240, 1305, 2460, 255});
    TextBox* txtf = textBox("txtf", {2760, 1260, 1560, 330});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {4800, 240, 2640, 420});
    Button* cmdchiamabobine = button("cmdchiamabobine", "Costruzione bobine", {4800, 720, 2640, 420});
    Button* cmdchiudi = closeButton("cmdchiudi", QString(), {4800, 1200, 2640, 420});
    Label* Label4 = label("Label4", "CONFIGURAZIONE SERIE", {240, 1860, 3480, 285});
    Label* Label5 = label("Label5", "CONFIGURAZIONE PARALLELO", {3960, 1860, 3480, 285});
    Drawing* Picture1 = drawing("Picture1", {240, 2220, 3480, network::heightFor(1)},
                                [](QPainter& p) { network::paint(p, 3480, series); });
    Drawing* Picture2 = drawing("Picture2", {3960, 2220, 3480, network::heightFor(2)},
                                [](QPainter& p) { network::paint(p, 3480, parallel); });
    Label* lblimpserie = resultLabel("lblimpserie", {240, 3900, 3480, 345});
    Label* lblimpparallelo = resultLabel("lblimpparallelo", {3960, 3900, 3480, 345});
    Label* lblfase = resultLabel("lblfase", {240, 4380, 7200, 345});
};

REGISTER_WINDOW("frmLL", frmLL)
