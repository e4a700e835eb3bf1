// A small mains transformer on a laminated core: from the core's width and stack height and the
// two voltages, the sections, the power the core carries, the turns and the wires of both windings.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/variant.h"

class frmtrasformatori : public CalcWindow {
public:
    frmtrasformatori() : CalcWindow("CALCOLO TRASFORMATORI DI ALIMENTAZIONE")
    {
        // Before the first calculation each result shows its own name.
        lblSL->setText("SEZIONE LORDA  mmq");
        lblSN->setText("SEZIONE NETTA  mmq");
        lblSP->setText("SPIRE PER VOLT PRIMARIO");
        lblSS->setText("SPIRE PER VOLT SECONDARIO");
        lbltotSP->setText("TOTALE SPIRE PRIMARIO");
        lbltotSS->setText("TOTALE SPIRE SECONDARIO");
        lbldiamP->setText("DIAMETRO DEL FILO PRIM.  mm");
        lbldiamS->setText("DIAMETRO DEL FILO SEC.   mm");
        lblampprim->setText("AMPER PRIMARIO");
        lblampsec->setText("AMPER  SECONDARIO");
        lblWATT->setText("POTENZA IN WATT");
        setFontStyle(Label1, 8.5);
        for (Label* l : {lblSL, lblSN, lblSP, lblSS, lbltotSP, lbltotSS, lbldiamP, lbldiamS, lblampprim, lblampsec, lblWATT})
            setFontStyle(l, 9, true);
        // The quality of the laminations: power factor and turns constant.
        Option1.onClick([this](int index) {
            switch (index) {
            case 0: k = Real(0.8); K = 4100; break;
            case 1: k = Real(0.83); K = 3750; break;
            case 2: k = Real(0.86); K = 3600; break;
            }
        });
        cmdcalcola->onClick([this] { calcola(); });
        cmdchiamatabella->onClick([this] { openWindow("frmuniel", {Placement{180, 300}, Placement{6100, 6000}}); });
    }

private:
    void calcola()
    {
        const Real Wc = readNumber(txtlunghezza->text());
        const Real Hc = readNumber(txtaltezza->text());
        const Real Vp = readNumber(txtvp->text());
        const Real Vs = readNumber(txtvs->text());
        if (Vs * Vp * Hc * Wc <= 0) {
            warn(missingData, txtlunghezza);
            return;
        }
        const Real SL = Hc * Wc; // gross section, mm²
        const Real SN = 0.95 * SL;
        if (SL < 160) {
            warn("SEZIONE TROPPO PICCOLA", txtlunghezza);
            return;
        }
        if (SL > 20000) {
            warn("SEZIONE TROPPO GROSSA", txtlunghezza);
            return;
        }
        const std::int16_t W = toInteger16(k * (SL * SL) / 13500);
        // Each of these is kept as its "##0.##" text, and the next step starts from that text.
        const Variant Np = formatPattern(K / SN, "##0.##");
        const Variant Ns = formatPattern(1.06 * Np, "##0.##");
        const std::int16_t Tp = toInteger16(Np * Vp);
        const std::int16_t Ts = toInteger16(Ns * Vs);
        const Variant Ip = formatPattern(W / Vp, "##0.##");
        const Variant Is = formatPattern(W / Vs, "##0.##");
        const Variant Dp = formatPattern(sqrt(Ip) * 0.72, "##0.##");
        const Variant Ds = formatPattern(sqrt(Is) * 0.72, "##0.##");
        lblSL->setText("SEZIONE LORDA mmq: " + formatGeneral(SL));
        lblSN->setText("SEZIONE NETTA mmq: " + formatGeneral(SN));
        lblSP->setText("SPIRE PER VOLT PRIMARIO N. " + Np.text());
        lblSS->setText("SPIRE PER VOLT SECONDARIO N. " + Ns.text());
        lbltotSP->setText("TOTALE SPIRE PRIMARIO N. " + formatGeneral(Tp));
        lbltotSS->setText("TOTALE SPIRE SECONDARIO N. " + formatGeneral(Ts));
        lbldiamP->setText("DIAMETRO FILO PRIM. mm. " + Dp.text());
        lbldiamS->setText("DIAMETRO FILO SEC.  mm. " + Ds.text());
        lblampprim->setText("AMPER PRIMARIO : " + Ip.text());
        lblampsec->setText("AMPER SECONDARIO : " + Is.text());
        lblWATT->setText("POTENZA IN WATT : " + formatGeneral(W));
    }

    Single k;  // power factor of the laminations
    int K = 0; // turns constant of the laminations

    Label* Label1 = label("Label1",
                          "Gli elementi principali che individuano un trasformatrore sono la potenza (in Watt) che è "
                          "proporzionale alla sezione del nucleo,  la tensione dell'avvolgimento primario e quella "
                          "dell'avvolgimento secondario o dei secondari. La potenza è inoltre dipendente dalla qualità "
                          "dei lamierini.",
                          {240, 120, 9360, 720});
    Frame* Frame1 = frame("Frame1", "QUALITA'  DEI  LAMIERINI", {240, 960, 3120, 1560});
    OptionGroup& Option1 = options("Option1",
                                   {{0, "Qualità bassa", {180, 360, 2760, 300}},
                                    {1, "Qualità media", {180, 750, 2760, 300}},
                                    {2, "A granuli orientati", {180, 1140, 2760, 300}}},
                                   Frame1);
    Label* Label2 = label("Label2", "larghezza del nucleo in mm", {3600, 1020, 3480, 255});
    TextBox* txtlunghezza = textBox("txtlunghezza", {7200, 960, 1200, 315});
    Label* Label3 = label("Label3", "altezza del nucleo in mm", {3600, 1410, 3480, 255});
    TextBox* txtaltezza = textBox("txtaltezza", {7200, 1350, 1200, 315});
    Label* Label4 = label("Label4", "Tensione primario in Volt", {3600, 1800, 3480, 255});
    TextBox* txtvp = textBox("txtvp", {7200, 1740, 1200, 315}, nullptr, "230");
    Label* Label5 = label("Label5", "Tensione secondario in Volt", {3600, 2190, 3480, 255});
    TextBox* txtvs = textBox("txtvs", {7200, 2130, 1200, 315});
    Label* lblSL = resultLabel("lblSL", {240, 2760, 4560, 315});
    Label* lblSN = resultLabel("lblSN", {5040, 2760, 4560, 315});
    Label* lblSP = resultLabel("lblSP", {240, 3150, 4560, 315});
    Label* lblSS = resultLabel("lblSS", {5040, 3150, 4560, 315});
    Label* lbltotSP = resultLabel("lbltotSP", {240, 3540, 4560, 315});
    Label* lbltotSS = resultLabel("lbltotSS", {5040, 3540, 4560, 315});
    Label* lbldiamP = resultLabel("lbldiamP", {240, 3930, 4560, 315});
    Label* lbldiamS = resultLabel("lbldiamS", {5040, 3930, 4560, 315});
    Label* lblampprim = resultLabel("lblampprim", {240, 4320, 4560, 315});
    Label* lblampsec = resultLabel("lblampsec", {5040, 4320, 4560, 315});
    Label* lblWATT = resultLabel("lblWATT", {240, 4710, 4560, 315});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 5280, 1800, 450});
    Button* cmdchiamatabella = button("cmdchiamatabella", "TABELLA DIMENSIONE LAMIERINI", {2280, 5280, 4200, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {7800, 5280, 1800, 450});
};

REGISTER_WINDOW("frmtrasformatori", frmtrasformatori)
