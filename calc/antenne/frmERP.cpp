// Effective radiated power: the transmitter's power less the losses of the coaxial feeder and its
// connectors, times the antenna's gain.

#include "common/calcwindow.h"
#include "common/numbers.h"
#include "common/registry.h"

#include <array>

namespace {
// Attenuation of each cable in dB per 100 m, and the loss of one connector in dB, by band. A band
// runs up to its frequency; the last one is stretched to 3200 MHz, the highest frequency the window
// takes, so that no frequency it accepts is left without a row.
struct Band {
    double upToMHz;
    std::array<double, 5> cable; // RG 58, RG 8 - 213, TV 6.8 mm, RG 217, RG 62
    double connector;
};
constexpr std::array<Band, 7> bands = {{
    {10, {4.59, 1.8, 2.2, 1.35, 2.8}, 0.1},
    {50, {10.8, 4.27, 6.2, 3.28, 6.23}, 0.1},
    {100, {16.1, 6.23, 6.9, 4.59, 9.68}, 0.2},
    {200, {24.3, 8.86, 10.2, 6.56, 12}, 0.2},
    {400, {39.4, 13.5, 15, 10.17, 17.4}, 0.3},
    {1000, {78.7, 26.3, 23.3, 18, 28.5}, 0.3},
    {3200, {177, 52.5, 52.5, 40.7, 60.7}, 0.4}, // measured up to 3000 MHz
}};
constexpr double highestMHz = 3200;
} // namespace

class frmERP : public CalcWindow {
public:
    frmERP() : CalcWindow("POTENZA EFFETTIVA IRRADIATA - E R P")
    {
        Frame1->setToolTip("NATURALMENTE IMPEDENZE DIVERSE DEVONO ESSERE ADATTATE");
        Option1(2)->setToolTip("IMPEDENZE DIVERSE DEVONO ESSERE ADATTATE");
        Option1(4)->setToolTip("IMPEDENZE DIVERSE DEVONO ESSERE ADATTATE");
        txtW->setToolTip("POTENZA MEDIA AL WATTMETRO");
        txtguadagno->setToolTip("guadagno dell'ant. rispetto al dipolo isotropico");
        setFontStyle(Label1, 9, true);
        for (Label* result : {lblerp, lblpt})
            setFontStyle(result, 10, true);
        cmdcalcola->onClick([this] { calcola(); });
    }

private:
    void calcola()
    {
        const Real F = readNumber(txtfrequenza->text());
        const Real W = readNumber(txtW->text());
        const Real L = readNumber(txtlunghezza->text());
        const Real N = readNumber(txtnr->text());
        const Real G = readNumber(txtguadagno->text());
        const Real product = F * W * L * N * G;
        // A gain of 0 dB or no connector at all counts as missing too.
        if (product == 0) {
            warn(missingData, txtfrequenza);
            return;
        }
        if (product < 0)
            return;
        for (const Band& band : bands) {
            if (F <= band.upToMHz) {
                A = band.cable.at(std::size_t(Option1.selected()));
                C = Real(band.connector);
                break;
            }
        }
        if (F > highestMHz) {
            warn("FREQUENZA ECCESSIVA", txtfrequenza, "AVVVERTIMENTO");
            return;
        }
        const Real LL = L * A / 100; // dB in the cable
        const Real CL = N * C;       // dB in the connectors
        const Real TL = LL + CL;
        const Real Pa = W / pow(10, TL / 10);  // watts reaching the antenna
        Single ERP = pow(10, G / 10) * Pa;
        ERP = roundPattern(ERP, "##0.##");
        lblerp->setText("POTENZA IRRADIATA  " + formatGeneral(ERP) + " Watt");
        lblpt->setText("PERDITA TOT. DELLA LINEA  " + formatPattern(TL, "#0.##") + " dB");
    }

    // The cable's attenuation and the connector loss of the last calculation, kept for the program's
    // whole run as the window's working values.
    static inline Real A;
    static inline Single C;

    Frame* Frame1 = frame("Frame1", " Tipi di cavo ", {5520, 1260, 2400, 2580});
    OptionGroup& Option1 = options("Option1",
                                   {{0, "RG 58", {180, 300, 2040, 375}},
                                    {1, "RG 8 - 213", {180, 735, 2040, 375}},
                                    {2, "TV 6.8 mm", {180, 1170, 2040, 375}},
                                    {3, "RG 217", {180, 1605, 2040, 375}},
                                    {4, "RG 62", {180, 2040, 2040, 375}}},
                                   Frame1);
    Label* Label1 = label("Label1",
                          "LA POTENZA EFFETTIVA IRRADIATA E' FUNZIONE DELLA POTENZA DEL TX, DELLA FREQUENZA,  DELLA "
                          "LUNGHEZZA  E  QUALITA' DELLA LINEA,   DELLE PERDITE COMPLESSIVE E DEL GUADAGNO DELL'ANTENNA - "
                          "VIENE DENOMINATA \"E R P \"",
                          {240, 180, 7680, 840});
    Label* Label2 = label("Label2", "FREQUENZA in MHz", {240, 1320, 3720, 255});
    TextBox* txtfrequenza = textBox("txtfrequenza", {4080, 1275, 1200, 345});
    Label* Label3 = label("Label3", "POTENZA D' USCITA TX in Watt", {240, 1800, 3720, 255});
    TextBox* txtW = textBox("txtW", {4080, 1755, 1200, 345});
    Label* Label4 = label("Label4", "LUNGHEZZA DEL COAX in mt", {240, 2280, 3720, 255});
    TextBox* txtlunghezza = textBox("txtlunghezza", {4080, 2235, 1200, 345});
    Label* Label5 = label("Label5", "NR. DEI CONNETTORI USATI", {240, 2760, 3720, 255});
    TextBox* txtnr = textBox("txtnr", {4080, 2715, 1200, 345});
    Label* Label6 = label("Label6", "GUADAGNO ISO DELL'ANTENNA in dB (dipolo 1/2 onda =  + 2.14 dB dipolo ISO)",
                          {240, 3180, 3720, 480});
    TextBox* txtguadagno = textBox("txtguadagno", {4080, 3240, 1200, 345});
    Label* lblerp = resultLabel("lblerp", {240, 4020, 7680, 390});
    Label* lblpt = resultLabel("lblpt", {240, 4500, 7680, 390});
    Label* Label7 = label("Label7", "I RISULTATI SONO OVVIAMENTE TEORICI ED INDICATIVI", {240, 5040, 7680, 255});
    Button* cmdcalcola = button("cmdcalcola", "CALCOLA", {240, 5460, 2400, 450});
    Button* cmdesci = closeButton("cmdesci", "E S C I", {5520, 5460, 2400, 450});
};

REGISTER_WINDOW("frmERP", frmERP)
