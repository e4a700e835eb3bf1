// The number helpers against seeded random values of every kind: whatever a formatter writes has
// the shape its picture or decimals promise, reads back (with readLocaleNumber, or readNumber for
// the general form) as the value rounded half away from zero, and writes again as the same text.
// Values that are exact short decimals are also checked digit for digit against whole-number
// arithmetic done here, which catches the rounding of exact halves.

#include "common/numbers.h"
#include "common/variant.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace {

// Every picture the windows write through, with what it promises.
struct PictureInfo {
    const char* picture;
    int decimals;   // "#" after the "."; 0 means the picture has no "."
    bool grouped;   // "," in the integer part
    bool zeroShown; // "0" before the "." : zero writes 0 and the separator, else nothing
    bool blank;     // a blank after the digits
};
constexpr PictureInfo pictures[] = {
    {"#0.#", 1, false, true, false},         {"#0.##", 2, false, true, false},
    {"#0.###", 3, false, true, false},       {"#0.####", 4, false, true, false},
    {"##0.#", 1, false, true, false},        {"##0.##", 2, false, true, false},
    {"##0.###", 3, false, true, false},      {"##0.####", 4, false, true, false},
    {"#,##0.#", 1, true, true, false},       {"#,##0.##", 2, true, true, false},
    {"#,##0.###", 3, true, true, false},     {"#,##0.####", 4, true, true, false},
    {"#,##0.#####", 5, true, true, false},   {"##,##0.##", 2, true, true, false},
    {"##,##0.###", 3, true, true, false},    {"##,##0.#####", 5, true, true, false},
    {"###,##0.#", 1, true, true, false},     {"###,##0.###", 3, true, true, false},
    {"###,###", 0, true, false, false},      {"####,###", 0, true, false, false},
    {"####,### ", 0, true, false, true},
};
constexpr int fixedDecimals[] = {-1, 0, 1, 2, 3, 4, 6};

// A value to try. When `exact` is set the value is the short decimal mantissa x 10^power
// (at most 15 digits, so the helpers see exactly these digits).
struct Sample {
    double value = 0.0;
    bool single = false;
    bool exact = false;
    std::int64_t mantissa = 0;
    int power = 0;
};

enum class Kind {
    AnyBits,       // any finite double, every exponent equally likely
    Subnormal,     // below the smallest normal double
    Largest,       // within a few thousand steps of the largest double
    Ordinary,      // the magnitudes of electronics: 1E-8 to 1E+20
    RoundsToZero,  // small negatives that round to zero at some number of decimals
    ExactDecimal,  // short decimals, typed as the user types them
    ExactHalf,     // short decimals ending in 5: halves at some number of decimals
    SinglePrecision, // values held in single precision, subnormal and largest floats included
};

// Deterministic across compilers: the engine is fully specified, the mapping to ranges is our own.
class Source {
public:
    explicit Source(std::uint64_t seed) : engine_(seed) {}
    std::uint64_t bits() { return engine_(); }
    int below(int n) { return int(bits() % std::uint64_t(n)); }
    double unit() { return double(bits() >> 11) * 0x1p-53; } // [0, 1)
    bool coin() { return (bits() & 1) != 0; }

private:
    std::mt19937_64 engine_;
};

std::int64_t tenTo(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

Sample exactSample(Source& source, bool half)
{
    const int digits = 1 + source.below(15);
    std::int64_t m = 0;
    for (int k = 0; k < digits; ++k)
        m = m * 10 + (k == 0 ? 1 + source.below(9) : source.below(10));
    if (half)
        m = m - m % 10 + 5;
    const int power = -digits - 6 + source.below(digits + 13); // from 1E-21 to about 1E+21
    Sample s;
    s.exact = true;
    s.mantissa = source.coin() ? -m : m;
    s.power = power;
    // Typed as a user would: the reader must give the double nearest these digits.
    s.value = readNumber(QString::fromStdString(std::to_string(s.mantissa) + "E" + std::to_string(power))).value();
    return s;
}

Sample sample(Source& source, Kind kind)
{
    Sample s;
    const double sign = source.coin() ? -1.0 : 1.0;
    switch (kind) {
    case Kind::AnyBits:
        do
            s.value = std::bit_cast<double>(source.bits());
        while (!std::isfinite(s.value));
        break;
    case Kind::Subnormal:
        s.value = std::bit_cast<double>(source.bits() & 0x800fffffffffffffULL);
        break;
    case Kind::Largest:
        s.value = sign * std::bit_cast<double>(std::bit_cast<std::uint64_t>(std::numeric_limits<double>::max())
                                               - std::uint64_t(source.below(4000)));
        break;
    case Kind::Ordinary:
        s.value = sign * (1.0 + 9.0 * source.unit()) * std::pow(10.0, double(source.below(29) - 8));
        break;
    case Kind::RoundsToZero:
        s.value = -source.unit() * 0.5 * std::pow(10.0, -double(source.below(7)));
        break;
    case Kind::ExactDecimal:
        return exactSample(source, false);
    case Kind::ExactHalf:
        return exactSample(source, true);
    case Kind::SinglePrecision: {
        float f;
        switch (source.below(4)) {
        case 0:
            f = std::bit_cast<float>(std::uint32_t(source.bits()) & 0x807fffffU); // subnormal float
            break;
        case 1:
            f = float(sign) * std::bit_cast<float>(std::bit_cast<std::uint32_t>(std::numeric_limits<float>::max())
                                                   - std::uint32_t(source.below(1000)));
            break;
        default:
            do
                f = std::bit_cast<float>(std::uint32_t(source.bits()));
            while (!std::isfinite(f));
        }
        s.value = double(f);
        s.single = true;
        break;
    }
    }
    return s;
}

QString describe(const Sample& s)
{
    QString d = QString::asprintf("%.17g%s", s.value, s.single ? " (single)" : "");
    if (s.exact)
        d += QString::asprintf(" = %lldE%d", static_cast<long long>(s.mantissa), s.power);
    return d;
}

// A failed check names the call and its text; the message is only built when it fails.
#define CHECK(condition, message)                                                                            \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            QFAIL(message);                                                                                  \
    } while (false)

QString escaped(QChar c) { return QRegularExpression::escape(QString(c)); }

// The digits of the integer part grouped as the settings say.
QString groupedDigits(const std::string& whole, bool grouped)
{
    const RegionalSettings& rs = RegionalSettings::current();
    QString out;
    const int n = int(whole.size());
    for (int k = 0; k < n; ++k) {
        if (grouped && k > 0 && (n - k) % 3 == 0)
            out.append(rs.groupSeparator);
        out.append(QLatin1Char(whole[std::size_t(k)]));
    }
    return out;
}

// |mantissa| x 10^power rounded half away from zero to `decimals` places, as the digits of the
// whole number value x 10^decimals.
std::string scaledDigits(const Sample& s, int decimals)
{
    const std::uint64_t m = std::uint64_t(s.mantissa < 0 ? -s.mantissa : s.mantissa);
    const int shift = s.power + decimals;
    if (shift >= 0)
        return std::to_string(m) + std::string(std::size_t(shift), '0');
    if (-shift > 18)
        return "0"; // the mantissa is below 1E15, far from half of 1E19
    const std::uint64_t divisor = std::uint64_t(tenTo(-shift));
    std::uint64_t q = m / divisor;
    if (2 * (m % divisor) >= divisor)
        ++q;
    return std::to_string(q);
}

// Splits the digits of value x 10^decimals into the whole part (no leading zeros, "0" for none)
// and exactly `decimals` fraction digits.
std::pair<std::string, std::string> splitScaled(std::string scaled, int decimals)
{
    if (int(scaled.size()) <= decimals)
        scaled.insert(0, std::size_t(decimals + 1 - int(scaled.size())), '0');
    std::string whole = scaled.substr(0, scaled.size() - std::size_t(decimals));
    const std::string fraction = scaled.substr(scaled.size() - std::size_t(decimals));
    const auto first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? "0" : whole.substr(first);
    return {whole, fraction};
}

bool allZero(const std::string& digits) { return digits.find_first_not_of('0') == std::string::npos; }

// A minus in front of a text that shows zero ("-0,00") is tolerated; the value is still zero.
bool sameUpToZeroSign(const QString& text, const QString& expected, bool zero)
{
    const auto unsigned_ = [](const QString& t) { return t.startsWith(QLatin1Char('-')) ? t.mid(1) : t; };
    return text == expected || (zero && unsigned_(text) == unsigned_(expected));
}

// Compiled once: the same few shapes are matched many thousand times.
const QRegularExpression& shape(const QString& pattern)
{
    static QHash<QString, QRegularExpression> compiled;
    auto it = compiled.find(pattern);
    if (it == compiled.end())
        it = compiled.insert(pattern, QRegularExpression(pattern));
    return *it;
}

std::optional<double> readBack(const QString& text)
{
    try {
        return readLocaleNumber(text).value();
    } catch (const ArithmeticFault&) {
        return std::nullopt;
    }
}

// The largest error the 15 (or 7) significant digits and the read-back add to the rounding.
double digitsTolerance(const Sample& s) { return std::fabs(s.value) * (s.single ? 1.2e-6 : 1.2e-14); }

bool signAgrees(double back, double value) { return back == 0.0 || std::signbit(back) == std::signbit(value); }

} // namespace

class TestNumberProperties : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { RegionalSettings::use(RegionalSettings::italian()); }

    void roundTrip_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("kind");
        const struct {
            const char* name;
            Kind kind;
        } kinds[] = {
            {"any double", Kind::AnyBits},       {"subnormal", Kind::Subnormal},
            {"largest doubles", Kind::Largest},  {"ordinary magnitudes", Kind::Ordinary},
            {"negatives rounding to zero", Kind::RoundsToZero},
            {"exact decimals", Kind::ExactDecimal}, {"exact halves", Kind::ExactHalf},
            {"single precision", Kind::SinglePrecision},
        };
        for (const bool english : {false, true})
            for (const auto& k : kinds)
                QTest::newRow(qPrintable(QString::fromLatin1(english ? "en " : "it ") + QString::fromLatin1(k.name))) << english << int(k.kind);
    }

    void roundTrip()
    {
        QFETCH(bool, english);
        QFETCH(int, kind);
        RegionalSettings::use(english ? RegionalSettings::english() : RegionalSettings::italian());
        Source source(0x5eed0000ULL + std::uint64_t(kind));
        for (int i = 0; i < samplesPerKind; ++i) {
            const Sample s = sample(source, Kind(kind));
            checkFixed(s);
            if (QTest::currentTestFailed())
                return;
            checkPatterns(s);
            if (QTest::currentTestFailed())
                return;
            checkGeneral(s);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The fixed values at the edges, beside the random ones.
    void edges_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("single");
        QTest::newRow("zero") << 0.0 << false;
        QTest::newRow("negative zero") << -0.0 << false;
        QTest::newRow("largest double") << std::numeric_limits<double>::max() << false;
        QTest::newRow("largest double negative") << -std::numeric_limits<double>::max() << false;
        QTest::newRow("where the cut starts") << 1.797693134862315e308 << false;
        QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min() << false;
        QTest::newRow("smallest normal") << std::numeric_limits<double>::min() << false;
        QTest::newRow("largest single") << double(std::numeric_limits<float>::max()) << true;
        QTest::newRow("smallest single subnormal") << double(std::numeric_limits<float>::denorm_min()) << true;
        QTest::newRow("negative half") << -0.5 << false;
        QTest::newRow("just below a negative half") << -0.49999999999999994 << false;
    }
    void edges()
    {
        QFETCH(double, value);
        QFETCH(bool, single);
        for (const bool english : {false, true}) {
            RegionalSettings::use(english ? RegionalSettings::english() : RegionalSettings::italian());
            Sample s;
            s.value = value;
            s.single = single;
            checkFixed(s);
            if (QTest::currentTestFailed())
                return;
            checkPatterns(s);
            if (QTest::currentTestFailed())
                return;
            checkGeneral(s);
            if (QTest::currentTestFailed())
                return;
        }
    }

private:
    static constexpr int samplesPerKind = 150;

    static QString fixedText(const Sample& s, int n)
    {
        return s.single ? formatFixed(toSingle(s.value), n) : formatFixed(Real(s.value), n);
    }
    static QString patternText(const Sample& s, const QString& picture)
    {
        return s.single ? formatPattern(toSingle(s.value), picture) : formatPattern(Real(s.value), picture);
    }

    void checkFixed(const Sample& s)
    {
        const RegionalSettings& rs = RegionalSettings::current();
        for (const int requested : fixedDecimals) {
            const int n = requested < 0 ? rs.defaultDecimals : requested;
            const QString text = fixedText(s, requested);
            const auto where = [&] { return QStringLiteral("formatFixed(%1, %2) = \"%3\"").arg(describe(s)).arg(requested).arg(text); };
            const QRegularExpression& fixedShape = shape(QStringLiteral("^-?\\d{1,3}(%1\\d{3})*%2$")
                                               .arg(escaped(rs.groupSeparator),
                                                    n > 0 ? escaped(rs.decimalSeparator) + QStringLiteral("\\d{%1}").arg(n) : QString()));
            CHECK(fixedShape.match(text).hasMatch(), qPrintable(where() + " has not the shape of a fixed number"));

            const std::optional<double> back = readBack(text);
            CHECK(back && std::isfinite(*back), qPrintable(where() + " does not read back"));
            CHECK(std::fabs(*back - s.value) <= 0.5 * std::pow(10.0, -n) * (1 + 1e-9) + digitsTolerance(s),
                     qPrintable(where() + QString::asprintf(" reads back as %.17g, too far", *back)));
            CHECK(signAgrees(*back, s.value), qPrintable(where() + " changes the sign"));
            CHECK(sameUpToZeroSign(formatFixed(Real(*back), requested), text, *back == 0.0),
                     qPrintable(where() + " is written differently once read back: \"" + formatFixed(Real(*back), requested) + "\""));
            if (s.single) {
                try {
                    const Single stored = Real(*back); // a Part that keeps the rounded value in single precision
                    Q_UNUSED(stored);
                } catch (const ArithmeticFault&) {
                    QFAIL(qPrintable(where() + " leaves the single-precision range when stored"));
                }
            }
            const Variant held(text);
            CHECK(held.text() == text && held.number().value() == *back,
                     qPrintable(where() + " is not kept whole by an untyped value"));

            if (s.exact) {
                const auto [whole, fraction] = splitScaled(scaledDigits(s, n), n);
                QString expected = groupedDigits(whole, true);
                if (n > 0)
                    expected += rs.decimalSeparator + QString::fromStdString(fraction);
                const bool zero = allZero(whole) && allZero(fraction);
                if (s.mantissa < 0 && !zero)
                    expected.prepend(QLatin1Char('-'));
                CHECK(sameUpToZeroSign(text, expected, zero), qPrintable(where() + ", expected \"" + expected + "\""));
            }
        }
    }

    void checkPatterns(const Sample& s)
    {
        const RegionalSettings& rs = RegionalSettings::current();
        for (const PictureInfo& p : pictures) {
            const QString picture = QString::fromLatin1(p.picture);
            const QString text = patternText(s, picture);
            const auto where = [&] { return QStringLiteral("formatPattern(%1, \"%2\") = \"%3\"").arg(describe(s), picture, text); };
            const QString integer = p.grouped ? QStringLiteral("\\d{1,3}(%1\\d{3})*").arg(escaped(rs.groupSeparator)) : QStringLiteral("\\d+");
            const QString fraction = p.decimals > 0 ? QStringLiteral("%1(\\d{0,%2}[1-9])?").arg(escaped(rs.decimalSeparator)).arg(p.decimals - 1)
                                                    : QString();
            const QRegularExpression& pictureShape = shape(QStringLiteral("^-?(%1)%2%3%4$")
                                               .arg(integer, p.zeroShown ? QString() : QStringLiteral("?"), fraction,
                                                    p.blank ? QStringLiteral(" ") : QString()));
            CHECK(pictureShape.match(text).hasMatch(), qPrintable(where() + " has not the shape of its picture"));

            if (!text.contains(shape(QStringLiteral("\\d")))) {
                // Nothing but the picture's zero: allowed only where the picture shows zero as nothing.
                CHECK(!p.zeroShown, qPrintable(where() + " writes no digit"));
                CHECK(text == (p.blank ? QStringLiteral(" ") : QString()), qPrintable(where() + " is not the picture's zero"));
                CHECK(std::fabs(s.value) <= 0.5 * (1 + 1e-9) + digitsTolerance(s), qPrintable(where() + " hides a value that is not zero"));
                if (s.exact)
                    CHECK(allZero(scaledDigits(s, 0)), qPrintable(where() + " hides a value that rounds to 1"));
                continue;
            }

            const std::optional<double> back = readBack(text);
            CHECK(back && std::isfinite(*back), qPrintable(where() + " does not read back"));
            CHECK(std::fabs(*back - s.value) <= 0.5 * std::pow(10.0, -p.decimals) * (1 + 1e-9) + digitsTolerance(s),
                     qPrintable(where() + QString::asprintf(" reads back as %.17g, too far", *back)));
            CHECK(signAgrees(*back, s.value), qPrintable(where() + " changes the sign"));
            CHECK(sameUpToZeroSign(formatPattern(Real(*back), picture), text, *back == 0.0),
                     qPrintable(where() + " is written differently once read back: \"" + formatPattern(Real(*back), picture) + "\""));

            if (s.exact) {
                auto [whole, digits] = splitScaled(scaledDigits(s, p.decimals), p.decimals);
                const bool zero = allZero(whole) && allZero(digits);
                while (!digits.empty() && digits.back() == '0')
                    digits.pop_back();
                QString expected;
                if (whole != "0" || p.zeroShown)
                    expected += groupedDigits(whole, p.grouped);
                if (p.decimals > 0)
                    expected += rs.decimalSeparator + QString::fromStdString(digits);
                if (p.blank)
                    expected += QLatin1Char(' ');
                if (s.mantissa < 0 && !zero)
                    expected.prepend(QLatin1Char('-'));
                CHECK(sameUpToZeroSign(text, expected, zero), qPrintable(where() + ", expected \"" + expected + "\""));
            }
        }
    }

    void checkGeneral(const Sample& s)
    {
        const RegionalSettings& rs = RegionalSettings::current();
        const int significant = s.single ? 7 : 15;
        const QString text = s.single ? formatGeneral(toSingle(s.value)) : formatGeneral(Real(s.value));
        const auto where = [&] { return QStringLiteral("formatGeneral(%1) = \"%2\"").arg(describe(s), text); };
        const QString point = escaped(rs.decimalSeparator);
        const QRegularExpression& positional = shape(QStringLiteral("^-?(\\d+)(%1(\\d*[1-9]))?$").arg(point));
        const QRegularExpression& scientific = shape(QStringLiteral("^-?([1-9])(%1(\\d*[1-9]))?E([+-]\\d{2,3})$").arg(point));
        const QRegularExpressionMatch plain = positional.match(text);
        const QRegularExpressionMatch science = scientific.match(text);
        CHECK(plain.hasMatch() || science.hasMatch(), qPrintable(where() + " has not the shape of a general number"));

        // Where the first significant digit stands decides the form.
        if (plain.hasMatch() && text != QStringLiteral("0") && text != QStringLiteral("-0")) {
            const QString whole = plain.captured(1);
            const QString fraction = plain.captured(3);
            const bool small = whole == QStringLiteral("0");
            CHECK(!small || !fraction.isEmpty(), qPrintable(where() + " writes a zero for a value that is not zero"));
            CHECK(!whole.startsWith(QLatin1Char('0')) || small, qPrintable(where() + " has leading zeros"));
            const int firstPower = small ? -int(fraction.indexOf(shape(QStringLiteral("[1-9]")))) - 1 : int(whole.size()) - 1;
            CHECK(firstPower >= -4 && firstPower < significant, qPrintable(where() + " should use the E form"));
            QString digits = whole + fraction;
            while (digits.startsWith(QLatin1Char('0')))
                digits.remove(0, 1);
            CHECK(digits.size() <= significant || fraction.isEmpty(), qPrintable(where() + " has too many digits"));
        }
        if (science.hasMatch()) {
            const int exponent = science.captured(4).toInt();
            CHECK(exponent >= significant || exponent < -4, qPrintable(where() + " should not use the E form"));
            CHECK(1 + science.captured(3).size() <= significant, qPrintable(where() + " has too many digits"));
        }

        // The general form is typed back as the user would: with a point.
        QString typed = text;
        typed.replace(rs.decimalSeparator, QLatin1Char('.'));
        double back = 0.0;
        try {
            back = readNumber(typed).value();
        } catch (const ArithmeticFault&) {
            QFAIL(qPrintable(where() + " overflows when read back"));
        }
        CHECK(std::isfinite(back), qPrintable(where() + " does not read back"));
        CHECK(std::fabs(back - s.value) <= digitsTolerance(s) + std::numeric_limits<double>::denorm_min(),
                 qPrintable(where() + QString::asprintf(" reads back as %.17g, too far", back)));
        CHECK(signAgrees(back, s.value), qPrintable(where() + " changes the sign"));
        if (!s.single)
            CHECK(formatGeneral(Real(back)) == text, qPrintable(where() + " is written differently once read back"));

        if (s.exact) {
            std::string digits = std::to_string(s.mantissa < 0 ? -s.mantissa : s.mantissa);
            const int firstPower = int(digits.size()) - 1 + s.power;
            while (digits.back() == '0')
                digits.pop_back();
            QString expected;
            if (firstPower >= significant || firstPower < -4) {
                expected = QString(QLatin1Char(digits[0]));
                if (digits.size() > 1)
                    expected += rs.decimalSeparator + QString::fromStdString(digits.substr(1));
                expected += QStringLiteral("E%1%2").arg(firstPower < 0 ? '-' : '+').arg(std::abs(firstPower), 2, 10, QLatin1Char('0'));
            } else if (firstPower < 0) {
                expected = QStringLiteral("0") + rs.decimalSeparator + QString(-firstPower - 1, QLatin1Char('0'))
                         + QString::fromStdString(digits);
            } else if (int(digits.size()) <= firstPower + 1) {
                expected = QString::fromStdString(digits) + QString(firstPower + 1 - int(digits.size()), QLatin1Char('0'));
            } else {
                expected = QString::fromStdString(digits.substr(0, std::size_t(firstPower + 1))) + rs.decimalSeparator
                         + QString::fromStdString(digits.substr(std::size_t(firstPower + 1)));
            }
            if (s.mantissa < 0)
                expected.prepend(QLatin1Char('-'));
            CHECK(text == expected, qPrintable(where() + ", expected \"" + expected + "\""));
        }
    }
};

QTEST_APPLESS_MAIN(TestNumberProperties)
#include "tst_numberproperties.moc"
