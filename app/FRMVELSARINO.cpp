// The main window: the program's name blinking over a crystal radio, the menu tree that opens every
// calculator, and the button that ends the program.

#include "firstpaint.h"
#include "menusearch.h"
#include "menutree.h"
#include "startup.h"

#include "common/calcwindow.h"
#include "common/registry.h"
#include "common/windowmanager.h"

#include <QApplication>
#include <QMenuBar>
#include <QShortcut>
#include <QProxyStyle>

namespace {
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

// Ten entries share the width of the window: the menu bar keeps them close together, three
// pixels of padding around each caption and no gap between them.
class CompactMenuBarStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_MenuBarItemSpacing)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        if (type == CT_MenuBarItem && !contents.isEmpty())
            return contents + QSize(2 * padding, 2 * padding);
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    }

private:
    static constexpr int padding = 3;
};

QStyle* compactMenuBarStyle()
{
    // One for the program; the application owns it, since a widget does not own its style.
    static QStyle* style = [] {
        auto* made = new CompactMenuBarStyle;
        made->setParent(qApp);
        return made;
    }();
    return style;
}
} // namespace

class FRMVELSARINO : public CalcWindow {
public:
    FRMVELSARINO() : CalcWindow("VELSARINO    -   TONDELLA")
    {
        buildMenuBar(menuBar(), this);
        // The window shows the menus' titles, not their entries: those go in once it is on screen.
        afterFirstPaint(this, [this] { fillMenus(menuBar()); });
        offerCopy(false);
        menuBar()->setStyle(compactMenuBarStyle());
        // F10 opens the first menu, as in the GNOME programs; the cursor keys go on from there.
        auto* openMenus = new QShortcut(QKeySequence(Qt::Key_F10), this);
        openMenus->setObjectName("menuShortcut");
        openMenus->setContext(Qt::WindowShortcut);
        connect(openMenus, &QShortcut::activated, this, [this] {
            if (!menuBar()->actions().isEmpty())
                menuBar()->setActiveAction(menuBar()->actions().first());
        });
        setBackground(":/assets/crystal_radio.svg");

        setFontStyle(lbltitolo, 20, true, "DejaVu Serif");
        setForeColor(lbltitolo, red);
        lbltitolo->setWordWrap(false);
        lbltitolo->setToolTip("clicca per fermare");
        lbltitolo->onClick([this] { Timer1->setEnabled(false); });
        // The keyboard stops the blinking too: Tab reaches the title, Space or Return click it.
        lbltitolo->setFocusPolicy(Qt::TabFocus);

        LBLVERSIONE->setToolTip("maggio 2002");
        LBLVERSIONE->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setForeColor(LBLVERSIONE, QColor(250, 240, 215));

        cdmexit->setToolTip("CHIUDI TUTTO");
        cdmexit->onClick([] {
            if (showMessage("SEI SICURO ?", "AVVISO", MessageIcon::Question) ==
                MessageAnswer::Yes)
                WindowManager::instance().endProgram();
        });

        // The title alternates red and blue once a second, starting red.
        Timer1->onTick([this] { setForeColor(lbltitolo, foreColor(lbltitolo) == red ? blue : red); });
    }

    void load() override
    {
        setSizeTwips(8595, 6690);
        addMenuSearch(this);
        Timer1->setInterval(1000);
    }

private:
    Label* lbltitolo = label("lbltitolo", "VELSARINO", {360, 240, 3300, 600});
    Label* LBLVERSIONE = label("LBLVERSIONE", " vers. 2.10", {5700, 5460, 1500, 255});
    Button* cdmexit = pictureCloseButton("cdmexit", {7500, 5220, 720, 600});
    Timer* Timer1 = timer("Timer1");
};

CalcWindow* createMainWindow()
{
    WindowRegistry::Naming naming("FRMVELSARINO");
    auto* window = new FRMVELSARINO;
    WindowManager::instance().setMainWindow(window);
    window->load();
    return window;
}
