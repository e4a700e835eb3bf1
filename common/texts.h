#pragma once
// Characters the windows write into their texts, spelled once.

#include <QString>

// The micro sign of µH and µV (U+00B5, the sign of the Western European code page, not the Greek mu).
inline const QString microSign = QString(QChar(0x00B5));
