// The characteristics of enamelled copper winding wire, as one printed table: section, the current
// at 3 and 4 A/mm², the turns a centimetre or a square centimetre holds with and without paper
// between the layers, weight and resistance. A picture only: it closes with the title-bar box.

#include "wiretable.h"

#include "common/calcwindow.h"
#include "common/registry.h"

#include <QApplication>
#include <QPainter>

namespace {
// The rows of 0,05, 0,20, 1,00 and 4,00 mm are those of the printed table the window reproduces.
// The others follow the same rules from the diameter d:
//   section pi d²/4, cut (not rounded) to 4 decimals, 3 from 10 mm² on, and the currents 3 and 4
//   times the section as printed;
//   an enamelled wire taking 1.1 d + 0.012 mm, so 10 / (1.1 d + 0.012) turns a centimetre and the
//   square of that a square centimetre; paper between the layers takes 0,05 and 0,10 mm more a
//   layer (the "0,005 mm" column is 0,05 mm paper, which its figures show); figures of 10 and more
//   rounded to two significant digits, smaller ones to whole turns; the thin paper is not used from
//   0,40 mm, the thick one not below 0,20 mm;
//   copper of 8.9 g/cm³ and 0.0175 ohm mm²/m, three decimals below 10 g/m and 1 ohm/m, two above.
constexpr WireRow rows[] = {
    {"0,05", "0,0019", "0,0057", "0,0076", "150", "22 000", "13 000", "—", "0,018", "8,75"}, // printed
    {"0,06", "0,0028", "0,0084", "0,0112", "130", "16 000", "10 000", "—", "0,025", "6,19"},
    {"0,07", "0,0038", "0,0114", "0,0152", "110", "13 000", "8 100", "—", "0,034", "4,55"},
    {"0,08", "0,0050", "0,0150", "0,0200", "100", "10 000", "6 700", "—", "0,045", "3,48"},
    {"0,09", "0,0063", "0,0189", "0,0252", "90", "8 100", "5 600", "—", "0,057", "2,75"},
    {"0,10", "0,0078", "0,0234", "0,0312", "82", "6 700", "4 800", "—", "0,070", "2,23"},
    {"0,11", "0,0095", "0,0285", "0,0380", "75", "5 700", "4 100", "—", "0,085", "1,84"},
    {"0,12", "0,0113", "0,0339", "0,0452", "69", "4 800", "3 600", "—", "0,101", "1,55"},
    {"0,13", "0,0132", "0,0396", "0,0528", "65", "4 200", "3 100", "—", "0,118", "1,32"},
    {"0,14", "0,0153", "0,0459", "0,0612", "60", "3 600", "2 800", "—", "0,137", "1,14"},
    {"0,15", "0,0176", "0,0528", "0,0704", "56", "3 200", "2 500", "—", "0,157", "0,990"},
    {"0,16", "0,0201", "0,0603", "0,0804", "53", "2 800", "2 200", "—", "0,179", "0,870"},
    {"0,17", "0,0226", "0,0678", "0,0904", "50", "2 500", "2 000", "—", "0,202", "0,771"},
    {"0,18", "0,0254", "0,0762", "0,1016", "48", "2 300", "1 800", "—", "0,226", "0,688"},
    {"0,19", "0,0283", "0,0849", "0,1132", "45", "2 000", "1 700", "—", "0,252", "0,617"},
    {"0,20", "0,0314", "0,0942", "0,1256", "43", "1 900", "1 500", "1 300", "0,280", "0,557"}, // printed
    {"0,22", "0,0380", "0,1140", "0,1520", "39", "1 600", "1 300", "1 100", "0,338", "0,460"},
    {"0,24", "0,0452", "0,1356", "0,1808", "36", "1 300", "1 100", "960", "0,403", "0,387"},
    {"0,25", "0,0490", "0,1470", "0,1960", "35", "1 200", "1 000", "900", "0,437", "0,357"},
    {"0,26", "0,0530", "0,1590", "0,2120", "34", "1 100", "960", "840", "0,473", "0,330"},
    {"0,28", "0,0615", "0,1845", "0,2460", "31", "980", "840", "740", "0,548", "0,284"},
    {"0,30", "0,0706", "0,2118", "0,2824", "29", "850", "750", "660", "0,629", "0,248"},
    {"0,35", "0,0962", "0,2886", "0,3848", "25", "630", "560", "510", "0,856", "0,182"},
    {"0,40", "0,1256", "0,3768", "0,5024", "22", "490", "—", "400", "1,118", "0,139"},
    {"0,45", "0,1590", "0,4770", "0,6360", "20", "390", "—", "320", "1,415", "0,110"},
    {"0,50", "0,1963", "0,5889", "0,7852", "18", "320", "—", "270", "1,748", "0,089"},
    {"0,55", "0,2375", "0,7125", "0,9500", "16", "260", "—", "230", "2,114", "0,074"},
    {"0,60", "0,2827", "0,8481", "1,1308", "15", "220", "—", "190", "2,516", "0,062"},
    {"0,65", "0,3318", "0,9954", "1,3272", "14", "190", "—", "170", "2,953", "0,053"},
    {"0,70", "0,3848", "1,1544", "1,5392", "13", "160", "—", "140", "3,425", "0,045"},
    {"0,75", "0,4417", "1,3251", "1,7668", "12", "140", "—", "130", "3,932", "0,040"},
    {"0,80", "0,5026", "1,5078", "2,0104", "11", "130", "—", "110", "4,474", "0,035"},
    {"0,85", "0,5674", "1,7022", "2,2696", "11", "110", "—", "100", "5,050", "0,031"},
    {"0,90", "0,6361", "1,9083", "2,5444", "10", "100", "—", "91", "5,662", "0,028"},
    {"0,95", "0,7088", "2,1264", "2,8352", "9", "90", "—", "82", "6,309", "0,025"},
    {"1,00", "0,7853", "2,3559", "3,1412", "9", "80", "—", "65", "7,000", "0,022"}, // printed
    {"1,20", "1,1309", "3,3927", "4,5236", "8", "56", "—", "52", "10,07", "0,015"},
    {"1,40", "1,5393", "4,6179", "6,1572", "6", "42", "—", "39", "13,70", "0,011"},
    {"1,50", "1,7671", "5,3013", "7,0684", "6", "36", "—", "34", "15,73", "0,010"},
    {"1,80", "2,5446", "7,6338", "10,1784", "5", "25", "—", "24", "22,65", "0,007"},
    {"2,00", "3,1415", "9,4245", "12,5660", "5", "20", "—", "20", "27,96", "0,006"},
    {"2,50", "4,9087", "14,7261", "19,6348", "4", "13", "—", "13", "43,69", "0,004"},
    {"3,00", "7,0685", "21,2055", "28,2740", "3", "9", "—", "9", "62,91", "0,002"},
    {"4,00", "12,566", "37,698", "50,264", "2", "6", "—", "5", "96,50", "0,001"}, // printed
};
static_assert(std::size(rows) == 44);

// Column edges in twips, and the heading of each column; a group heading spans columns.
constexpr int columnLeft[] = {0, 960, 2040, 3120, 4200, 5040, 6240, 7440, 8640, 9660, 10980};
constexpr int headTop = 0;
constexpr int groupHeight = 285;
constexpr int headHeight = 795;
constexpr int rowHeight = 200;
constexpr int tableWidth = columnLeft[10];
constexpr int tableHeight = headHeight + int(std::size(rows)) * rowHeight;

QFont tableFont(double points, bool bold)
{
    QFont f = QApplication::font();
    // The painter counts in twips: the type keeps its size in points.
    f.setPixelSize(int(std::lround(points * 96 / 72 * twipsPerPixel)));
    f.setBold(bold);
    return f;
}

void cell(QPainter& p, int column, int top, int height, const QString& text, int span = 1)
{
    const QRect box(columnLeft[column], top, columnLeft[column + span] - columnLeft[column], height);
    p.drawText(box.adjusted(30, 0, -30, 0), Qt::AlignCenter | Qt::TextWordWrap, text);
}

void paintTable(QPainter& p)
{
    QPen pen(Qt::black);
    pen.setWidthF(15);
    p.setPen(pen);

    // Headings: single columns span the whole head, the two groups a line of their own.
    p.setFont(tableFont(7.5, true));
    const int subTop = headTop + groupHeight;
    const int subHeight = headHeight - groupHeight;
    cell(p, 0, headTop, headHeight, QString::fromUtf8("Ø del filo (mm)"));
    cell(p, 1, headTop, headHeight, QString::fromUtf8("Sezione del filo (mm²)"));
    cell(p, 2, headTop, groupHeight, QString::fromUtf8("Corrente max. con densità:"), 2);
    cell(p, 4, headTop, groupHeight, "Ingombro", 4);
    cell(p, 8, headTop, headHeight, "Peso (gr/m)");
    cell(p, 9, headTop, headHeight, QString::fromUtf8("Res. a 15° (Ω/m)"));
    p.setFont(tableFont(7, false));
    cell(p, 2, subTop, subHeight, QString::fromUtf8("3 A/mm² (A)"));
    cell(p, 3, subTop, subHeight, QString::fromUtf8("4 A/mm² (A)"));
    cell(p, 4, subTop, subHeight, "spire/cm");
    cell(p, 5, subTop, subHeight, QString::fromUtf8("senza carta (spire/cm²)"));
    cell(p, 6, subTop, subHeight, QString::fromUtf8("carta di 0,005 mm (spire/cm²)"));
    cell(p, 7, subTop, subHeight, QString::fromUtf8("carta di 0,10 mm (spire/cm²)"));

    // The figures, every other row shaded so that a row reads across.
    p.setFont(tableFont(7.5, false));
    for (int r = 0; r < int(std::size(rows)); ++r) {
        const int top = headHeight + r * rowHeight;
        if (r % 2 == 1)
            p.fillRect(QRect(0, top, tableWidth, rowHeight), QColor(0xEE, 0xF2, 0xF7));
        const WireRow& w = rows[r];
        const char* figures[] = {w.diameter, w.section, w.current3, w.current4, w.turnsCm,
                                 w.bare, w.paper005, w.paper010, w.weight, w.ohmMetre};
        for (int c = 0; c < 10; ++c)
            cell(p, c, top, rowHeight, QString::fromUtf8(figures[c]));
    }

    // Rules: the frame, the columns, under the group headings and under the head.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 0, tableWidth, tableHeight));
    for (int c = 1; c < 10; ++c) {
        const bool insideGroup = c == 3 || (c >= 5 && c <= 7);
        p.drawLine(columnLeft[c], insideGroup ? subTop : 0, columnLeft[c], tableHeight);
    }
    p.drawLine(columnLeft[2], subTop, columnLeft[8], subTop);
    pen.setWidthF(30);
    p.setPen(pen);
    p.drawLine(0, headHeight, tableWidth, headHeight);
}
} // namespace

std::span<const WireRow> wireTable() { return rows; }

class frmconduttori : public CalcWindow {
public:
    frmconduttori() : CalcWindow("CARATTERISTICHE CONDUTTORI ELETTRICI") {}

private:
    Drawing* tabella = drawing("tabella", {120, 120, tableWidth + 15, tableHeight + 15}, paintTable);
};

REGISTER_WINDOW("frmconduttori", frmconduttori)
