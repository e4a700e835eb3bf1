// The English abbreviations and terms of data sheets and magazines, with their Italian meaning:
// one line each, in a list that keeps them in alphabetical order.

#include "common/accessibility.h"
#include "common/calcwindow.h"
#include "common/registry.h"
#include "common/sortedlist.h"

namespace {
// In the order they are added; the list sorts them. Blanks, including trailing ones, are part of
// each line.
const char* const entries[] = {
    "AC  =  corrente alternata",
    "ACORN TUBE = valvola a ghianda per VHF e UHF",
    "A/D = convertitore da analogico a digitale",
    "ADJUST = regolare, tarare",
    "AERIAL = antenna, aereo",
    "AERIAL TUNIG COIL = bobina di accordo d'antenna",
    "AF = audiofrequenza, bassa frequenza",
    "AFC comando automatico di frequenza",
    "AFSK manipolazione a spostamento di frequenza audio",
    "AGC = controllo automatico del guadagno",
    "AIR CONDENSE = condensatore ad aria",
    "AIR INSULATED = isolato in aria",
    "AIR MAGNETIC CIRCUIT = circuito magnetico in aria",
    "ALC controllo automatico del livello",
    "ALL GLASS = tutto vetro (valvola senza zoccolo)",
    "ANL = limitatore automatico dei disturbi",
    "ANODE CIRCUIT = circuito anodico",
    "ANODE CURRENT = corrente anodica",
    "ANODE DISSIPATION = dissipazione anodica",
    "ANODE FOLLOWER = inseguitore anodico",
    "ASSOCIAZIONE USA = lega nazionale dei radioamatori americani",
    "ATV = televisione d'amatore",
    "AVC = controllo automatico di volume",
    "AVERAGE CURRENT = corrente media",
    "AVERAGE VOLTAGE = tensione media",
    "BALUN  = balanced/unbalanced - simmetrizzatore",
    "BASE = base (elettrodo del transistor)",
    "BOOSTER = amplificatore, elevatore di tensione",
    "BRASS = ottone",
    "CARRIER = portante",
    "CHECK LIST = lista di controllo",
    "COAXIAL LINE = linea coassiale",
    "CHOKE = impedenza, bobina di blocco",
    "COIL = bobina",
    "COLLECTOR = collettore",
    "COPPER = rame",
    "CU = rame (simbolo chimico)",
    "CRT = tubo a raggi catodici",
    "D/A = convertitore da digitale ad analogico",
    "DATA SHEET = foglio dati, caratteristiche",
    "DC  =  corrente continua",
    "DRAIN = pozzo (elettrodo del FET)",
    "EAR PHONE = auricolare",
    "EDP = elaborazione elettronica dei dati",
    "EHT = altissima tensione",
    "EME = collegamento Terra - Luna - Terra",
    "EMF = forza elettromotrice",
    "EMITTER = emettitore",
    "ENAMEL = smalto (filo smaltato)",
    "FE = IRON  ferro",
    "FET = transistor ad effetto di campo",
    "FF = flip-flop, multivibratore bistabile",
    "FM = modulazione di frequenza",
    "FOLLOWER = inseguitore",
    "FORWARD  = inverso, indiretto o riflesso",
    "FRONTEND = stadio d'ingresso",
    "FSK = manipolazione a spostamento di frequenza",
    "FULL RATING = pieno carico, valore nominale",
    "GAIN = guadagno",
    "GATE = porta (elettrodo del FET)",
    "GDO = ondametro ad assorbimento (grid dip)",
    "GND / GROUND = massa, terra",
    "H = unità di misura dell'induttanza",
    "HEART = cuore, parte centrale",
    "HF = alta frequenza (da 3 a 30 MHz)",
    "HT o HV = alta tensione",
    "INTERNATIONAL UNION = unione internazionale dei radioamatori",
    "IC = circuito integrato",
    "ID = corrente di drain",
    "IF = frequenza intermedia",
    "IN = inch - pollice (2,54 cm.)",
    "IN o INPUT = ingresso",
    "INSULATOR = isolatore",
    "IRC = buono di risposta internazionale",
    "IRON = ferro",
    "JFET = transistor ad effetto di campo a giunzione",
    "JUNCTION = giunzione",
    "K = chilo, mille",
    "KEY = tasto telegrafico",
    "LED = diodo emettitore di luce",
    "LO = oscillatore locale",
    "LSB = banda laterale inferiore",
    "LSI = integrazione su larga scala",
    "M = mega, un milione",
    "MIKE = microfono",
    "MIX = miscelatore",
    "MOSFET = transistor ad effetto di campo a ossido di metallo",
    "MOX = comando manuale della trasmissione",
    "MSG = messaggio",
    "MSI = integrazione su media scala",
    "NBFM = modulazione di frequenza a banda stretta",
    "n.c. = non collegato",
    "NC = normalmente chiuso (di un relè)",
    "NO = normalmente aperto (di un relè)",
    "NOISE = rumore, disturbo",
    "OPERATING = di lavoro, in funzionamento",
    "OSC = oscillatore",
    "OUTPUT = uscita",
    "PA = amplificatore di potenza, stadio finale",
    "pb = piombo",
    "PEAK = picco",
    "PEP = potenza di picco dell'inviluppo",
    "PEV = tensione inversa di picco",
    "PIN = piedino",
    "PLL = anello ad aggancio di fase",
    "PLUG = spina",
    "POWER SUPPLY = alimentatore",
    "PPM = parti per milione",
    "PTT = premere per trasmettere",
    "RANGE = portata, gamma",
    "RF = radiofrequenza",
    "R.M.S = valore efficace",
    "RTTY = radiotelescrivente",
    "SCR = raddrizzatore controllato al silicio",
    "SET = apparecchio, complesso",
    "SHIFT = spostamento",
    "SI = silicio",
    "SINE  = seno, sine wave=onda sinusoidale",
    "SN = stagno",
    "SOURCE = sorgente (elettrodo del FET)",
    "SPEAKER = altoparlante",
    "SQUARE  = quadrato, square wave=onda quadra ",
    "SQUELCH = silenziatore del ricevitore",
    "SSTV = televisione a scansione lenta",
    "TP = punto di prova",
    "TRANSFORMER = trasformatore",
    "TUBE = valvola, tubo elettronico",
    "TUNING = sintonia",
    "TURN = spira",
    "TVI = interferenza televisiva",
    "UJT = transistor unigiunzione",
    "UHF = frequenze ultra alte (da 300 a 3000 MHz)",
    "USB = banda laterale superiore",
    "VCO = oscillatore controllato in tensione",
    "VCXO = oscillatore a quarzo controllato in tensione",
    "VHF = frequenze molto alte (da 30 a 300 MHz)",
    "VOX = commutazione a comando vocale",
    "VSWR = rapporto di onde stazionarie",
    "VXO = oscillatore a quarzo a frequenza variabile",
    "WAVE = onda",
    "WIRE = filo, conduttore",
    "WPM = parole al minuto",
    "XTAL  = cristallo di quarzo ",
};
} // namespace

class frmdizionario : public CalcWindow {
public:
    frmdizionario() : CalcWindow("Abbreviazioni e terminologia ricorrente")
    {
        readingList(cbodizionario);
        cbodizionario->setMaxVisibleItems(24);
        accessibility::nameField(cbodizionario, "Abbreviazione");
    }

    void load() override
    {
        for (const char* entry : entries)
            addSorted(cbodizionario, QString::fromUtf8(entry));
        cbodizionario->setCurrentIndex(-1);
        cbodizionario->setText("A/D  =  convertitore da analogico a digitale");
    }

private:
    Combo* cbodizionario = combo("cbodizionario", {240, 240, 7320, 330}, nullptr, true);
    Button* cmdesci = closeButton("cmdesci", "ESCI", {6120, 900, 1440, 450});
};

REGISTER_WINDOW("frmdizionario", frmdizionario)
