// velsarino-cli-bench: the command line from process start to exit, on this machine.
//
//   velsarino-cli-bench [runs]   (default 11 runs of each)
//
// Times `velsarino --calc frmrisonanza` of one case, and `--batch` of a file of 1,000 rows of
// frmrisonanza (inductances and capacitances that vary row by row, a few rows that raise the
// missing-data message), each started afresh, and prints the best and the median run.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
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

// Wall time of one run of the program, its output dropped; negative when it did not end with
// status 0 or 1 (1: a row raised a message, as some rows of the batch do on purpose).
double timedRun(const std::vector<std::string>& args)
{
    const double start = monotonicSeconds();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double wall = monotonicSeconds() - start;
    const bool ok = WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1);
    return ok ? wall : -1;
}

void report(const char* what, std::vector<double> times, double target)
{
    std::sort(times.begin(), times.end());
    if (times.empty() || times.front() < 0) {
        std::printf("%-44s failed\n", what);
        return;
    }
    std::printf("%-44s best %7.1f ms   median %7.1f ms   (target %.0f ms)\n", what, times.front() * 1000,
                times[times.size() / 2] * 1000, target);
}

} // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const std::string program = VELSARINO_PROGRAM;

    char folder[] = "/tmp/velsarino-cli-bench-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    const std::string csv = std::string(folder) + "/risonanza.csv";
    {
        std::ofstream out(csv);
        out << "txtinduttanza,txtcapacit\xc3\xa0,--press\n";
        for (int i = 0; i < 1000; ++i) {
            if (i % 100 == 99)
                out << ",,cmdcalcola\n"; // missing data
            else
                out << 0.5 + (i % 40) * 0.25 << ',' << 10 + (i % 25) * 4.7 << ",cmdcalcola\n";
        }
    }

    std::vector<double> one, batch;
    for (int i = 0; i < runs; ++i) {
        one.push_back(timedRun({program, "--calc", "frmrisonanza", "txtinduttanza=10", "txtcapacit\xc3\xa0=100",
                                "--press", "cmdcalcola", "--settings", "it"}));
        batch.push_back(timedRun({program, "--calc", "frmrisonanza", "--batch", csv, "--settings", "it"}));
    }
    report("--calc frmrisonanza, one case", one, 100);
    report("--calc frmrisonanza --batch, 1000 rows", batch, 2000);
    std::remove(csv.c_str());
    rmdir(folder);
    return 0;
}
