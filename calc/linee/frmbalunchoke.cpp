// Choke balun: a few turns of the feed cable itself at the feed point stop the current on the
// outside of the braid. A page of advice with the recommended lengths and turns for each band.

#include "common/calcwindow.h"
#include "common/registry.h"

namespace {
constexpr int tableLeft = 240;
constexpr int rowPitch = 300;
constexpr int headingTop = 2700;
Twips row(int i) { return {tableLeft, headingTop + (i + 1) * rowPitch, 9360, 270}; }
} // namespace

class frmbalunchoke : public CalcWindow {
public:
    frmbalunchoke() : CalcWindow("BALUN  CHOKE")
    {
        setFontStyle(Label1, 9);
        setFontStyle(Label2, 9);
        // The table's columns are typed with blanks; the labels paint them as columns.
        for (Label* l : {Label3, Label4, Label5, Label6, Label7, Label8}) {
            setFontStyle(l, 8, true);
            l->setWordWrap(false);
        }
        setForeColor(Label3, QColor(0x00, 0x00, 0xC0));
        setFontStyle(Label9, 9, true);
    }

private:
    Label* Label1 = label("Label1",
                          "Normalmente in un cavo coassiale le correnti dovrebbero scorrere in opposizione di fase "
                          "lungo il conduttore interno e la superficie esterna della calza. In condizioni di mancato "
                          "bilanciamento (frequenti in pratica) si viene a creare una corrente che interessa la "
                          "superficie esterna della calza con irradiazione di segnale e produzione di TVI.",
                          {240, 180, 9360, 1020});
    Label* Label2 = label("Label2",
                          "Il rimedio più semplice per tentare di bloccare questa corrente indesiderata, consiste nel "
                          "realizzare - nel punto di alimentazione dell'antenna - una bobina avvolgendo strettamente "
                          "alcune spire costituite dallo stesso cavo coassiale. Premesso che l'efficienza diminuisce "
                          "nelle bande basse, seguono i dati consigliati dalla Associazione Radioamatori Velsarino.",
                          {240, 1320, 9360, 1260});
    Label* Label3 = label("Label3",
                          "BANDA              RG 58   mt.      spire                  RG 213   mt.        spire",
                          {tableLeft, headingTop, 9360, 270});
    Label* Label4 = label("Label4", " 80                  6               6-8                     6,7                8", row(0));
    Label* Label5 = label("Label5", " 40                  4,5             6                       6,7                10", row(1));
    Label* Label6 = label("Label6", " 20                  2,7             8                       3                  4", row(2));
    Label* Label7 = label("Label7", " 15                  1,8             8                       2,7                6-8", row(3));
    Label* Label8 = label("Label8", " 10                  1,2             6-8                     1,8                6-8", row(4));
    Label* Label9 = label("Label9", "PER UN LARGA BANDA DA 80 A 10 MT CIRCA  7 SPIRE CON 3 MT", {240, 4680, 9360, 300});
    Button* cmdesci = closeButton("cmdesci", "C H I U D I", {8100, 5160, 1500, 450});
};

REGISTER_WINDOW("frmbalunchoke", frmbalunchoke)
