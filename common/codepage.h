#pragma once
// Characters as numbers of the Western European code page (windows-1252), the code the locator
// arithmetic works with: "A" is 65, "0" is 48, the euro sign 128.

#include <QChar>

// The code of a character; a character the code page does not hold reads as "?" (63).
int codePageValue(QChar c);
// The character of a code from 0 to 255; any other code is an overflow fault. The five codes the
// code page leaves unused (129, 141, 143, 144, 157) stand for the control characters of the same
// number.
QChar codePageCharacter(int code);
