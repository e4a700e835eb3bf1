#include "tolerance.h"

#include "partdraws.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <system_error>
#include <thread>
#include <tuple>

namespace tolerance {

namespace {

// ---- The parts of a circuit, in the order they are drawn.

template <typename C, typename F> void eachPart(C& circuit, F visit)
{
    const auto branch = [&](auto& b) {
        if (b.R != 0)
            visit(Kind::R, b.R);
        if (b.L != 0)
            visit(Kind::L, b.L);
        if (b.C != 0)
            visit(Kind::C, b.C);
    };
    if (circuit.resonant) {
        branch(*circuit.resonant);
        return;
    }
    for (auto& e : circuit.ladder)
        branch(e.branch);
    for (auto& e : circuit.alongside)
        branch(e.branch);
}

// ---- One build, worked out in double with the steps of twoport, so that a build of the parts as
// given lands on the curve the response window draws (to the last few bits: reciprocals here are
// taken as conj(z)/|z|^2 and the decibels from |z|^2, where twoport scales to keep away from the
// ends of the double range; these fall back to its way there).

constexpr double pi = 3.14159265358979323846;
// The loss the response window gives an exact open or short (see traceGainDb).
constexpr double poleDb = -300;
// Between these |z|^2 neither overflows nor loses its precision.
constexpr double smallSquare = 1e-290;
constexpr double largeSquare = 1e290;

struct Cx {
    double re;
    double im;
};
inline Cx operator+(Cx a, Cx b) { return {a.re + b.re, a.im + b.im}; }
inline Cx operator-(Cx a, Cx b) { return {a.re - b.re, a.im - b.im}; }
inline Cx operator*(Cx a, Cx b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }

// A division by an exact zero: an ideal open or short met head on.
struct Pole {};

// 1/z, scaled by the larger part of z as twoport divides.
Cx scaledReciprocal(Cx z)
{
    if (z.re == 0 && z.im == 0)
        throw Pole{};
    if (std::abs(z.re) >= std::abs(z.im)) {
        const double r = z.im / z.re;
        const double d = z.re + z.im * r;
        return {1 / d, -r / d};
    }
    const double r = z.re / z.im;
    const double d = z.re * r + z.im;
    return {r / d, -1 / d};
}

inline Cx reciprocal(Cx z)
{
    const double d = z.re * z.re + z.im * z.im;
    if (d > smallSquare && d < largeSquare) {
        const double inv = 1 / d;
        return {z.re * inv, -z.im * inv};
    }
    return scaledReciprocal(z);
}

inline double magnitude(Cx z)
{
    const double a = std::abs(z.re);
    const double b = std::abs(z.im);
    if (a == 0 && b == 0)
        return 0;
    if (a >= b) {
        const double r = b / a;
        return a * std::sqrt(1 + r * r);
    }
    const double r = a / b;
    return b * std::sqrt(1 + r * r);
}

// As Real's log10.
inline double log10(double x) { return std::log(x) / std::log(10.0); }

// 20 log10 |z|.
inline double decibels(Cx z)
{
    const double d = z.re * z.re + z.im * z.im;
    if (d > smallSquare && d < largeSquare)
        return std::log(d) * (10 / std::log(10.0));
    return 20 * log10(magnitude(z));
}

// A branch with the values of one build; 1/C and 1/L are kept so that no frequency divides by them.
struct Cell {
    bool shunt = false;
    bool parallel = false;
    double R = 0;
    double L = 0;
    double C = 0;
    double invR = 0;
    double invL = 0;
    double invC = 0;

    void prepare()
    {
        invR = R != 0 ? 1 / R : 0;
        invL = L != 0 ? 1 / L : 0;
        invC = C != 0 ? 1 / C : 0;
    }
};

Cell cell(const twoport::Branch& b, bool shunt)
{
    Cell c{shunt, b.parallel, b.R.value(), b.L.value(), b.C.value()};
    c.prepare();
    return c;
}

// A series branch as its impedance, a parallel one as its admittance (w and 1/w given).
inline Cx seriesImpedance(const Cell& b, double w, double invW) { return {b.R, b.L * w - b.invC * invW}; }
inline Cx parallelAdmittance(const Cell& b, double w, double invW) { return {b.invR, b.C * w - b.invL * invW}; }

inline Cx impedance(const Cell& b, double w, double invW)
{
    return b.parallel ? reciprocal(parallelAdmittance(b, w, invW)) : seriesImpedance(b, w, invW);
}
inline Cx admittance(const Cell& b, double w, double invW)
{
    return b.parallel ? parallelAdmittance(b, w, invW) : reciprocal(seriesImpedance(b, w, invW));
}

struct Abcd {
    Cx A, B, C, D;
};

Abcd chain(const std::vector<Cell>& ladder, double w)
{
    const double invW = 1 / w;
    Abcd m{{1, 0}, {0, 0}, {0, 0}, {1, 0}};
    for (const Cell& e : ladder) {
        if (e.shunt) {
            // [A B; C D] x [1 0; Y 1]
            const Cx y = admittance(e, w, invW);
            m = {m.A + m.B * y, m.B, m.C + m.D * y, m.D};
        } else {
            // [A B; C D] x [1 Z; 0 1]
            const Cx z = impedance(e, w, invW);
            m = {m.A, m.A * z + m.B, m.C, m.C * z + m.D};
        }
    }
    return m;
}

// Two networks side by side (the twin-T): their admittance matrices add.
Abcd parallel(const Abcd& a, const Abcd& b)
{
    const Cx zero{0, 0};
    const Cx ia = reciprocal(a.B);
    const Cx ib = reciprocal(b.B);
    const Cx y11 = a.D * ia + b.D * ib;
    const Cx y12 = zero - (a.A * a.D - a.B * a.C) * ia - (b.A * b.D - b.B * b.C) * ib;
    const Cx y21 = zero - ia - ib;
    const Cx y22 = a.A * ia + b.A * ib;
    const Cx i21 = reciprocal(y21);
    return {zero - y22 * i21, zero - i21, zero - (y11 * y22 - y12 * y21) * i21, zero - y11 * i21};
}

// A circuit with the values of one build.
struct Network {
    std::vector<Cell> ladder;
    std::vector<Cell> alongside;
    double Rs = 0;
    double Rl = 0;
    double mismatchDb = 0; // 10 log10(4 Rs / Rl): the gain's reference with both ends resistive
    bool resonant = false;
    Cell branch;
    double unitHertz = 1;

    void prepare()
    {
        for (Cell& c : ladder)
            c.prepare();
        for (Cell& c : alongside)
            c.prepare();
        branch.prepare();
    }

    // The plotted quantity at x (in the axis' unit): the gain in dB, or |Z| in ohm.
    double at(double x) const
    {
        if (resonant) {
            // As the response window: the angular frequency of one unit, times x.
            const double w = 2 * pi * unitHertz * x;
            try {
                return magnitude(impedance(branch, w, 1 / w));
            } catch (Pole) {
                raiseFault(FaultKind::DivisionByZero);
            }
        }
        const double w = 2 * pi * (x * unitHertz);
        try {
            const Abcd m = alongside.empty() ? chain(ladder, w) : parallel(chain(ladder, w), chain(alongside, w));
            // Vs / V2 = A + B/Rl + C Rs + D Rs/Rl
            Cx ratio = m.A + m.C * Cx{Rs, 0};
            if (Rl != 0)
                ratio = ratio + (m.B + m.D * Cx{Rs, 0}) * Cx{1 / Rl, 0};
            return mismatchDb - decibels(ratio);
        } catch (Pole) {
            return poleDb;
        }
    }
};

// The fields of a Network that hold the parts, in the order of parts().
std::vector<double*> partFields(Network& n)
{
    std::vector<double*> out;
    const auto add = [&](Cell& c) {
        for (double* f : {&c.R, &c.L, &c.C})
            if (*f != 0)
                out.push_back(f);
    };
    if (n.resonant) {
        add(n.branch);
        return out;
    }
    for (Cell& c : n.ladder)
        add(c);
    for (Cell& c : n.alongside)
        add(c);
    return out;
}

Network network(const Circuit& c, double unitHertz)
{
    Network n;
    n.unitHertz = unitHertz;
    if (c.resonant) {
        n.resonant = true;
        n.branch = cell(*c.resonant, false);
        return n;
    }
    for (const auto& e : c.ladder)
        n.ladder.push_back(cell(e.branch, e.shunt));
    for (const auto& e : c.alongside)
        n.alongside.push_back(cell(e.branch, e.shunt));
    n.Rs = c.ends.source.value();
    n.Rl = c.ends.load.value();
    if (n.Rs != 0 && n.Rl != 0)
        n.mismatchDb = 10 * log10(4 * n.Rs / n.Rl);
    return n;
}

// ---- What one build shows.

struct Findings {
    std::vector<double> edges;
    double centre = 0;
    double depth = 0;
    double resonance = 0;
};

// How closely a point is narrowed at x: 1 Hz, and a millionth of x below 1 MHz.
double resolution(double x, double unitHertz) { return std::min(1 / unitHertz, 1e-6 * x); }

constexpr int halvingLimit = 200; // never reached: a millionth is far above a double's resolution

// Where f crosses the level, between samples on either side of it, halved on f itself.
std::vector<double> crossings(const Network& n, const std::vector<double>& xs, const double* ys, double level)
{
    std::vector<double> out;
    for (std::size_t i = 1; i < xs.size(); ++i) {
        const bool below0 = ys[i - 1] < level;
        if (below0 == (ys[i] < level))
            continue;
        double lo = xs[i - 1];
        double hi = xs[i];
        for (int k = 0; k < halvingLimit && hi - lo > resolution(lo, n.unitHertz); ++k) {
            const double mid = std::sqrt(lo * hi);
            if ((n.at(mid) < level) == below0)
                lo = mid;
            else
                hi = mid;
        }
        out.push_back(std::sqrt(lo * hi));
    }
    return out;
}

// Where the plotted quantity is lowest (highest, with a sign of -1), and its value there: the lowest
// sample, then golden section between its neighbours on a logarithmic scale.
std::pair<double, double> lowest(const Network& n, const std::vector<double>& xs, const double* ys, double sign)
{
    std::size_t k = 0;
    for (std::size_t i = 1; i < xs.size(); ++i)
        if (sign * ys[i] < sign * ys[k])
            k = i;
    double lo = log10(xs[k == 0 ? 0 : k - 1]);
    double hi = log10(xs[k + 1 == xs.size() ? k : k + 1]);
    const double narrow = log10(1 + resolution(xs[k], n.unitHertz) / xs[k]);
    const double g = (std::sqrt(5.0) - 1) / 2;
    const auto f = [&](double lx) { return sign * n.at(std::pow(10, lx)); };
    double c = hi - g * (hi - lo);
    double d = lo + g * (hi - lo);
    double fc = f(c);
    double fd = f(d);
    for (int i = 0; i < halvingLimit && hi - lo > narrow; ++i) {
        if (fc < fd) {
            hi = d;
            d = c;
            fd = fc;
            c = hi - g * (hi - lo);
            fc = f(c);
        } else {
            lo = c;
            c = d;
            fc = fd;
            d = lo + g * (hi - lo);
            fd = f(d);
        }
    }
    const double x = std::pow(10, (lo + hi) / 2);
    const double y = n.at(x);
    if (sign * ys[k] < sign * y)
        return {xs[k], ys[k]};
    return {x, y};
}

Findings find(const Network& n, const Circuit& c, const std::vector<double>& xs, const double* ys)
{
    Findings out;
    if (n.resonant) {
        out.resonance = lowest(n, xs, ys, n.branch.parallel ? -1 : 1).first;
        return out;
    }
    out.edges = crossings(n, xs, ys, 10 * log10(0.5));
    if (c.notch)
        std::tie(out.centre, out.depth) = lowest(n, xs, ys, 1);
    return out;
}

// Once per build: a value that is not finite is the fault Real would have raised.
void checkFinite(const double* ys, std::size_t count, const Findings& f)
{
    bool nan = false;
    bool inf = false;
    const auto look = [&](double v) {
        nan = nan || std::isnan(v);
        inf = inf || std::isinf(v);
    };
    for (std::size_t i = 0; i < count; ++i)
        look(ys[i]);
    for (double v : f.edges)
        look(v);
    for (double v : {f.centre, f.depth, f.resonance})
        look(v);
    if (nan)
        raiseFault(FaultKind::InvalidOperation);
    if (inf)
        raiseFault(FaultKind::Overflow);
}

// The p-th percentile by nearest rank: the ceil(p n / 100)-th smallest, 1 counting from the smallest.
std::size_t rankIndex(int p, std::size_t n) { return (std::size_t(p) * n + 99) / 100 - 1; }

Spread spreadOf(std::vector<double> v)
{
    if (v.empty())
        return {0, 0, 0, 0};
    std::sort(v.begin(), v.end());
    return {v[rankIndex(5, v.size())], v[rankIndex(50, v.size())], v[rankIndex(95, v.size())], int(v.size())};
}

// The same over one row of the table, reordering it in place (three partial sorts, not a full one).
BandPoint bandAt(double x, double* row, std::size_t n)
{
    const std::size_t i5 = rankIndex(5, n), i50 = rankIndex(50, n), i95 = rankIndex(95, n);
    std::nth_element(row, row + i50, row + n);
    std::nth_element(row, row + i5, row + i50);
    if (i95 > i50)
        std::nth_element(row + i50 + 1, row + i95, row + n);
    return {x, row[i5], row[i50], row[i95]};
}

} // namespace

std::vector<Part> parts(const Circuit& circuit)
{
    std::vector<Part> out;
    eachPart(circuit, [&](Kind k, const Real& v) { out.push_back({k, v}); });
    return out;
}

Circuit withValues(const Circuit& circuit, const std::vector<Real>& values)
{
    Circuit out = circuit;
    std::size_t i = 0;
    eachPart(out, [&](Kind, Real& v) {
        if (i < values.size())
            v = values[i];
        ++i;
    });
    if (i != values.size())
        raiseFault(FaultKind::InvalidOperation);
    return out;
}

Circuit standardValues(const Circuit& circuit, eseries::Series series)
{
    Circuit out = circuit;
    eachPart(out, [&](Kind, Real& v) { v = eseries::nearest(series, v); });
    return out;
}

std::vector<std::vector<double>> drawValues(const std::vector<Part>& nominal, double tolerance, int count)
{
    partdraws::PartDraws draws;
    std::vector<std::vector<double>> out(std::size_t(std::max(count, 0)));
    for (auto& build : out) {
        build.reserve(nominal.size());
        for (const Part& p : nominal)
            build.push_back(draws.next(p.value.value(), tolerance));
    }
    return out;
}

Outcome simulate(const Circuit& circuit, const Axis& axis, Real tolerance, int count)
{
    if (tolerance < 0 || tolerance >= 1 || count < 1 || axis.points < 2)
        raiseFault(FaultKind::InvalidOperation);
    const std::vector<twoport::Point> samples =
        twoport::sampleLog([](Real) { return Real(0); }, axis.from, axis.to, axis.points);
    std::vector<double> xs;
    for (const auto& p : samples)
        xs.push_back(p.x.value());
    const std::size_t points = xs.size();
    const std::size_t builds = std::size_t(count);

    Network n = network(circuit, axis.unitHertz.value());
    const std::vector<Part> nominal = parts(circuit);

    // The circuit as given, for the -3 dB points each build's are matched with.
    std::vector<double> ys(points);
    for (std::size_t i = 0; i < points; ++i)
        ys[i] = n.at(xs[i]);
    const Findings given = find(n, circuit, xs, ys.data());
    checkFinite(ys.data(), points, given);

    // table[b * points + i]: the plotted quantity of build b at frequency i. The values are drawn
    // first, in their fixed order; the builds are then independent of each other and are worked out
    // on two threads, each with its own copy of the circuit, the first half here.
    std::vector<double> table(points * builds);
    std::vector<Findings> found(builds);
    const std::vector<std::vector<double>> values = drawValues(nominal, tolerance.value(), count);
    const auto work = [&](std::size_t first, std::size_t last) {
        Network m = n;
        const std::vector<double*> fields = partFields(m);
        for (std::size_t b = first; b < last; ++b) {
            for (std::size_t p = 0; p < fields.size(); ++p)
                *fields[p] = values[b][p];
            m.prepare();
            double* row = &table[b * points];
            for (std::size_t i = 0; i < points; ++i)
                row[i] = m.at(xs[i]);
            found[b] = find(m, circuit, xs, row);
            checkFinite(row, points, found[b]);
        }
    };
    // A fault of a build stops its half; the fault reported is that of the earliest build, as if
    // the builds had been worked out one after the other.
    const std::size_t half = builds < 64 ? builds : builds / 2;
    std::exception_ptr laterFault;
    std::thread later;
    if (half < builds) {
        try {
            later = std::thread([&] {
                try {
                    work(half, builds);
                } catch (...) {
                    laterFault = std::current_exception();
                }
            });
        } catch (const std::system_error&) {
            // No thread to be had: the second half here too, after the first.
            later = std::thread();
        }
    }
    std::exception_ptr firstFault;
    try {
        work(0, half);
        if (half < builds && !later.joinable())
            work(half, builds);
    } catch (...) {
        firstFault = std::current_exception();
    }
    if (later.joinable())
        later.join();
    if (firstFault)
        std::rethrow_exception(firstFault);
    if (laterFault)
        std::rethrow_exception(laterFault);

    std::vector<std::vector<double>> edges(given.edges.size());
    std::vector<double> centres, depths, resonances;
    for (const Findings& f : found) {
        for (std::size_t j = 0; j < given.edges.size() && !f.edges.empty(); ++j) {
            const double e = given.edges[j];
            const auto far = [e](double x) { return std::max(x / e, e / x); };
            edges[j].push_back(*std::min_element(f.edges.begin(), f.edges.end(),
                                                 [&](double a, double c) { return far(a) < far(c); }));
        }
        if (circuit.resonant) {
            resonances.push_back(f.resonance);
        } else if (circuit.notch) {
            centres.push_back(f.centre);
            depths.push_back(f.depth);
        }
    }

    Outcome out;
    for (const auto& e : edges)
        out.edges.push_back(spreadOf(e));
    if (circuit.resonant) {
        out.resonance = spreadOf(resonances);
    } else if (circuit.notch) {
        out.centre = spreadOf(centres);
        out.depth = spreadOf(depths);
    }
    // The builds at each frequency, a few frequencies at a time so that the table is read a cache
    // line at a time rather than one value from each.
    out.band.reserve(points);
    constexpr std::size_t tile = 8;
    std::vector<double> column(tile * builds);
    for (std::size_t i0 = 0; i0 < points; i0 += tile) {
        const std::size_t width = std::min(tile, points - i0);
        for (std::size_t b = 0; b < builds; ++b)
            for (std::size_t k = 0; k < width; ++k)
                column[k * builds + b] = table[b * points + i0 + k];
        for (std::size_t k = 0; k < width; ++k)
            out.band.push_back(bandAt(xs[i0 + k], &column[k * builds], builds));
    }
    return out;
}

} // namespace tolerance
