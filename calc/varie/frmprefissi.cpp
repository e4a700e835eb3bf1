// The prefixes of the units, from tera to pico, with their symbols and values: a table to read.

#include "common/calcwindow.h"
#include "common/registry.h"


namespace {
struct Prefix {
    const char* name;
    const char* symbol;
    const char* value; // grouped as the table prints it, whatever the regional settings
};
constexpr Prefix prefixes[] = {
    {"tera",  "T", "1.000.000.000.000"},
    {"giga",  "G", "1.000.000.000"},
    {"mega",  "M", "1.000.000"},
    {"chilo", "K", "1.000"},
    {"deci",  "d", "0,1"},
    {"centi", "c", "0,01"},
    {"milli", "m", "0,001"},
    {"micro", "u", "0,000 001"},
    {"nano",  "n", "0,000 000 001"},
    {"pico",  "p", "0,000 000 000 001"},
};

const QString header = "NOME              SIMBOLO     VALORE MOLTIPLICATIVO";

// A row under the header: the name under NOME, the symbol under the middle of SIMBOLO, the value
// under VALORE.
QString rowText(const Prefix& p)
{
    return QString::fromUtf8(p.name).leftJustified(21) + QString::fromUtf8(p.symbol).leftJustified(9)
           + QString::fromUtf8(p.value);
}
} // namespace

class frmprefissi : public CalcWindow {
public:
    frmprefissi() : CalcWindow("VALORI E SIMBOLI DEI PREFISSI MOLTIPLICATIVI")
    {
        // The columns are made of blanks; the labels paint them as columns.
        for (int i = 0; i <= 10; ++i) {
            const QString text = i == 0 ? header : rowText(prefixes[i - 1]);
            Label* row = label(Label1, i, text, {240, 240 + i * 300, 6480, 285});
            setFontStyle(row, 9, i == 0);
        }
    }

private:
    ControlArray<Label>& Label1 = labels("Label1", {});
    Button* cmdchiudi = closeButton("cmdchiudi", "C H I U D I", {5280, 3720, 1440, 450});
};

REGISTER_WINDOW("frmprefissi", frmprefissi)
