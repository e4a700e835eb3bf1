// velsarino-tolerance-bench: how long SIMULA takes, 1000 builds over every plotted point, for the
// circuits the response window is asked to draw, on this machine.
//
//   velsarino-tolerance-bench [runs]   (default 21 runs of each case)
//
// Each case is simulated once to warm up, then timed run by run: wall time and the CPU time of this
// thread (on a machine shared with other work the wall time includes the waits for a core, the
// CPU time does not). The median, the least and the most are printed, with the figures the
// simulation found, so that a change that makes it faster but different shows here too.

#include "common/tolerance.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <time.h>

namespace {

using namespace twoport;

struct Case {
    const char* name;
    tolerance::Circuit circuit;
    tolerance::Axis axis;
};

std::vector<Case> cases()
{
    const double pi = 3.14159265358979323846;
    // The T low-pass for 1,8 MHz in 50 ohm with E12 parts (4,7 uH, 3300 pF, 4,7 uH).
    const tolerance::Circuit t18 = tolerance::standardValues(
        tolerance::filter({series(0, 4.42e-6, 0), shunt(0, 0, 3533.3e-12), series(0, 4.42e-6, 0)}, {50, 50}),
        eseries::Series::E12);
    // The pi low-pass for 10 MHz in 50 ohm (318 pF, 1,59 uH, 318 pF).
    const tolerance::Circuit pi10 =
        tolerance::filter({shunt(0, 0, 318e-12), series(0, 1.59e-6, 0), shunt(0, 0, 318e-12)}, {50, 50});
    // The T and pi notches for 450 to 460 kHz in 50 ohm, as the notch window draws them.
    const double R = 50, f1 = 0.45, f2 = 0.46, B = f2 - f1;
    const double L1 = R * B / (3.14 * f1 * f2) * 1e-6, L2 = R / (12.56 * B) * 1e-6;
    const double C1 = 1e6 / (12.56 * R * B) * 1e-12, C2 = 1e6 * B / (3.14 * R * f1 * f2) * 1e-12;
    const tolerance::Circuit notchT = tolerance::filter(
        {seriesParallel(0, L1 / 2, 2 * C1), shunt(0, L2, C2), seriesParallel(0, L1 / 2, 2 * C1)}, {R, R}, true);
    const tolerance::Circuit notchPi = tolerance::filter(
        {shunt(0, 2 * L2, C2 / 2), seriesParallel(0, L1, C1), shunt(0, 2 * L2, C2 / 2)}, {R, R}, true);
    const double f0 = std::sqrt(f1 * f2) * 1e3; // kHz
    const tolerance::Axis notchAxis{1e3, std::min(f0 / std::pow(10, 0.3), 450.0 / 2),
                                    std::max(f0 * std::pow(10, 0.7), 460.0 * 2), 401};
    // The audio twin-T, 10 kilohm and 10 nF (1591,5 Hz).
    const tolerance::Circuit twinT =
        tolerance::filter({series(10e3, 0, 0), shunt(0, 0, 20e-9), series(10e3, 0, 0)}, {0, 0}, true,
                          {series(0, 0, 10e-9), shunt(5e3, 0, 0), series(0, 0, 10e-9)});
    const double fTwin = 1 / (2 * pi * 10e3 * 10e-9);
    // A series RLC, 10 ohm, 1 uH, 1 nF (5,03 MHz), over two decades.
    const tolerance::Circuit rlc = tolerance::resonant({10, 1e-6, 1e-9, false});
    return {
        {"T low-pass 1,8 MHz, E12", t18, {1e6, 0.18, 18, 401}},
        {"pi low-pass 10 MHz", pi10, {1e6, 1, 100, 401}},
        {"T notch 450-460 kHz", notchT, notchAxis},
        {"pi notch 450-460 kHz", notchPi, notchAxis},
        {"twin-T 1591 Hz", twinT, {1, fTwin / 10, fTwin * 10, 401}},
        {"series RLC 5,03 MHz", rlc, {1e6, 0.5033, 50.33, 401}},
    };
}

double milliseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double threadCpuMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf("velsarino-tolerance-bench: %d builds at 5 %% over 401 points, %d runs of each case, "
                "load average %.2f\n\n",
                tolerance::builds, runs, load[0]);
    for (const Case& c : cases()) {
        tolerance::Outcome out = tolerance::simulate(c.circuit, c.axis, 0.05);
        std::vector<double> times;
        std::vector<double> cpu;
        for (int i = 0; i < runs; ++i) {
            const double cpuStart = threadCpuMilliseconds();
            const auto start = std::chrono::steady_clock::now();
            out = tolerance::simulate(c.circuit, c.axis, 0.05);
            times.push_back(milliseconds(std::chrono::steady_clock::now() - start));
            cpu.push_back(threadCpuMilliseconds() - cpuStart);
        }
        std::sort(times.begin(), times.end());
        std::sort(cpu.begin(), cpu.end());
        std::printf("  %-24s wall median %6.1f ms  min %6.1f  max %6.1f   CPU median %6.1f ms  min %6.1f\n", c.name,
                    times[times.size() / 2], times.front(), times.back(), cpu[cpu.size() / 2], cpu.front());
        std::printf("  %-24s", "");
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
    return 0;
}
