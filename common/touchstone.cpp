#include "touchstone.h"

#include "numbers.h"

#include <QFile>

#include <algorithm>
#include <string_view>
#include <utility>

namespace touchstone {

namespace {
const Real pi = 3.14159265358979323846;

enum class Format { RealImaginary, MagnitudeAngle, DecibelAngle };

struct Options {
    Real unit = 1e9; // GHz
    bool impedance = false;
    Format format = Format::MagnitudeAngle;
    Real reference = 50;
};

// The words of a line up to its comment, split at blanks and tabs (a carriage return of a file
// written on Windows counts as a blank).
std::vector<std::string_view> wordsOf(std::string_view line)
{
    line = line.substr(0, line.find('!'));
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool sameWord(std::string_view word, std::string_view lowerCase)
{
    return std::equal(word.begin(), word.end(), lowerCase.begin(), lowerCase.end(),
                      [](char a, char b) { return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b; });
}

// The words after "#"; false when one is not known, is given twice, or R has no positive number.
bool readOptions(std::vector<std::string_view> words, Options& options)
{
    words.front().remove_prefix(1); // the "#", which may stand alone or before the first word
    if (words.front().empty())
        words.erase(words.begin());
    bool unit = false, parameter = false, format = false, reference = false;
    const auto once = [](bool& seen) { return !std::exchange(seen, true); };
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view w = words[i];
        if (sameWord(w, "hz") || sameWord(w, "khz") || sameWord(w, "mhz") || sameWord(w, "ghz")) {
            if (!once(unit))
                return false;
            options.unit = sameWord(w, "hz") ? 1 : sameWord(w, "khz") ? 1e3 : sameWord(w, "mhz") ? 1e6 : 1e9;
        } else if (sameWord(w, "s") || sameWord(w, "z")) {
            // Y, H and G are left out: an analyser saves a one-port as S (or now and then Z).
            if (!once(parameter))
                return false;
            options.impedance = sameWord(w, "z");
        } else if (sameWord(w, "ri") || sameWord(w, "ma") || sameWord(w, "db")) {
            if (!once(format))
                return false;
            options.format = sameWord(w, "ri") ? Format::RealImaginary
                            : sameWord(w, "ma") ? Format::MagnitudeAngle
                                                : Format::DecibelAngle;
        } else if (sameWord(w, "r")) {
            if (!once(reference) || i + 1 == words.size())
                return false;
            const std::optional<Real> r = readDataNumber(words[++i]);
            if (!r || *r <= 0)
                return false;
            options.reference = *r;
        } else {
            return false;
        }
    }
    return true;
}

Complex polar(Real magnitude, Real degrees)
{
    const Real a = degrees * pi / 180;
    return {magnitude * cos(a), magnitude * sin(a)};
}

// The point of a data line's three values; throws on an arithmetic fault.
Point pointOf(Real frequency, Real a, Real b, const Options& options)
{
    Complex value;
    switch (options.format) {
    case Format::RealImaginary: value = {a, b}; break;
    case Format::MagnitudeAngle: value = polar(a, b); break;
    case Format::DecibelAngle: value = polar(pow(10, a / 20), b); break;
    }
    if (options.impedance) {
        // z is Z / R, so Γ = (Z - R) / (Z + R) = (z - 1) / (z + 1).
        const Complex one{1, 0};
        value = (value - one) / (value + one);
    }
    return {frequency * options.unit, value};
}

Reading refused(ErrorKind kind, int line = 0) { return {std::nullopt, {kind, line}}; }
} // namespace

Complex OnePort::reflectionAt(Real hertz) const
{
    if (hertz <= points.front().hertz)
        return points.front().gamma;
    if (hertz >= points.back().hertz)
        return points.back().gamma;
    const auto after = std::upper_bound(points.begin(), points.end(), hertz,
                                        [](Real f, const Point& p) { return f < p.hertz; });
    const Point& p0 = *(after - 1);
    const Point& p1 = *after;
    const Real t = (hertz - p0.hertz) / (p1.hertz - p0.hertz);
    return {p0.gamma.re + t * (p1.gamma.re - p0.gamma.re), p0.gamma.im + t * (p1.gamma.im - p0.gamma.im)};
}

QString errorText(const Error& error)
{
    const QString line = QStringLiteral("RIGA %1: ").arg(error.line);
    switch (error.kind) {
    case ErrorKind::Options: return line + QStringLiteral("OPZIONI NON RICONOSCIUTE");
    case ErrorKind::Number: return line + QStringLiteral("NUMERO NON VALIDO");
    case ErrorKind::Frequencies: return line + QStringLiteral("FREQUENZE NON CRESCENTI");
    case ErrorKind::MorePorts: return line + QStringLiteral("PIU' DI UNA PORTA");
    case ErrorKind::NoPoints: return QStringLiteral("NESSUN PUNTO NEL FILE");
    case ErrorKind::TooLarge: return QStringLiteral("FILE TROPPO GRANDE");
    case ErrorKind::Unreadable: return QStringLiteral("IMPOSSIBILE LEGGERE IL FILE");
    }
    return QString();
}

Reading read(QByteArrayView bytes)
{
    if (bytes.size() > largestFile)
        return refused(ErrorKind::TooLarge);
    const std::string_view text(bytes.data(), std::size_t(bytes.size()));
    Options options;
    bool optionLineSeen = false;
    OnePort file;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;

        std::vector<std::string_view> words = wordsOf(line);
        if (words.empty())
            continue;
        if (words.front().front() == '#') {
            if (optionLineSeen)
                continue; // only the first option line counts
            if (!file.points.empty() || !readOptions(std::move(words), options))
                return refused(ErrorKind::Options, lineNumber);
            optionLineSeen = true;
            file.reference = options.reference;
            continue;
        }
        if (words.front().front() == '[') // a keyword of version 2 of the format
            return refused(ErrorKind::Options, lineNumber);

        std::vector<Real> values;
        for (const std::string_view w : words) {
            const std::optional<Real> v = readDataNumber(w);
            if (!v)
                return refused(ErrorKind::Number, lineNumber);
            values.push_back(*v);
        }
        if (values.size() > 3)
            return refused(ErrorKind::MorePorts, lineNumber);
        if (values.size() < 3 || values[0] < 0)
            return refused(ErrorKind::Number, lineNumber);
        std::optional<Point> point;
        try {
            point = pointOf(values[0], values[1], values[2], options);
        } catch (const ArithmeticFault&) {
            return refused(ErrorKind::Number, lineNumber); // beyond the double range, or a Z of -R
        }
        if (!file.points.empty() && point->hertz <= file.points.back().hertz)
            return refused(ErrorKind::Frequencies, lineNumber);
        file.points.push_back(*point);
    }
    if (file.points.empty())
        return refused(ErrorKind::NoPoints);
    return {std::move(file), {ErrorKind::NoPoints, 0}};
}

Reading readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return refused(ErrorKind::Unreadable);
    if (f.size() > largestFile)
        return refused(ErrorKind::TooLarge);
    // At most one byte beyond the limit, so that a device that never ends is stopped too.
    const QByteArray bytes = f.read(largestFile + 1);
    if (f.error() != QFileDevice::NoError)
        return refused(ErrorKind::Unreadable);
    return read(bytes);
}

} // namespace touchstone
