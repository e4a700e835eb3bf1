#include "codepage.h"

#include "real.h"

namespace {
// Codes 128 to 159, where the code page differs from Latin-1.
constexpr char16_t upperControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 128
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 136
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 144
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 152
};
} // namespace

int codePageValue(QChar c)
{
    const char16_t u = c.unicode();
    for (int i = 0; i < 32; ++i)
        if (upperControls[i] == u)
            return 128 + i;
    if (u < 128 || (u >= 160 && u <= 255))
        return u;
    return '?';
}

QChar codePageCharacter(int code)
{
    if (code < 0 || code > 255)
        raiseFault(FaultKind::Overflow);
    if (code >= 128 && code < 160)
        return QChar(upperControls[code - 128]);
    return QChar(char16_t(code));
}
