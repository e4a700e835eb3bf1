#include "matching.h"

#include "touchstone.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace matching {

namespace {
const Real pi = 3.14159265358979323846;

Real omega(Real hertz) { return 2 * pi * hertz; }

Complex scaled(Complex z, Real k) { return {z.re * k, z.im * k}; }
// j times x times z.
Complex timesJ(Complex z, Real x) { return {-(z.im * x), z.re * x}; }
Real magnitudeSquared(Complex z) { return z.re * z.re + z.im * z.im; }

// An element whose reactance (series) or susceptance (shunt) is what is left of subtracting two
// nearly equal numbers is no element: its value would be the rounding error of the subtraction.
constexpr double cancelled = 1e-9;
// R within this much of Z0 (or G of 1/Z0) is a double root: the two networks of that kind are one.
constexpr double doubleRoot = 1e-12;

bool isCancelled(Real difference, Real a, Real b) { return abs(difference) <= cancelled * (abs(a) + abs(b)); }

Element seriesElement(Real x, Real w)
{
    if (x > 0)
        return {Part::Inductor, Connection::Series, x / w};
    return {Part::Capacitor, Connection::Series, 1 / (w * abs(x))};
}

Element shuntElement(Real b, Real w)
{
    if (b > 0)
        return {Part::Capacitor, Connection::Shunt, b / w};
    return {Part::Inductor, Connection::Shunt, 1 / (w * abs(b))};
}

void addOnce(std::vector<Network>& networks, Network n)
{
    if (n.elements.empty())
        return;
    if (std::find(networks.begin(), networks.end(), n) == networks.end())
        networks.push_back(std::move(n));
}

// ±sqrt(a (b - a)), + first: none when a exceeds b, the double root 0 when a is b but for rounding.
std::vector<Real> roots(Real a, Real b)
{
    const Real ratio = a / b;
    if (abs(1 - ratio) <= doubleRoot)
        return {0};
    if (ratio > 1)
        return {};
    const Real r = sqrt(a * (b - a));
    return {r, -r};
}

bool valuesPositive(const Network& network)
{
    return std::all_of(network.elements.begin(), network.elements.end(), [](const Element& e) { return e.value > 0; });
}

Design designChecked(const Load& load, Real z0, Real hertz)
{
    Design d;
    d.outcome = Outcome::Solutions;
    if (!load.isMeasured() && !load.hasPositiveResistance(hertz))
        return {Outcome::ResistanceNotPositive, {}};
    if (hertz <= 0 || z0 <= 0)
        return {Outcome::FrequencyOrImpedanceNotPositive, {}};
    if (!load.covers(hertz))
        return {Outcome::OutsideFile, {}};
    if (!load.hasPositiveResistance(hertz))
        return {Outcome::ResistanceNotPositive, {}};
    const Complex z = *load.impedanceAt(hertz); // a positive resistance: never an open circuit
    if (twoport::magnitude(z - Complex{z0, 0}) <= cancelled * z0)
        return {Outcome::AlreadyMatched, {}};
    const Real R = z.re;
    const Real X = z.im;
    const Real w = omega(hertz);

    // Series element next to the load, shunt element across the transmitter: the series element
    // brings the load to R + jX' with a conductance of exactly 1/Z0, X'^2 = R (Z0 - R); the shunt
    // element then cancels its susceptance, B = X' / (R Z0).
    for (const Real xTotal : roots(R, z0)) {
        Network n;
        const Real xSeries = xTotal - X;
        if (!isCancelled(xSeries, xTotal, X))
            n.elements.push_back(seriesElement(xSeries, w));
        if (xTotal != 0)
            n.elements.push_back(shuntElement(xTotal / (R * z0), w));
        addOnce(d.networks, std::move(n));
    }

    // Shunt element next to the load, series element towards the transmitter: the shunt element
    // brings the load's admittance to G + jB' with a resistance of exactly Z0, B'^2 = G (1/Z0 - G);
    // the series element then cancels its reactance, X = B' Z0 / G.
    const Complex y = Complex{1, 0} / z;
    const Real G = y.re;
    const Real B = y.im;
    for (const Real bTotal : roots(G, 1 / z0)) {
        Network n;
        const Real bShunt = bTotal - B;
        if (!isCancelled(bShunt, bTotal, B))
            n.elements.push_back(shuntElement(bShunt, w));
        if (bTotal != 0)
            n.elements.push_back(seriesElement(bTotal * z0 / G, w));
        addOnce(d.networks, std::move(n));
    }
    // A value that underflowed to nothing (a frequency near the top of the double range) is no part.
    for (const Network& n : d.networks)
        if (!valuesPositive(n))
            return {Outcome::OutOfRange, {}};
    return d;
}

// The load seen through the network, as a ratio (see Load::Ratio).
Load::Ratio throughNetwork(const Network& network, Load::Ratio r, Real hertz)
{
    for (const Element& e : network.elements) {
        if (e.connection == Connection::Series)
            r.numerator = r.numerator + timesJ(r.denominator, reactance(e, hertz)); // Z + jX
        else
            r.denominator = r.denominator + timesJ(r.numerator, susceptance(e, hertz)); // 1 / (1/Z + jB)
    }
    return r;
}

Complex inputReflection(const Network& network, const Load& load, Real z0, Real hertz)
{
    const Load::Ratio r = throughNetwork(network, load.ratioAt(hertz), hertz);
    const Complex z0d = scaled(r.denominator, z0);
    return (r.numerator - z0d) / (r.numerator + z0d);
}

// The frequencies to try outward from the design frequency towards `end`: a logarithmic grid of
// `stepsPerDecade`, with every measured point in between, ending at `end`; made one at a time,
// since the search mostly stops after a few steps.
class Outward {
public:
    Outward(Real start, Real end, const std::vector<Real>& knots)
        : up_(end > start), end_(end), grid_(start), step_(pow(10, Real(1) / Real(stepsPerDecade)))
    {
        advanceGrid();
        if (up_) {
            knot_ = std::upper_bound(knots.begin(), knots.end(), start);
            knotsEnd_ = knots.end();
        } else {
            // Walked downward from the last measured point below the start.
            rknot_ = std::make_reverse_iterator(std::lower_bound(knots.begin(), knots.end(), start));
            rknotsEnd_ = knots.rend();
        }
    }
    // The next frequency, or nothing once `end` has been given.
    std::optional<Real> next()
    {
        if (done_)
            return std::nullopt;
        const std::optional<Real> knot = nextKnot();
        if (knot && beyond(grid_, *knot)) {
            if (up_)
                ++knot_;
            else
                ++rknot_;
            return knot;
        }
        if (!beyond(end_, grid_)) {
            done_ = true;
            return end_;
        }
        const Real f = grid_;
        advanceGrid();
        return f;
    }

private:
    static constexpr int stepsPerDecade = 1000;
    // Whether a lies beyond b, going outward.
    bool beyond(Real a, Real b) const { return up_ ? a > b : a < b; }
    void advanceGrid() { grid_ = up_ ? grid_ * step_ : grid_ / step_; }
    std::optional<Real> nextKnot() const
    {
        if (up_ ? knot_ == knotsEnd_ : rknot_ == rknotsEnd_)
            return std::nullopt;
        const Real k = up_ ? *knot_ : *rknot_;
        if (!beyond(end_, k))
            return std::nullopt;
        return k;
    }

    bool up_;
    Real end_;
    Real grid_;
    Real step_;
    bool done_ = false;
    std::vector<Real>::const_iterator knot_, knotsEnd_;
    std::vector<Real>::const_reverse_iterator rknot_, rknotsEnd_;
};

// The nearest frequency from `start` (where |Γ| is below `rho`) outward to `end` where |Γ| reaches
// `rho`; nothing if none does.
std::optional<Real> firstCrossing(Real start, Real end, const std::vector<Real>& knots, Real rho,
                                  const std::function<Real(Real)>& gammaSquared)
{
    const Real rho2 = rho * rho;
    Real inside = start;
    Outward samples(start, end, knots);
    while (const std::optional<Real> f = samples.next()) {
        if (gammaSquared(*f) < rho2) {
            inside = *f;
            continue;
        }
        // Halve [inside, f] until it is 1 Hz wide (or the two are neighbouring doubles).
        Real outside = *f;
        while (abs(outside - inside) > 1) {
            const Real mid = (inside + outside) / 2;
            if (mid == inside || mid == outside)
                break;
            if (gammaSquared(mid) < rho2)
                inside = mid;
            else
                outside = mid;
        }
        return (inside + outside) / 2;
    }
    return std::nullopt;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Conversions

Complex reflection(Complex z, Real z0) { return (z - Complex{z0, 0}) / (z + Complex{z0, 0}); }

std::optional<Complex> impedance(Complex gamma, Real z0)
{
    const Complex one{1, 0};
    if (gamma.re == 1 && gamma.im == 0)
        return std::nullopt;
    return scaled((one + gamma) / (one - gamma), z0);
}

std::optional<Real> swr(Complex gamma)
{
    const Real m = twoport::magnitude(gamma);
    if (m >= 1)
        return std::nullopt;
    return (1 + m) / (1 - m);
}

std::optional<Real> returnLossDb(Complex gamma)
{
    const Real m = twoport::magnitude(gamma);
    if (m == 0)
        return std::nullopt;
    return -20 * log10(m);
}

// ---------------------------------------------------------------------------------------------
// The load

Load Load::fixed(Complex impedance)
{
    Load l;
    l.fixed_ = impedance;
    l.file_ = nullptr;
    return l;
}

Load Load::measured(std::shared_ptr<const touchstone::OnePort> file)
{
    Load l;
    auto knots = std::make_shared<std::vector<Real>>();
    knots->reserve(file->points.size());
    for (const touchstone::Point& p : file->points)
        knots->push_back(p.hertz);
    l.file_ = std::move(file);
    l.knots_ = std::move(knots);
    return l;
}

Real Load::lowest() const { return file_ ? file_->points.front().hertz : Real(0); }

Real Load::highest() const
{
    return file_ ? file_->points.back().hertz : Real(std::numeric_limits<double>::max());
}

const std::vector<Real>& Load::knots() const
{
    static const std::vector<Real> none;
    return knots_ ? *knots_ : none;
}

Load::Ratio Load::ratioAt(Real hertz) const
{
    if (!file_)
        return {fixed_, {1, 0}};
    // Z = R (1 + Γ) / (1 - Γ)
    const Complex gamma = file_->reflectionAt(hertz);
    return {scaled(Complex{1, 0} + gamma, file_->reference), Complex{1, 0} - gamma};
}

std::optional<Complex> Load::impedanceAt(Real hertz) const
{
    const Ratio r = ratioAt(hertz);
    if (r.denominator.re == 0 && r.denominator.im == 0)
        return std::nullopt;
    return r.numerator / r.denominator;
}

bool Load::hasPositiveResistance(Real hertz) const
{
    if (!file_)
        return fixed_.re > 0;
    return magnitudeSquared(file_->reflectionAt(hertz)) < 1;
}

// ---------------------------------------------------------------------------------------------
// L networks

Real reactance(const Element& e, Real hertz)
{
    const Real w = omega(hertz);
    return e.part == Part::Inductor ? w * e.value : -1 / (w * e.value);
}

Real susceptance(const Element& e, Real hertz)
{
    const Real w = omega(hertz);
    return e.part == Part::Capacitor ? w * e.value : -1 / (w * e.value);
}

bool operator==(const Network& a, const Network& b)
{
    if (a.elements.size() != b.elements.size())
        return false;
    for (std::size_t i = 0; i < a.elements.size(); ++i) {
        const Element& x = a.elements[i];
        const Element& y = b.elements[i];
        if (x.part != y.part || x.connection != y.connection)
            return false;
        if (abs(x.value - y.value) > cancelled * (abs(x.value) + abs(y.value)))
            return false;
    }
    return true;
}

Design design(const Load& load, Real z0, Real hertz)
{
    return withoutFault([&] { return designChecked(load, z0, hertz); }).value_or(Design{Outcome::OutOfRange, {}});
}

// ---------------------------------------------------------------------------------------------
// Across the band

std::optional<Response> responseAt(const Network& network, const Load& load, Real z0, Real hertz)
{
    if (!valuesPositive(network) || hertz <= 0 || z0 <= 0)
        return std::nullopt;
    return withoutFault([&] {
        const Load::Ratio r = throughNetwork(network, load.ratioAt(hertz), hertz);
        const Complex z0d = scaled(r.denominator, z0);
        Response out;
        out.hertz = hertz;
        out.gamma = (r.numerator - z0d) / (r.numerator + z0d);
        if (r.denominator.re != 0 || r.denominator.im != 0)
            out.impedance = r.numerator / r.denominator;
        out.swr = swr(out.gamma);
        out.returnLossDb = returnLossDb(out.gamma);
        return out;
    });
}

std::optional<std::vector<Complex>> path(const Network& network, const Load& load, Real z0, Real hertz)
{
    if (!valuesPositive(network) || hertz <= 0 || z0 <= 0)
        return std::nullopt;
    return withoutFault([&] {
        std::vector<Complex> out;
        Load::Ratio r = load.ratioAt(hertz);
        const auto gamma = [&] {
            const Complex z0d = scaled(r.denominator, z0);
            return (r.numerator - z0d) / (r.numerator + z0d);
        };
        out.push_back(gamma());
        for (const Element& e : network.elements) {
            r = throughNetwork(Network{{e}}, r, hertz);
            out.push_back(gamma());
        }
        return out;
    });
}

std::optional<std::vector<Response>> sweep(const Network& network, const Load& load, Real z0, Real from,
                                           Real to, int points)
{
    std::vector<Response> out;
    from = std::max(from, load.lowest());
    to = std::min(to, load.highest());
    if (from > to)
        return out;
    points = std::max(points, 2);
    out.reserve(std::size_t(points));
    const auto steps = withoutFault([&] { return (to - from) / Real(points - 1); });
    if (!steps)
        return std::nullopt;
    for (int i = 0; i < points; ++i) {
        const Real f = i + 1 == points ? to : from + *steps * Real(i);
        const std::optional<Response> r = responseAt(network, load, z0, f);
        if (!r)
            return std::nullopt;
        out.push_back(*r);
    }
    return out;
}

std::optional<SwrSpan> swrSpan(const Network& network, const Load& load, Real z0, Real designHertz, Real level)
{
    if (!valuesPositive(network) || designHertz <= 0 || z0 <= 0 || level <= 1)
        return std::nullopt;
    return withoutFault([&] {
        SwrSpan span;
        const auto gammaSquared = [&](Real f) { return magnitudeSquared(inputReflection(network, load, z0, f)); };
        const Real rho = (level - 1) / (level + 1); // |Γ| at that SWR
        if (gammaSquared(designHertz) >= rho * rho) {
            span.neverBelow = true;
            return span;
        }
        const Real lowest = std::max(designHertz / 10, load.lowest());
        const Real highest = std::min(designHertz * 10, load.highest());
        if (highest > designHertz)
            span.upper = firstCrossing(designHertz, highest, load.knots(), rho, gammaSquared);
        if (lowest < designHertz)
            span.lower = firstCrossing(designHertz, lowest, load.knots(), rho, gammaSquared);
        return span;
    });
}

} // namespace matching
