#pragma once
// Reading a one-port Touchstone file (version 1, ".s1p"), as NanoVNAs and antenna analysers save a
// measured antenna impedance:
//
//     ! a comment, on a line of its own or after the values
//     # MHz S RI R 50
//     7.000000  -0.1523  0.2210
//     7.010000  -0.1498  0.2188
//
// The option line "# <Hz|kHz|MHz|GHz> <S|Z> <RI|MA|DB> R <ref>" may give its words in any order and
// any case, and leave any of them out: the defaults are "# GHz S MA R 50". Only the first option
// line counts (later ones are ignored, as the format says), and it must come before the first data
// line. A data line is a frequency and two values separated by blanks or tabs: real and imaginary
// part (RI), magnitude and angle in degrees (MA), or 20 log10 of the magnitude and the angle (DB).
// Z data are normalised to the reference resistance, as version 1 of the format has them: 0.5 0 in
// a file with R 50 is 25 ohm. Frequencies must increase from line to line.
//
// Every point is kept as its reflection coefficient against the file's reference resistance. A point
// whose |Γ| is 1 or more (a noisy measurement of an open or a short) is kept as it is: the load is
// then without positive resistance there, which the matching maths reports; nothing here fails on it.
//
// The reader is a function of the bytes, so that the fuzzing target and the tests feed it buffers;
// the window reads a file by its path. A refused file gives one error, with the line it was found on
// (lines counted from 1, blank and comment lines included), and no points.

#include "real.h"
#include "twoport.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace touchstone {

using Complex = twoport::Complex;

struct Point {
    Real hertz;
    Complex gamma; // against the file's reference resistance
};

struct OnePort {
    Real reference = 50;       // ohm, the R of the option line
    std::vector<Point> points; // by increasing frequency, at least one

    // Γ at a frequency: linear in its real and imaginary parts between the two neighbouring points
    // (so |Γ| < 1 at both ends keeps it below 1 in between); outside the file, the nearest end point.
    Complex reflectionAt(Real hertz) const;
};

enum class ErrorKind {
    Options,     // "RIGA <n>: OPZIONI NON RICONOSCIUTE": a word the option line does not know
    Number,      // "RIGA <n>: NUMERO NON VALIDO": a value that is not a number, or too few values
    Frequencies, // "RIGA <n>: FREQUENZE NON CRESCENTI"
    MorePorts,   // "RIGA <n>: PIU' DI UNA PORTA": more than three values, a two-port (or larger) file
    NoPoints,    // "NESSUN PUNTO NEL FILE"
    TooLarge,    // "FILE TROPPO GRANDE": over 20 MB
    Unreadable,  // "IMPOSSIBILE LEGGERE IL FILE"
};

struct Error {
    ErrorKind kind;
    int line = 0; // for the kinds that name a line
};
// The message the window shows, title "FILE NON VALIDO".
QString errorText(const Error& error);

// The largest file read: 20 MB (20 x 1024 x 1024 bytes). A NanoVNA file of 10,000 points is about
// half a megabyte.
constexpr qint64 largestFile = 20LL * 1024 * 1024;

struct Reading {
    std::optional<OnePort> file; // the points, or nothing and the error
    Error error{ErrorKind::NoPoints, 0};
};
Reading read(QByteArrayView bytes);
Reading readFile(const QString& path);

} // namespace touchstone
