// The band-pass filter is a high-pass cell followed by a low-pass cell: this window says so and
// leads to the two windows that design them.

#include "common/calcwindow.h"
#include "common/registry.h"
#include "common/windowmanager.h"

class frmpassabanda : public CalcWindow {
public:
    frmpassabanda() : CalcWindow("FILTRI PASSA BANDA")
    {
        setFontStyle(Label1, 9, true);
        Command1->onClick([this] { goTo("frmpassabasso"); });
        Command2->onClick([this] { goTo("frmpassaalto"); });
    }

private:
    // This window goes away first, so the filter window opens on its own, afresh or as it was left.
    void goTo(const QString& form)
    {
        close();
        WindowManager::instance().open(form, ShowAs::Modeless, nullptr);
    }

    Label* Label1 = label("Label1",
                          "Il filtro passa banda è costituito da un filtro passa alto collegato ad un filtro passa "
                          "basso e, pertanto, si rimanda ai rispettivi procedimenti di calcolo. NOTA: la frequenza di "
                          "taglio del filtro passa alto corrisponderà alla  più bassa frequenza che si intende non "
                          "attenuare, mentre la frequenza di taglio del filtro passa basso corrisponderà alla più alta "
                          "frequenza che si intende non attenuare.",
                          {240, 240, 6960, 1320});
    Button* Command1 = button("Command1", "vai ai filtri passa basso", {240, 1800, 2640, 450});
    Button* Command2 = button("Command2", "vai ai filtri passa alto", {3000, 1800, 2640, 450});
    Button* Command3 = closeButton("Command3", "CHIUDI", {5760, 1800, 1440, 450});
};

REGISTER_WINDOW("frmpassabanda", frmpassabanda)
