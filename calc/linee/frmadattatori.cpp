// Quarter-wave transformer between an antenna and a 52 or 75 ohm feed line: the impedance the
// section of line must have and its length in cable of the usual velocity factor.

#include "common/calcwindow.h"
#include "common/coaxdrawing.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/schematic.h"

#include <QPainter>

namespace {
// The diagram, in twips of the drawing: the dipole across the top, the section hanging from its
// centre, the feed line below it.
constexpr int centreX = 2040;
constexpr int dipoleY = 330;
constexpr int sectionTop = 620;
constexpr int sectionBottom = 1700;
constexpr int feedBottom = 2520;

void paintArrangement(QPainter& p)
{
    using namespace coaxdrawing;
    schematic::begin(p);
    conductor(p, {240, dipoleY}, {centreX - 110, dipoleY});
    conductor(p, {centreX + 110, dipoleY}, {3840, dipoleY});
    insulator(p, {centreX, dipoleY});
    schematic::wire(p, {{centreX - 110, dipoleY}, {centreX - 40, sectionTop}});
    schematic::wire(p, {{centreX + 110, dipoleY}, {centreX + 40, sectionTop}});
    coax(p, {centreX, sectionTop}, {centreX, sectionBottom}, section);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 15));
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(QRectF(centreX - 90, sectionBottom - 10, 180, 120));
    coax(p, {centreX, sectionBottom + 110}, {centreX, feedBottom});
}
} // namespace

class frmadattatori : public CalcWindow {
public:
    frmadattatori() : CalcWindow("ADATTAMENTO D' IMPEDENZA           TRASFORMATORI A 1/4 D'ONDA")
    {
        for (Label* text : {lbltesto, Label2, Label3})
            setFontStyle(text, 8, true);
        for (Label* caption : {Label4, Label5})
            setFontStyle(caption, 8.5, true);
        setFontStyle(lblimpadattatore, 9, true);
        setFontStyle(lbllunghezza, 9, true);
        lbllung->setText("1/4 LAMBDA");

        Option1.onClick([this](int) { clearAll(); });
        txtf->onChange([this] {
            lblimpadattatore->setText(QString());
            lbllunghezza->setText(QString());
            lbllung->setText(QString());
        });
        txtimpantenna->onChange([this] {
            lblimpadattatore->setText(QString());
            lbllunghezza->setText(QString());
            lblimpantenna->setText(QString());
        });
        cmdcalcola->onClick([this] { calcola(); });
        cmdchiamacavi->onClick([this] { openWindow("frmcaviRG", {}); });
        cmdchiamaesempi->onClick([this] { openWindow("frmesempiadattatori", {}); });
    }

private:
    void clearAll()
    {
        lbllunghezza->setText(QString());
        lblimpadattatore->setText(QString());
        lblimpantenna->setText(QString());
        lblimplinea->setText(QString());
    }

    void calcola()
    {
        F = readNumber(txtf->text());
        Zant = readNumber(txtimpantenna->text());
        // An antenna that already has the impedance of the chosen feed line needs no transformer,
        // whatever the frequency.
        if (Option1.selected() == 0) {
            if (Zant == 52) {
                warn("NON OCCORRE ADATTATORE", txtimpantenna, noticeTitle);
                return;
            }
            Zline = 52;
            vf = 0.66;
        } else {
            if (Zant == 75) {
                warn("NON OCCORRE ADATTATORE", txtimpantenna, noticeTitle);
                return;
            }
            Zline = 75;
            vf = 0.8;
        }
        const Real P = F * Zant * Zline;
        if (P == 0) {
            warn(missingData, txtf);
            return;
        }
        if (P < 0)
            return;
        const Real Zq = sqrt(Zline * Zant);
        const QString Tq = formatFixed(Zq, 1);
        L = roundFixed((75 / F) * vf, 2); // 75 / F: a quarter of the free-space wavelength, metres

        lblimpadattatore->setText("IMPEDENZA DELL'ADATTATORE : OHM  " + Tq);
        lbllunghezza->setText("LUNGHEZZA DELLO SPEZZONE : mt.  " + formatGeneral(L));
        lbllung->setText(formatGeneral(L) + " mt.");
        lblimpantenna->setText(formatGeneral(Zant) + " Ohm");
        lblimplinea->setText(formatGeneral(Zline) + "  Ohm");
    }

    Real F;
    Real Zant;
    int Zline = 0;
    Real vf;
    Real L;

    Label* lbltesto = label("lbltesto",
                            "UN ADATTATORE D' IMPEDENZA CONSENTE DI UTILIZZARE UNA LINEA DI ALIMENTAZIONE CON IMPEDENZA "
                            "CARATTERISTICA DIVERSA DA QUELLA DELL'ANTENNA NEL PUNTO DI COLLEGAMENTO.",
                            {240, 120, 9240, 450});
    Label* Label2 = label("Label2",
                          "UN POSSIBILE ADATTATORE E' QUELLO CON LINEA AD UN QUARTO D' ONDA,  COSTITUITO DA UN TRATTO "
                          "DI LINEA DI LUNGHEZZA PARI ALLA QUARTA PARTE DELLA LUNGHEZZA D'ONDA DI TRASMISSIONE.",
                          {240, 600, 9240, 450});
    Label* Label3 = label("Label3",
                          "IL TRATTO AGGIUNTIVO PUO' CONSISTERE IN UNA LINEA BIFILARE O PIU' COMODAMENTE IN UNO "
                          "SPEZZONE DI CAVO COASSIALE, DI IMPEDENZA CARATTERISTICA NOTA E SEMPRE DI LUNGHEZZA PARI AD "
                          "UN QUARTO D' ONDA.",
                          {240, 1080, 9240, 690});
    Frame* Frame1 = frame("Frame1", " IMPEDENZA CAVO DI DISCESA ", {240, 2940, 4380, 690});
    OptionGroup& Option1 = options("Option1",
                                   {{0, "IMPEDENZA  52 Ohm", {150, 300, 2040, 300}},
                                    {1, "IMPEDENZA  75 Ohm", {2250, 300, 2040, 300}}},
                                   Frame1);
    Label* Label4 = label("Label4", "FREQUENZA DI UTILIZZO IN  MHz  : ", {240, 2040, 3180, 255});
    TextBox* txtf = textBox("txtf", {3420, 1995, 1200, 315});
    Label* Label5 = label("Label5", "IMPEDENZA ANTENNA IN OHM : ", {240, 2520, 3180, 255});
    TextBox* txtimpantenna = textBox("txtimpantenna", {3420, 2475, 1200, 315});
    Label* lblimpadattatore = resultLabel("lblimpadattatore", {240, 3810, 4380, 375});
    Label* lbllunghezza = resultLabel("lbllunghezza", {240, 4290, 4380, 375});
    Drawing* Picture1 = drawing("Picture1", {4920, 1920, 4560, 2700}, paintArrangement);
    Label* lblimpantenna = valueLabel("lblimpantenna", {centreX + 180, dipoleY + 150, 1800, 255}, Picture1);
    Label* lbllung = valueLabel("lbllung", {centreX + 180, 1020, 1800, 255}, Picture1);
    Label* Label6 = label("Label6", "CAVO DISCESA", {300, 2040, 1560, 255}, Picture1);
    Label* lblimplinea = valueLabel("lblimplinea", {centreX + 180, 2040, 1800, 255}, Picture1);
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 4860, 1500, 450});
    Button* cmdchiamacavi = button("cmdchiamacavi", "CAVI COASSIALI", {1860, 4860, 2100, 450});
    Button* cmdchiamaesempi = button("cmdchiamaesempi", "ESEMPI IN  PRATICA", {4080, 4860, 2400, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {7980, 4860, 1500, 450});
};

REGISTER_WINDOW("frmadattatori", frmadattatori)
