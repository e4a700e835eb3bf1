// velsarino-bench: how quickly the program starts, how quickly each window opens and how much
// memory the windows take, on this machine, against a bare Qt 6 program.
//
//   velsarino-bench [starts]   (default 21 starts of each program)
//   velsarino-bench --smith    the matching bench alone (frmsmith: a change, a repaint, a file)
//
// Everything runs headless (QT_QPA_PLATFORM=offscreen). The in-process parts run in children of
// the benchmark, started from its own executable with --windows and --all-open, so that each
// peak of resident memory belongs to one thing only.

#include "app/menutree.h"
#include "app/startup.h"
#include "common/calcwindow.h"
#include "common/handlers.h"
#include "common/registry.h"
#include "common/savefile.h"
#include "common/windowmanager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>
#include <complex>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

double monotonicSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Run {
    double wall = 0;    // seconds, start to exit
    double cpu = 0;     // seconds, user + system of the child
    double peakMiB = 0; // peak resident memory of the child
    int status = -1;
};

// Starts a program with its arguments, headless, waits for it and returns its figures.
// With output, what the program writes on stdout is kept there; quiet drops it.
Run runProcess(const std::vector<std::string>& args, bool quiet, std::string* output = nullptr)
{
    Run run;
    int pipeEnds[2] = {-1, -1};
    if (output && pipe(pipeEnds) != 0)
        return run;
    const double start = monotonicSeconds();
    const pid_t pid = fork();
    if (pid == 0) {
        if (output) {
            dup2(pipeEnds[1], 1);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
        }
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Qt's notes on stderr would only mix with the figures.
        if (FILE* null = std::fopen("/dev/null", "w")) {
            if (quiet)
                dup2(fileno(null), 1);
            dup2(fileno(null), 2);
        }
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (output) {
        close(pipeEnds[1]);
        char buffer[512];
        ssize_t got;
        while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
            output->append(buffer, size_t(got));
        close(pipeEnds[0]);
    }
    rusage usage{};
    int status = 0;
    if (pid < 0 || wait4(pid, &status, 0, &usage) < 0)
        return run;
    run.wall = monotonicSeconds() - start;
    run.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    run.peakMiB = double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Summary {
    double med, min, max;
};
Summary summarise(const std::vector<double>& v)
{
    return {median(v), *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end())};
}

double residentMiB()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What the program holds from malloc, whatever the allocator keeps for later: what a leak grows.
double heapInUseKiB() { return double(mallinfo2().uordblks) / 1024.0; }

// Counts the paint events of every widget of one window.
class PaintWatch : public QObject {
public:
    QWidget* window = nullptr;
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && window && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == window)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Lets queued work run (paints, deferred deletions) until nothing is left.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

int unpainted = 0; // openings that did not reach a paint in 5 s

// Opens a window the way a menu entry does and returns once it has been painted.
CalcWindow* openAndPaint(const QString& form, PaintWatch& watch)
{
    WindowManager& manager = WindowManager::instance();
    CalcWindow* window = manager.prepare(form);
    if (!window)
        return nullptr;
    watch.window = window;
    watch.paints = 0;
    manager.show(window, ShowAs::Modeless, manager.mainWindow());
    QElapsedTimer limit;
    limit.start();
    while (watch.paints == 0 && limit.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    watch.window = nullptr;
    if (watch.paints == 0)
        ++unpainted;
    return window;
}

void closeWindow(CalcWindow* window)
{
    QPointer<CalcWindow> w(window);
    if (w)
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A QApplication prepared as velsarino's own, its main window shown and painted.
struct Program {
    QApplication app;
    PaintWatch watch;
    Program(int& argc, char** argv) : app(argc, argv)
    {
        QApplication::setApplicationName(QStringLiteral("velsarino"));
        prepareApplication(app);
        loadQtTexts(app);
        CalcWindow* main = createMainWindow();
        app.installEventFilter(&watch);
        watch.window = main;
        WindowManager::instance().show(main, ShowAs::Modeless, nullptr);
        while (watch.paints == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        watch.window = nullptr;
        // What the main window does right after its first paint, done before any window is timed.
        fillMenus(main->menuBar());
        QCoreApplication::processEvents();
        // A window's closing must not end the benchmark.
        WindowManager::instance().setQuitHandler([] {});
        QApplication::setQuitOnLastWindowClosed(false);
    }
};

// --windows: every registered window opened and closed, 20 passes; each opening is timed from
// creation to the end of the first paint; the memory after the first and the last pass.
int windowsMode(int argc, char** argv, int passes)
{
    Program program(argc, argv);
    const QStringList forms = WindowRegistry::forms();
    std::vector<std::vector<double>> times(size_t(forms.size()));
    std::vector<double> passSeconds;
    double afterFirst = 0, afterLast = 0, heapFirst = 0, heapLast = 0;
    const double beforeAny = residentMiB();
    int failures = 0;
    for (int pass = 1; pass <= passes; ++pass) {
        QElapsedTimer whole;
        whole.start();
        for (int i = 0; i < forms.size(); ++i) {
            QElapsedTimer t;
            t.start();
            CalcWindow* window = openAndPaint(forms[i], program.watch);
            times[size_t(i)].push_back(double(t.nsecsElapsed()) * 1e-6);
            if (!window) {
                ++failures;
                continue;
            }
            closeWindow(window);
        }
        settle();
        passSeconds.push_back(double(whole.nsecsElapsed()) * 1e-9);
        // Both as they are, nothing handed back in between, so that the two compare.
        if (pass == 1 || pass == passes) {
            (pass == 1 ? afterFirst : afterLast) = residentMiB();
            (pass == 1 ? heapFirst : heapLast) = heapInUseKiB();
        }
    }
    // What remains once the allocator has handed its free pages back is memory still in use.
    malloc_trim(0);
    const double trimmedLast = residentMiB();

    std::vector<std::pair<double, QString>> medians;
    std::vector<double> all;
    for (int i = 0; i < forms.size(); ++i) {
        medians.emplace_back(median(times[size_t(i)]), forms[i]);
        all.push_back(medians.back().first);
    }
    std::sort(medians.begin(), medians.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const auto over = std::count_if(all.begin(), all.end(), [](double ms) { return ms > 10.0; });

    std::printf("\nWindows (in-process, offscreen): %lld registered, each opened %d times\n",
                static_cast<long long>(forms.size()), passes);
    std::printf("  creation + load + first paint, median per window: median %.2f ms, max %.2f ms; %lld above 10 ms\n",
                median(all), medians.empty() ? 0.0 : medians.front().first, static_cast<long long>(over));
    if (failures)
        std::printf("  %d openings FAILED (form not created)\n", failures);
    if (unpainted)
        std::printf("  %d openings were NOT painted within 5 s\n", unpainted);
    std::printf("  ten slowest (median of %d openings):\n", passes);
    for (size_t i = 0; i < medians.size() && i < 10; ++i)
        std::printf("    %-24s %7.2f ms\n", qPrintable(medians[i].second), medians[i].first);
    const Summary p = summarise(passSeconds);
    std::printf("  one pass opening and closing all %lld windows: first %.3f s, median %.3f s, min %.3f s, max %.3f s\n",
                static_cast<long long>(forms.size()), passSeconds.front(), p.med, p.min, p.max);
    std::printf("\nResident memory of this process (main window open): before any window %.1f MiB, "
                "after pass 1 %.1f MiB, after pass %d %.1f MiB, growth %+.2f MiB\n",
                beforeAny, afterFirst, passes, afterLast, afterLast - afterFirst);
    std::printf("  after pass %d once the allocator has returned its free pages: %.1f MiB\n", passes, trimmedLast);
    std::printf("  memory held from malloc: after pass 1 %.0f KiB, after pass %d %.0f KiB, growth %+.0f KiB (%+.0f bytes per opening)\n",
                heapFirst, passes, heapLast, heapLast - heapFirst,
                (heapLast - heapFirst) * 1024.0 / double(std::max<qsizetype>(1, forms.size() * (passes - 1))));
    std::fflush(stdout);
    return failures ? 1 : 0;
}

// --all-open: velsarino's main window and every registered window open and painted at once.
int allOpenMode(int argc, char** argv)
{
    Program program(argc, argv);
    int opened = 0;
    double pixels = 0;
    for (const QString& form : WindowRegistry::forms())
        if (CalcWindow* window = openAndPaint(form, program.watch)) {
            ++opened;
            const double ratio = window->devicePixelRatioF();
            pixels += double(window->width()) * double(window->height()) * ratio * ratio;
        }
    settle();
    // What the windows' own pixels take (32 bits each): the surface every open window keeps.
    std::printf("%d %.1f\n", opened, pixels * 4 / (1024.0 * 1024.0));
    std::fflush(stdout);
    return unpainted ? 1 : 0;
}

// A NanoVNA-like file of a 40 m vertical: `points` points from 1 to 30 MHz, S11 as RI against 50
// ohm, the antenna a series R, L, C resonant at 7.1 MHz.
bool writeAntennaFile(const QString& path, int points)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "! 40 m vertical, " << points << " points\n# Hz S RI R 50\n";
    const double pi = 3.14159265358979323846;
    const double L = 10e-6, f0 = 7.1e6, C = 1 / (4 * pi * pi * f0 * f0 * L);
    for (int i = 0; i < points; ++i) {
        const double f = 1e6 + (30e6 - 1e6) * i / (points - 1);
        const double w = 2 * pi * f;
        const std::complex<double> z(30, w * L - 1 / (w * C));
        const std::complex<double> g = (z - 50.0) / (z + 50.0);
        out << qint64(std::llround(f)) << ' ' << QString::number(g.real(), 'f', 6) << ' '
            << QString::number(g.imag(), 'f', 6) << '\n';
    }
    return true;
}

// Times a step `times` times and returns the milliseconds of each.
template <class Step> std::vector<double> timed(int times, Step step)
{
    std::vector<double> ms;
    for (int i = 0; i < times; ++i) {
        QElapsedTimer t;
        t.start();
        step(i);
        ms.push_back(double(t.nsecsElapsed()) * 1e-6);
    }
    return ms;
}

void printTimes(const char* what, const std::vector<double>& ms)
{
    const Summary s = summarise(ms);
    std::printf("  %-58s median %7.3f ms  min %7.3f  max %7.3f\n", what, s.med, s.min, s.max);
}

// --smith: the matching bench as the user drives it. A change of an input recomputes the networks,
// the band trace (401 points), the curve below the chart and the band results; a nudge of a value
// does the same for one network; the window repaints; a 10,000-point Touchstone file loads.
int smithMode(int argc, char** argv)
{
    Program program(argc, argv);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("antenna-10000.s1p"));
    if (!dir.isValid() || !writeAntennaFile(file, 10000))
        return 1;
    CalcWindow* w = openAndPaint(QStringLiteral("frmsmith"), program.watch);
    if (!w)
        return 1;
    const auto field = [w](const char* name) { return w->findChild<TextBox*>(QString::fromLatin1(name)); };
    const auto set = [](TextBox* box, const QString& text) { HandlerContext::run([&] { box->setText(text); }); };
    set(field("txtfrequenza"), QStringLiteral("7.05"));
    set(field("txtr"), QStringLiteral("20"));
    set(field("txtx"), QStringLiteral("-100"));
    auto* band = w->findChild<Combo*>(QStringLiteral("cmbbanda"));
    const int forty = band->findText(QStringLiteral("40 m"));
    band->setCurrentIndex(forty);
    emit band->activated(forty);
    settle();
    const int runs = 201;
    auto* rows = w->findChild<ListBox*>(QStringLiteral("lstsoluzioni"));
    auto* edges = w->findChild<Label*>(QStringLiteral("lblros"));
    std::printf("\nMatching bench (frmsmith), 20 - j100 ohm at 7.05 MHz (%d networks), 40 m band, %d runs each:\n",
                rows->count(), runs);
    std::printf("  %s\n", qPrintable(edges->text()));
    printTimes("change of the reactance (design, trace, curve, results)", timed(runs, [&](int i) {
        set(field("txtx"), i % 2 ? QStringLiteral("-100") : QStringLiteral("-101"));
    }));
    TextBox* value = field("txtvalore1");
    printTimes("nudge of a value by 1 % (trace, curve, results)", timed(runs, [&](int i) {
        QKeyEvent key(QEvent::KeyPress, i % 2 ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(value, &key);
    }));
    printTimes("repaint of the whole window", timed(runs, [&](int) { w->repaint(); }));
    // Every control painted afresh into an image, the chart and the curve included.
    printTimes("whole window painted into an image (grab)", timed(runs, [&](int) { w->grab(); }));
    QWidget* chart = w->findChild<QWidget*>(QStringLiteral("picsmith"));
    printTimes("repaint of the chart alone", timed(runs, [&](int) { chart->repaint(); }));
    setOpenFileChooser([file](QWidget*, const QString&) { return file; });
    auto* load = w->findChild<Button*>(QStringLiteral("cmdfile"));
    printTimes("10,000-point Touchstone file loaded (read, design, results)", timed(21, [&](int) { load->click(); }));
    std::fflush(stdout);
    return 0;
}

void printRow(const char* name, const Summary& wall, const Summary& cpu)
{
    std::printf("  %-11s wall median %6.1f ms  min %6.1f  max %6.1f   CPU median %6.1f ms  min %6.1f  max %6.1f\n",
                name, wall.med * 1e3, wall.min * 1e3, wall.max * 1e3, cpu.med * 1e3, cpu.min * 1e3, cpu.max * 1e3);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--windows") == 0) {
        int passes = argc > 2 ? std::atoi(argv[2]) : 20;
        return windowsMode(argc, argv, std::max(passes, 1));
    }
    if (argc > 1 && std::strcmp(argv[1], "--all-open") == 0)
        return allOpenMode(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--smith") == 0)
        return smithMode(argc, argv);

    const int starts = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 21;
    const std::string self = "/proc/self/exe";
    char path[4096] = {};
    const ssize_t n = readlink(self.c_str(), path, sizeof path - 1);
    const std::string me = n > 0 ? std::string(path, size_t(n)) : std::string(argv[0]);
    const std::string velsarino = VELSARINO_PROGRAM, bare = VELSARINO_BARE_PROGRAM;

    QElapsedTimer total;
    total.start();
    long cores = sysconf(_SC_NPROCESSORS_ONLN);
    double load[3] = {};
    getloadavg(load, 3);
    std::printf("velsarino-bench, %ld cores, load average %.2f at the start (a shared machine: figures are noisy)\n",
                cores, load[0]);

    // One start of each first, unmeasured, so that both find the libraries in the page cache.
    runProcess({velsarino, "--quit-after-first-paint"}, true);
    runProcess({bare, "--quit-after-first-paint"}, true);
    std::vector<double> vWall, vCpu, bWall, bCpu;
    double vPeak = 0, bPeak = 0;
    int faults = 0;
    for (int i = 0; i < starts; ++i) {
        const Run v = runProcess({velsarino, "--quit-after-first-paint"}, true);
        const Run b = runProcess({bare, "--quit-after-first-paint"}, true);
        faults += (v.status != 0) + (b.status != 0);
        vWall.push_back(v.wall), vCpu.push_back(v.cpu), vPeak = std::max(vPeak, v.peakMiB);
        bWall.push_back(b.wall), bCpu.push_back(b.cpu), bPeak = std::max(bPeak, b.peakMiB);
    }
    std::printf("\nStart to main window painted, then quit (offscreen, %d starts each, alternated):\n", starts);
    const Summary vw = summarise(vWall), vc = summarise(vCpu), bw = summarise(bWall), bc = summarise(bCpu);
    printRow("velsarino", vw, vc);
    printRow("bare Qt", bw, bc);
    std::printf("  ratio of medians velsarino / bare: wall %.2f, CPU %.2f\n", vw.med / bw.med, vc.med / bc.med);
    std::printf("  peak resident memory: velsarino %.1f MiB, bare Qt %.1f MiB\n", vPeak, bPeak);
    if (faults)
        std::printf("  %d starts ended with an error\n", faults);
    std::fflush(stdout);

    std::string allOutput;
    const Run all = runProcess({me, "--all-open"}, false, &allOutput);
    int opened = 0;
    double surfaces = 0;
    std::sscanf(allOutput.c_str(), "%d %lf", &opened, &surfaces);
    std::printf("\nEvery window open at once (main window + %d windows): peak resident %.1f MiB, "
                "bare Qt %.1f MiB, difference %+.1f MiB%s\n",
                opened, all.peakMiB, bPeak, all.peakMiB - bPeak, all.status == 0 ? "" : " (the run FAILED)");
    std::printf("  of which the windows' own pixels (one 32-bit image per open window): %.1f MiB\n", surfaces);
    std::fflush(stdout);

    const Run windows = runProcess({me, "--windows", "20"}, false);
    if (windows.status != 0)
        std::printf("  the window run ended with status %d\n", windows.status);
    const Run smith = runProcess({me, "--smith"}, false);
    if (smith.status != 0)
        std::printf("  the matching bench run ended with status %d\n", smith.status);
    std::printf("\nTotal time of the benchmark: %.1f s\n", double(total.elapsed()) / 1e3);
    return faults || all.status || windows.status || smith.status ? 1 : 0;
}
