// velsarino-tolerance-bench: how long SIMULA takes, 1000 builds over every plotted point, for the
// circuits the response window is asked to draw, on this machine.
//
//   velsarino-tolerance-bench [runs]   (default 21 runs of each case)
//
// First the simulation alone, one circuit at a time; then the response window itself (headless),
// as the user meets it: the curve a calculator sends, a series chosen in cmbserie (the
// standard-value curve worked out and drawn) and SIMULA pressed (every circuit of the window
// simulated, the band and the figures shown). Each case runs once to warm up, then is timed run by
// run: wall time and the CPU time of the process, both threads of SIMULA (on a machine shared with
// other work the wall time includes the waits for a core, the CPU time does not; on two free cores
// the wall time is about half the CPU time). The median, the least and the most
// are printed, with the figures found, so that a change that makes it faster but different shows
// here too.

#include "common/calcwindow.h"
#include "common/controls.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "common/response.h"
#include "common/texts.h"
#include "common/tolerance.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <time.h>

namespace {

using namespace twoport;

struct Case {
    const char* name;
    tolerance::Circuit circuit;
    tolerance::Axis axis;
};

const double pi = 3.14159265358979323846;

// The T and pi notches of the notch window for 450 to 460 kHz in 50 ohm, values as it shows them.
struct Notch {
    double tTankL, tTankC, tShuntL, tShuntC, piTankL, piTankC, piShuntL, piShuntC; // henry, farad
};
Notch notch450()
{
    const double R = 50, f1 = 0.45, f2 = 0.46, B = f2 - f1;
    const double L1 = R * B / (3.14 * f1 * f2), L2 = R / (12.56 * B); // microhenry
    const double C1 = 1e6 / (12.56 * R * B), C2 = 1e6 * B / (3.14 * R * f1 * f2); // picofarad
    const auto r = [](double v, int n) { return roundFixed(Real(v), n).value(); };
    return {r(L1 / 2, 2) * 1e-6, r(2 * C1, 2) * 1e-12, r(L2, 1) * 1e-6, r(C2, 2) * 1e-12,
            r(L1, 2) * 1e-6,     r(C1, 2) * 1e-12,     r(2 * L2, 2) * 1e-6, r(C2 / 2, 2) * 1e-12};
}
Ladder notchT(const Notch& n)
{
    return {seriesParallel(0, n.tTankL, n.tTankC), shunt(0, n.tShuntL, n.tShuntC), seriesParallel(0, n.tTankL, n.tTankC)};
}
Ladder notchPi(const Notch& n)
{
    return {shunt(0, n.piShuntL, n.piShuntC), seriesParallel(0, n.piTankL, n.piTankC), shunt(0, n.piShuntL, n.piShuntC)};
}
const double notchCentre = std::sqrt(450.0 * 460.0); // kHz
const tolerance::Axis notchAxis{1e3, std::min(notchCentre / std::pow(10, 0.3), 450.0 / 2),
                                std::max(notchCentre * std::pow(10, 0.7), 460.0 * 2), 401};

// The audio twin-T of 10 kilohm and 10 nF (1591,5 Hz), each shunt pair two parts side by side.
const Ladder twinResistors = {series(10e3, 0, 0), shunt(0, 0, 10e-9), shunt(0, 0, 10e-9), series(10e3, 0, 0)};
const Ladder twinCapacitors = {series(0, 0, 10e-9), shunt(10e3, 0, 0), shunt(10e3, 0, 0), series(0, 0, 10e-9)};
const double twinCentre = 1 / (2 * pi * 10e3 * 10e-9);

std::vector<Case> cases()
{
    // The T low-pass for 1,8 MHz in 50 ohm with E12 parts (4,7 uH, 3300 pF, 4,7 uH).
    const tolerance::Circuit t18 = tolerance::standardValues(
        tolerance::filter({series(0, 4.42e-6, 0), shunt(0, 0, 3533.3e-12), series(0, 4.42e-6, 0)}, {50, 50}),
        eseries::Series::E12);
    // The pi low-pass for 10 MHz in 50 ohm (318 pF, 1,59 uH, 318 pF).
    const tolerance::Circuit pi10 =
        tolerance::filter({shunt(0, 0, 318e-12), series(0, 1.59e-6, 0), shunt(0, 0, 318e-12)}, {50, 50});
    const Notch n = notch450();
    // A series RLC, 10 ohm, 1 uH, 1 nF (5,03 MHz), over two decades.
    const tolerance::Circuit rlc = tolerance::resonant({10, 1e-6, 1e-9, false});
    return {
        {"T low-pass 1,8 MHz, E12", t18, {1e6, 0.18, 18, 401}},
        {"pi low-pass 10 MHz", pi10, {1e6, 1, 100, 401}},
        {"T notch 450-460 kHz", tolerance::filter(notchT(n), {50, 50}, true), notchAxis},
        {"pi notch 450-460 kHz", tolerance::filter(notchPi(n), {50, 50}, true), notchAxis},
        {"twin-T 1591 Hz", tolerance::filter(twinResistors, {0, 0}, true, twinCapacitors),
         {1, twinCentre / 10, twinCentre * 10, 401}},
        {"series RLC 5,03 MHz", rlc, {1e6, 0.5033, 50.33, 401}},
    };
}

// What the calculators send the response window, parts and all, as they build it.
struct WindowCase {
    const char* name;
    ResponseRequest request;
};

std::vector<WindowCase> windowCases()
{
    const QString uH = microSign + "H";
    std::vector<WindowCase> out;
    {
        ResponseRequest r;
        r.traces.push_back({"filtro a T", {series(0, 4.42e-6, 0), shunt(0, 0, 3533.3e-12), series(0, 4.42e-6, 0)}});
        r.ends = {50, 50};
        r.from = 0.18;
        r.to = 18;
        r.traces[0].parts = shownParts(circuitOf(r, r.traces[0]), [&](tolerance::Kind k) {
            return k == tolerance::Kind::L ? ShownPart{"4,42", uH} : ShownPart{"3533,3", "pF"};
        });
        out.push_back({"T low-pass 1,8 MHz (frmpassabasso)", r});
    }
    {
        const Notch n = notch450();
        ResponseRequest r;
        r.unit = "kHz";
        r.unitHertz = 1e3;
        r.traces = {{"T", notchT(n)}, {"PI GRECO", notchPi(n)}};
        r.ends = {50, 50};
        r.from = notchAxis.from;
        r.to = notchAxis.to;
        r.notch = true;
        const auto shown = [](double v, int n, const QString& unit) { return ShownPart{formatFixed(Real(v), n), unit}; };
        const ShownPart tankL = shown(n.tTankL * 1e6, 2, uH), tankC = shown(n.tTankC * 1e12, 2, "pF"),
                        shuntL = shown(n.tShuntL * 1e6, 1, uH), shuntC = shown(n.tShuntC * 1e12, 2, "pF");
        r.traces[0].parts = shownParts(circuitOf(r, r.traces[0]), {tankL, tankC, shuntL, shuntC, tankL, tankC});
        const ShownPart armL = shown(n.piShuntL * 1e6, 2, uH), armC = shown(n.piShuntC * 1e12, 2, "pF"),
                        middleL = shown(n.piTankL * 1e6, 2, uH), middleC = shown(n.piTankC * 1e12, 2, "pF");
        r.traces[1].parts = shownParts(circuitOf(r, r.traces[1]), {armL, armC, middleL, middleC, armL, armC});
        out.push_back({"T and pi notch 450-460 kHz (frmnotchaf)", r});
    }
    {
        ResponseRequest r;
        r.unit = "Hz";
        r.unitHertz = 1;
        r.traces = {{"doppio T", twinResistors, twinCapacitors}};
        r.ends = {0, 0};
        r.from = twinCentre / 10;
        r.to = twinCentre * 10;
        r.notch = true;
        r.traces[0].parts = shownParts(circuitOf(r, r.traces[0]), [](tolerance::Kind k) {
            return k == tolerance::Kind::C ? ShownPart{"10", "nF"} : ShownPart{"10", "Kohm"};
        });
        out.push_back({"twin-T 1591 Hz (frmfiltronotch)", r});
    }
    if (const auto rlc = rlcResponse(10, 1, 1000, 5, false))
        out.push_back({"series RLC 5,03 MHz (frmRLCserie)", *rlc});
    return out;
}

double milliseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double processCpuMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

// Runs `step` once to warm up, then `runs` times, and prints the medians and extremes.
void time(const char* name, int runs, const std::function<void()>& step)
{
    step();
    std::vector<double> times;
    std::vector<double> cpu;
    for (int i = 0; i < runs; ++i) {
        const double cpuStart = processCpuMilliseconds();
        const auto start = std::chrono::steady_clock::now();
        step();
        times.push_back(milliseconds(std::chrono::steady_clock::now() - start));
        cpu.push_back(processCpuMilliseconds() - cpuStart);
    }
    std::sort(times.begin(), times.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("  %-42s wall median %6.1f ms  min %6.1f  max %6.1f   CPU median %6.1f ms  min %6.1f\n", name,
                times[times.size() / 2], times.front(), times.back(), cpu[cpu.size() / 2], cpu.front());
}

void circuitsAlone(int runs)
{
    std::printf("The simulation alone, one circuit:\n");
    for (const Case& c : cases()) {
        tolerance::Outcome out;
        time(c.name, runs, [&] { out = tolerance::simulate(c.circuit, c.axis, 0.05); });
        std::printf("  %-42s", "");
        const auto show = [](const char* what, const tolerance::Spread& s) {
            std::printf("   %s %.4g / %.4g / %.4g", what, s.p5.value(), s.p50.value(), s.p95.value());
        };
        if (!out.edges.empty() && !out.centre)
            show("-3 dB", out.edges.front());
        if (out.centre) {
            show("centre", *out.centre);
            show("depth", *out.depth);
        }
        if (out.resonance)
            show("resonance", *out.resonance);
        std::printf("\n");
    }
}

// The response window as the user meets it, headless.
void inTheWindow(int runs)
{
    std::printf("\nIn the response window (offscreen), SIMULA at 5 %% and a change of series:\n");
    for (const WindowCase& c : windowCases()) {
        CalcWindow* window = WindowRegistry::create(QStringLiteral("frmrisposta"));
        auto* view = dynamic_cast<ResponseView*>(window);
        if (!view) {
            std::printf("  frmrisposta is not a response window\n");
            return;
        }
        window->show();
        view->showCurve(c.request);
        auto* series = window->findChild<Combo*>(QStringLiteral("cmbserie"));
        auto* simula = window->findChild<Button*>(QStringLiteral("cmdsimula"));
        auto* resa = window->findChild<Label*>(QStringLiteral("lblresa"));
        const auto settle = [] { QCoreApplication::processEvents(); };
        if (series->isEnabled()) {
            // From E12 to E24 and back, each change timed with the repaint it causes: the curve of
            // the standard values worked out anew every time.
            int next = 2;
            time((QByteArray(c.name) + ", series").constData(), runs, [&] {
                series->select(next);
                settle();
                next = next == 2 ? 3 : 2;
            });
            series->select(2);
            settle();
        }
        time((QByteArray(c.name) + ", SIMULA").constData(), runs, [&] {
            simula->click();
            settle();
        });
        std::printf("  %-42s   %s\n", "", qPrintable(resa->text()));
        window->close();
        delete window;
    }
}
} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    RegionalSettings::use(RegionalSettings::italian());
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf("velsarino-tolerance-bench: %d builds at 5 %% over 401 points, %d runs of each case, "
                "load average %.2f\n\n",
                tolerance::builds, runs, load[0]);
    circuitsAlone(runs);
    inTheWindow(runs);
    return 0;
}
