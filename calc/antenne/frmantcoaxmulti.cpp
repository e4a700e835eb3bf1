// A two-band antenna whose traps are wound from coaxial cable: the capacitance between braid and
// centre conductor tunes the coil. From the frequencies, the coil former and a first guess of the
// turns, the cable needed, the trap's values and resonance, and the two sections of the arm.

#include "antennadrawing.h"

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

#include <QPainter>

namespace {
// The cables: radius in cm and capacitance per centimetre in pF.
struct Cable {
    double radius;
    double capacitance;
};
constexpr Cable cables[] = {{0.1275, 0.99}, {0.25, 0.935}};
} // namespace

class frmantcoaxmulti : public CalcWindow {
public:
    frmantcoaxmulti() : CalcWindow("ANTENNA MULTIGAMMA CON TRAPPOLE IN CAVO COASSIALE")
    {
        Label6->setToolTip("trappola di blocco");
        Label8->setToolTip("lungh.del tratto corispondente alla fr. più alta");
        Label9->setToolTip("lungh.del radiatore vert. o del semidipolo");
        for (TextBox* t : {txtf1, txtf2, txtdiametro, txtn})
            t->setToolTip("usa TAB per spostarti");
        setFontStyle(lblcalza, 8.5, true);
        setForeColor(lblcalza, QColor(0x80, 0x00, 0x00));
        for (Label* l : {lblfrequenza, lblrapporto, lbllunghezzaa, lbllunghezzab, lbllunghezzacavo, lblcalza})
            l->hide();

        Option1.onClick([this](int i) {
            s = cables[i].radius;
            c = cables[i].capacitance;
        });
        cmdcalcola->onClick([this] { calcola(); });
        cmdavviso->onClick([this] { openWindow("frmavvertenza", {{}, {}, ShowAs::Modal}); });
    }

    void load() override
    {
        Label1->setText("Inserire le frequenze di lavoro, il diametro del supporto della bobina e, come primo "
                        "tentativo, il numero delle spire. La frequenza di risonanza della bobina deve coincidere con "
                        "la frequenza di lavoro più alta: se se ne discosta sensibilmente, occorre variare il numero "
                        "delle spire o il diametro del supporto. Il diametro della bobina dovrebbe essere maggiore "
                        "della sua lunghezza, anche del doppio.");
    }

private:
    void calcola()
    {
        const Real F1 = readNumber(txtf1->text());
        const Real F2 = readNumber(txtf2->text());
        const Real D = readNumber(txtdiametro->text());
        const Real N = readNumber(txtn->text());
        if (F1 * F2 * D * N <= 0) {
            warn(missingData, txtf1);
            return;
        }
        const Real r = D / 2 + s;                          // radius of the turns at the cable's centre, cm
        const Single length = toSingle(2 + 6.28 * r * N);  // cable, cm
        const Real C = length * c;                         // pF
        // The single-layer coil, its length N turns of the cable's diameter, in the inch form.
        const Real L = (r * r * (N * N)) / (9 * r + 20 * N * s) / 2.54;
        const Real f0 = 159.155 / sqrt(L * C);
        const Real Q = (D + 2 * s) / (N * (2 * s));
        const Real A = 72 / F1;
        const Real B = 0.9 * (72 / F2);
        lblcap->setText("la capacità è pF: " + formatFixed(C, 2));
        lblimpedenza->setText("L'impedenza è uH : " + formatFixed(L, 2));
        lblfrequenza->setText(" LA BOBINA RISUONA A MHz: " + formatFixed(f0, 3));
        lblrapporto->setText(" IL RAPPORTO DIAMETRO/LUNGHEZZA E' = " + formatPattern(Q, "#0.##"));
        lbllunghezzaa->setText(" LA LUNGHEZZA DEL BRACCIO 'A' E' MT: " + formatFixed(A, 2));
        lbllunghezzab->setText(" LA LUNGHEZZA DEL BRACCIO 'B' E' MT: " + formatFixed(B, 2));
        lbllunghezzacavo->setText(" OCCORRONO cm. " + formatGeneral(toInteger16(length)) + " DI CAVO COASSIALE");
        for (Label* l : {lblfrequenza, lblrapporto, lbllunghezzaa, lbllunghezzab, lbllunghezzacavo, lblcalza})
            l->show();
    }

    Real s;
    Real c;

    Drawing* Picture1 = drawing("Picture1", {120, 120, 7920, 1920}, [](QPainter& p) { antenna::trappedArm(p, false); });
    Label* Label4 = label("Label4", "punto di alimentazione antenna", {120, 360, 3000, 255}, Picture1);
    Label* Label5 = label("Label5", "discesa", {780, 900, 900, 255}, Picture1);
    Label* Label6 = label("Label6", "bobina", {3600, 960, 900, 255}, Picture1);
    Label* Label8 = label("Label8", "  A", {2040, 960, 480, 255}, Picture1);
    Label* Label9 = label("Label9", " B", {3660, 1380, 480, 255}, Picture1);
    Label* Label1 = label("Label1", QString(), {120, 2160, 7920, 960});
    Frame* Frame1 = frame("Frame1", "SELEZIONA UN TIPO DI CAVO", {120, 3240, 2760, 1020});
    OptionGroup& Option1 = options("Option1",
                                   {{0, "RG 174U", {180, 300, 2400, 300}}, {1, "RG 58", {180, 630, 2400, 300}}},
                                   Frame1);
    Label* Label2 = label("Label2", "FREQUENZA PIU' ALTA IN MHz", {3000, 3285, 4080, 255});
    TextBox* txtf1 = textBox("txtf1", {7200, 3240, 840, 315});
    Label* Label3 = label("Label3", "FREQUENZA PIU' BASSA IN MHz", {3000, 3645, 4080, 255});
    TextBox* txtf2 = textBox("txtf2", {7200, 3600, 840, 315});
    Label* Label10 = label("Label10", "DIAMETRO DEL SUPPORTO BOBINA in cm.", {3000, 4005, 4080, 255});
    TextBox* txtdiametro = textBox("txtdiametro", {7200, 3960, 840, 315});
    Label* Label11 = label("Label11", "NUMERO SPIRE DELLA BOBINA IN CAVO COAX", {3000, 4365, 4080, 255});
    TextBox* txtn = textBox("txtn", {7200, 4320, 840, 315});
    Label* lblcap = resultLabel("lblcap", {120, 4800, 3840, 315});
    Label* lblimpedenza = resultLabel("lblimpedenza", {4200, 4800, 3840, 315});
    Label* lblfrequenza = resultLabel("lblfrequenza", {120, 5190, 3840, 315});
    Label* lblrapporto = resultLabel("lblrapporto", {4200, 5190, 3840, 315});
    Label* lbllunghezzaa = resultLabel("lbllunghezzaa", {120, 5580, 3840, 315});
    Label* lbllunghezzab = resultLabel("lbllunghezzab", {4200, 5580, 3840, 315});
    Label* lbllunghezzacavo = resultLabel("lbllunghezzacavo", {120, 5970, 7920, 315});
    Label* lblcalza = label("lblcalza", "LA CALZA DEL CAVO COAX DEVE ESSERE COLLEGATA AL BRACCIO \"A\" DEL DIPOLO",
                            {120, 6390, 7920, 255});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {120, 6840, 1560, 435});
    Button* cmdavviso = button("cmdavviso", "AVVISO", {1800, 6840, 1560, 435});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {6480, 6840, 1560, 435});
};

REGISTER_WINDOW("frmantcoaxmulti", frmantcoaxmulti)
