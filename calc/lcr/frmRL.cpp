// Impedance of a resistance and an inductance wired in series and in parallel.

#include "network.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

namespace {
const std::vector<network::Branch> series = {{{network::Kind::R, "R"}, {network::Kind::L, "L"}}};
const std::vector<network::Branch> parallel = {{{network::Kind::R, "R"}}, {{network::Kind::L, "L"}}};
const QString oneDecimal = "#,##0.#";
} // namespace

class frmRL : public CalcWindow {
public:
    frmRL() : CalcWindow("IMPEDENZA di :  RESISTENZA  +  INDUTTANZA")
    {
        for (Label* l : {Label4, Label5})
            setFontStyle(l, 9, true);
        for (TextBox* t : {txtr, txtl, txtf})
            t->onChange([this] { clearResults(); });
        cmdcalcola->onClick([this] { calcola(); });
        cmdchiamabobine->onClick([this] { openCoilCalculator({400, 300}, {4100, 2800}); });
    }

private:
    void clearResults()
    {
        for (Label* l : {lblimpserie, lblimpparallelo, lblfases, lblfasep})
            l->setText(QString());
    }

    void calcola()
    {
        const Real R = readNumber(txtr->text());
        const Real L = readNumber(txtl->text());
        const Real f = readNumber(txtf->text());
        if (R * L * f == 0) {
            warn(missingData, txtr);
            return;
        }
        if (R * L * f < 0)
            return;
        const Real XL = 6.283 * L * f; // ohm, from microhenry and megahertz
        const Real Zs = sqrt(XL * XL + R * R);
        const Real Zp = R * XL / sqrt(XL * XL + R * R);
        const Real phis = atan(XL / R) * 180 / 3.1415;
        const Real phip = atan(R / XL) * 180 / 3.1415;
        lblimpserie->setText("IMPEDENZA SERIE " + formatPattern(Zs, oneDecimal) + " Ohm");
        lblimpparallelo->setText("IMPEDENZA PARALLELO " + formatGeneral(roundPattern(Zp, oneDecimal)) + " Ohm");
        lblfases->setText("ANGOLO DI FASE SERIE  " + formatPattern(phis, oneDecimal) + "  GRADI");
        lblfasep->setText("ANGOLO DI FASE PARALLELO " + formatPattern(phip, oneDecimal) + "  GRADI");
    }

    Label* Label1 = label("Label1", "RESISTENZA  in Ohm", {240, 345, 2460, 255});
    TextBox* txtr = textBox("txtr", {2760, 300, 1560, 330});
    Label* Label2 = label("Label2", "INDUTTANZA in uH", {240, 825, 2460, 255});
    TextBox* txtl = textBox("txtl", {2760, 780, 1560, 330});
    Label* Label3 = label("Label3", "FREQUENZA  in MHz ", {240, 1305, 2460, 255});
    TextBox* txtf = textBox("txtf", {2760, 1260, 1560, 330});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {4800, 240, 2640, 420});
    Button* cmdchiamabobine = button("cmdchiamabobine", "Costruzione bobine", {4800, 720, 2640, 420});
    Button* cmdchiudi = closeButton("cmdchiudi", "C H I U D I", {4800, 1200, 2640, 420});
    Label* Label4 = label("Label4", "CONFIGURAZIONE SERIE", {240, 1860, 3480, 285});
    Label* Label5 = label("Label5", "CONFIGURAZIONE PARALLELO", {3960, 1860, 3480, 285});
    Drawing* Picture1 = drawing("Picture1", {240, 2220, 3480, network::heightFor(1)},
                                [](QPainter& p) { network::paint(p, 3480, series); });
    Drawing* Picture2 = drawing("Picture2", {3960, 2220, 3480, network::heightFor(2)},
                                [](QPainter& p) { network::paint(p, 3480, parallel); });
    Label* lblimpserie = resultLabel("lblimpserie", {240, 3900, 3480, 345});
    Label* lblfases = resultLabel("lblfases", {240, 4320, 3480, 345});
    Label* lblimpparallelo = resultLabel("lblimpparallelo", {3960, 3900, 3480, 345});
    Label* lblfasep = resultLabel("lblfasep", {3960, 4320, 3480, 345});
};

REGISTER_WINDOW("frmRL", frmRL)
