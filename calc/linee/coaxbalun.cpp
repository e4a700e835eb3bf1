#include "coaxbalun.h"

namespace {
constexpr int drawingWidth = 4800;
constexpr int drawingHeight = 3840;
constexpr double mid = 2400;
constexpr double dipoleY = 480;
constexpr double a = mid - 300; // the two sections
constexpr double b = mid + 300;
constexpr double sectionTop = 780;
constexpr double junctionY = 2460;

} // namespace

void CoaxBalunWindow::paint(QPainter& p, Form form)
{
    using namespace coaxdrawing;
    schematic::begin(p);
    conductor(p, {120, dipoleY}, {a - 60, dipoleY});
    conductor(p, {b + 60, dipoleY}, {drawingWidth - 120, dipoleY});
    insulator(p, {mid, dipoleY});
    if (form == Form::TwoQuarters) {
        // Two quarter-wave pieces hanging from the dipole's terminals, their braids joined at the
        // bottom where the feed line arrives.
        schematic::wire(p, {{a - 60, dipoleY}, {a, sectionTop}});
        schematic::wire(p, {{b + 60, dipoleY}, {b, sectionTop}});
        coax(p, {a, sectionTop}, {a, junctionY}, section);
        coax(p, {b, sectionTop}, {b, junctionY}, section);
    } else {
        // The quarter-wave piece straight down, the three-quarter piece folded beside it.
        schematic::wire(p, {{a - 60, dipoleY}, {a, sectionTop}});
        schematic::wire(p, {{b + 60, dipoleY}, {b + 60, sectionTop - 120}, {b + 1380, sectionTop - 120}, {b + 1380, sectionTop}});
        coax(p, {a, sectionTop}, {a, junctionY}, section);
        coax(p, QPolygonF({{b + 1380, sectionTop}, {b + 1380, 3480}, {b + 720, 3480}, {b + 720, sectionTop + 300},
                           {b, sectionTop + 300}, {b, junctionY}}),
             section);
    }
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 15));
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(QRectF(a - 90, junctionY, b - a + 180, 150));
    coax(p, {a - 60, junctionY + 150}, {a - 60, drawingHeight - 60});
}

CoaxBalunWindow::CoaxBalunWindow(const QString& title, Form form, const QString& note)
    : CalcWindow(title), form_(form)
{
    Picture1 = drawing("Picture1", {240, 240, drawingWidth, drawingHeight},
                       [form](QPainter& p) { paint(p, form); });
    Label2 = label("Label2", "D I P O L O", {120, 45, 1800, 255}, Picture1);
    Label3 = label("Label3", "BILANCIATO", {drawingWidth - 1560, 45, 1500, 255}, Picture1);
    Label4 = label("Label4", "CAVO DISCESA", {90, 3000, 1620, 255}, Picture1);
    Label5 = label("Label5", "SBILANCIATO", {90, 3300, 1620, 255}, Picture1);
    const bool three = form == Form::QuarterAndThreeQuarters;
    lbllunghezza = valueLabel("lbllunghezza",
                              three ? Twips{600, 1440, 1380, 255} : Twips{int(b) + 150, 1440, 1500, 255},
                              Picture1);
    lbllunghezza->setText("1/4 LAMBDA");
    if (three) {
        lbllunghezza1 = valueLabel("lbllunghezza1", {int(b) + 600, 3570, 1500, 255}, Picture1);
        lbllunghezza1->setText("3/4 LAMBDA");
    }
    Label6 = label("Label6", note, {5280, 240, 3240, 960});
    cmdchiamacavi = button("cmdchiamacavi", "CAVI COASSIALI", {5280, 3390, 1800, 450});
    cdmesci = closeButton("cdmesci", "C H I U D I", {7200, 3390, 1320, 450});
    // Buttons stand in tab order after the field.
    QWidget::setTabOrder(txtfrequenza, cmdchiamacavi);
    QWidget::setTabOrder(cmdchiamacavi, cdmesci);

    setFontStyle(Label6, 8.5, true);

    Option1.onClick([this](int) { cableChosen(); });
    txtfrequenza->onChange([this] { compute(); });
    cmdchiamacavi->onClick([this] { openWindow("frmcaviRG", {}); });
}

void CoaxBalunWindow::cableChosen()
{
    txtfrequenza->setText(QString());
    if (Option1.selected() == 0)
        vf = 0.66;
    else if (Option1.selected() == 1)
        vf = 0.8;
}

void CoaxBalunWindow::compute()
{
    const Real F = readNumber(txtfrequenza->text());
    if (F <= 0) {
        lbllunghezza->hide();
        if (lbllunghezza1)
            lbllunghezza1->hide();
        return;
    }
    const Real L = roundFixed(vf * (75 / F), 2);
    lbllunghezza->setText(formatGeneral(L) + " mt.");
    if (lbllunghezza1)
        lbllunghezza1->setText(formatGeneral(L * 3) + " mt.");
    lbllunghezza->show();
    if (lbllunghezza1)
        lbllunghezza1->show();
}
