#include "twoport.h"

#include <array>

namespace twoport {

Complex operator+(Complex a, Complex b) { return {a.re + b.re, a.im + b.im}; }
Complex operator-(Complex a, Complex b) { return {a.re - b.re, a.im - b.im}; }
Complex operator*(Complex a, Complex b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
Complex operator/(Complex a, Complex b)
{
    // Scaled by the larger part of b, so that neither square overflows before its time.
    if (abs(b.re) >= abs(b.im)) {
        const Real r = b.im / b.re; // b.re == 0 here only when b is 0: a division fault
        const Real d = b.re + b.im * r;
        return {(a.re + a.im * r) / d, (a.im - a.re * r) / d};
    }
    const Real r = b.re / b.im;
    const Real d = b.re * r + b.im;
    return {(a.re * r + a.im) / d, (a.im * r - a.re) / d};
}

Real magnitude(Complex z)
{
    const Real a = abs(z.re);
    const Real b = abs(z.im);
    if (a == 0 && b == 0)
        return 0;
    if (a >= b) {
        const Real r = b / a;
        return a * sqrt(1 + r * r);
    }
    const Real r = a / b;
    return b * sqrt(1 + r * r);
}

Real phaseDegrees(Complex z)
{
    const Real halfTurn = 180;
    const Real toDegrees = halfTurn / Real(3.14159265358979323846);
    if (z.re == 0)
        return z.im > 0 ? Real(90) : z.im < 0 ? Real(-90) : Real(0);
    const Real a = atan(z.im / z.re) * toDegrees;
    if (z.re > 0)
        return a;
    return z.im >= 0 ? a + halfTurn : a - halfTurn;
}

Complex impedance(const Branch& b, Real w)
{
    if (!b.parallel) {
        Real x = b.L * w;
        if (b.C != 0)
            x -= 1 / (w * b.C);
        return {b.R, x};
    }
    // Admittance of whatever is there, side by side.
    Complex y{0, 0};
    if (b.R != 0)
        y = y + Complex{1 / b.R, 0};
    if (b.L != 0)
        y = y + Complex{0, -1 / (w * b.L)};
    if (b.C != 0)
        y = y + Complex{0, w * b.C};
    return Complex{1, 0} / y;
}

Abcd chain(const Ladder& ladder, Real hertz)
{
    const Real w = 2 * Real(3.14159265358979323846) * hertz;
    Abcd m{{1, 0}, {0, 0}, {0, 0}, {1, 0}};
    for (const Element& e : ladder) {
        const Complex z = impedance(e.branch, w);
        if (e.shunt) {
            // [A B; C D] x [1 0; 1/Z 1]
            const Complex y = Complex{1, 0} / z;
            m = {m.A + m.B * y, m.B, m.C + m.D * y, m.D};
        } else {
            // [A B; C D] x [1 Z; 0 1]
            m = {m.A, m.A * z + m.B, m.C, m.C * z + m.D};
        }
    }
    return m;
}

Abcd parallel(const Abcd& a, const Abcd& b)
{
    // Y11 = D/B, Y12 = -(AD - BC)/B, Y21 = -1/B, Y22 = A/B; summed, then back.
    const Complex one{1, 0};
    const auto y = [&](const Abcd& m) {
        const Complex det = m.A * m.D - m.B * m.C;
        return std::array<Complex, 4>{m.D / m.B, Complex{0, 0} - det / m.B, Complex{0, 0} - one / m.B, m.A / m.B};
    };
    const auto ya = y(a);
    const auto yb = y(b);
    const Complex y11 = ya[0] + yb[0], y12 = ya[1] + yb[1], y21 = ya[2] + yb[2], y22 = ya[3] + yb[3];
    const Complex minusOne{-1, 0};
    return {minusOne * y22 / y21, minusOne / y21, minusOne * (y11 * y22 - y12 * y21) / y21, minusOne * y11 / y21};
}

Real gainDb(const Ladder& ladder, const Termination& ends, Real hertz)
{
    return gainDb(chain(ladder, hertz), ends);
}

Real gainDb(const Abcd& m, const Termination& ends)
{
    const Real Rs = ends.source;
    const Real Rl = ends.load;
    // Vs / V2 = A + B/Rl + C Rs + D Rs/Rl
    Complex ratio = m.A + m.C * Complex{Rs, 0};
    if (Rl != 0)
        ratio = ratio + (m.B + m.D * Complex{Rs, 0}) * Complex{1 / Rl, 0};
    const Real v = magnitude(ratio);
    if (Rs == 0 || Rl == 0)
        return -20 * log10(v);
    // Transducer gain 4 (Rs/Rl) / |Vs/V2|^2
    return 10 * log10(4 * Rs / Rl) - 20 * log10(v);
}

Real halfPowerDb() { return 10 * log10(Real(0.5)); }

std::vector<Point> sampleLog(const std::function<Real(Real)>& f, Real from, Real to, int points)
{
    std::vector<Point> out;
    const Real a = log10(from);
    const Real b = log10(to);
    for (int i = 0; i < points; ++i) {
        const Real x = pow(10, a + (b - a) * Real(i) / Real(points - 1));
        out.push_back({x, f(x)});
    }
    return out;
}

std::vector<Real> crossings(const std::function<Real(Real)>& f, Real level, Real from, Real to, int points)
{
    std::vector<Real> out;
    const std::vector<Point> s = sampleLog(f, from, to, points);
    for (std::size_t i = 1; i < s.size(); ++i) {
        const bool below0 = s[i - 1].y < level;
        const bool below1 = s[i].y < level;
        if (below0 == below1)
            continue;
        Real lo = s[i - 1].x;
        Real hi = s[i].x;
        while ((hi - lo) / hi > Real(1e-9)) {
            const Real mid = sqrt(lo * hi);
            if ((f(mid) < level) == below0)
                lo = mid;
            else
                hi = mid;
        }
        out.push_back(sqrt(lo * hi));
    }
    return out;
}

Point minimum(const std::function<Real(Real)>& f, Real from, Real to, int points)
{
    const std::vector<Point> s = sampleLog(f, from, to, points);
    std::size_t k = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (s[i].y < s[k].y)
            k = i;
    Real lo = log10(s[k == 0 ? 0 : k - 1].x);
    Real hi = log10(s[k + 1 == s.size() ? k : k + 1].x);
    const Real g = (sqrt(Real(5)) - 1) / 2;
    auto at = [&](Real lx) { return f(pow(10, lx)); };
    Real c = hi - g * (hi - lo);
    Real d = lo + g * (hi - lo);
    Real fc = at(c);
    Real fd = at(d);
    for (int i = 0; i < 80 && hi - lo > Real(1e-12); ++i) {
        if (fc < fd) {
            hi = d;
            d = c;
            fd = fc;
            c = hi - g * (hi - lo);
            fc = at(c);
        } else {
            lo = c;
            c = d;
            fc = fd;
            d = lo + g * (hi - lo);
            fd = at(d);
        }
    }
    const Real x = pow(10, (lo + hi) / 2);
    Point best{x, f(x)};
    if (s[k].y < best.y)
        best = s[k];
    return best;
}

} // namespace twoport
