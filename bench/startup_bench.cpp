// Start-up benchmark: time from launch to the first painted window, and peak memory, of the
// program against a plain Qt window with as many default widgets. Both run as fresh processes,
// alternately, in the folder with the panel texts; the medians and their ratios are printed.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Passed to posix_spawn, so each probe inherits this process's environment, including any
// QT_QPA_PLATFORM that main sets.
extern char** environ;

namespace {

// One probe launch: the time from spawn to its first output, and the peak resident set that wait4
// reports.
struct Run {
    double Milliseconds;
    double PeakMebibytes;
};

// Starts `program` in `folder`, waits for its "painted" line and its exit.
bool Measure(const std::string& program, const std::string& folder, Run& run) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout becomes the pipe's write end and the child closes the read end, so the
    // parent's read returns when the child writes or when every write end is closed.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its own write end; otherwise a probe that exits without writing would leave
    // read blocked forever.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return false;
    }
    char line[16] = {};
    // The clock is read right after the first output arrives, so the time ends at the painted
    // line, not at the exit. Reading at most 15 bytes keeps line null-terminated.
    const ssize_t got = read(pipeEnds[0], line, sizeof line - 1);
    const auto painted = std::chrono::steady_clock::now();
    close(pipeEnds[0]);

    int status = 0;
    rusage usage{};
    // wait4 reaps the child and fills in its usage; on Linux ru_maxrss is in kibibytes, hence the
    // division by 1024.
    if (wait4(child, &status, 0, &usage) != child) return false;
    run.Milliseconds = std::chrono::duration<double, std::milli>(painted - start).count();
    run.PeakMebibytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    // A run counts only if its output starts with "painted" and the probe exited with code 0.
    return got > 0 && std::string(line).starts_with("painted") && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    // An even count averages the two middle values: {1,2,3,9} gives (2+3)/2 = 2.5. The vectors are
    // never empty, because rounds is at least 1.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    // A zero, negative or non-numeric argument gives 1 round; no argument gives 15.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    // With no display at all, the probes render offscreen, so the benchmark still runs headless; a
    // platform the user has chosen is kept.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") &&
        !std::getenv("WAYLAND_DISPLAY")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    const std::string programProbe = STARTUP_PROBE_PROGRAM;
    const std::string bareProbe = STARTUP_PROBE_BARE;

    std::vector<double> programTimes, bareTimes, programMemory, bareMemory;
    for (int i = 0; i < rounds; ++i) {
        Run program{}, bare{};
        // Within each round the program and the bare window alternate, so a drift in machine load
        // falls on both alike. Any failed probe ends the benchmark with status 1.
        if (!Measure(programProbe, PANEL_TEXTS_DIR, program) ||
            !Measure(bareProbe, PANEL_TEXTS_DIR, bare)) {
            std::fprintf(stderr, "a start-up probe failed\n");
            return 1;
        }
        programTimes.push_back(program.Milliseconds);
        programMemory.push_back(program.PeakMebibytes);
        bareTimes.push_back(bare.Milliseconds);
        bareMemory.push_back(bare.PeakMebibytes);
    }

    const double programTime = Median(programTimes), bareTime = Median(bareTimes);
    const double programPeak = Median(programMemory), barePeak = Median(bareMemory);
    std::printf("Start-up to first paint, median of %d runs (platform %s)\n", rounds,
                std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "default");
    std::printf("%-14s %10s %14s\n", "", "time [ms]", "peak RSS [MiB]");
    std::printf("%-14s %10.1f %14.1f\n", "cista-mzda", programTime, programPeak);
    std::printf("%-14s %10.1f %14.1f\n", "bare window", bareTime, barePeak);
    std::printf("%-14s %9.2fx %13.2fx   (aim: at most 1.15x)\n", "ratio", programTime / bareTime,
                programPeak / barePeak);
    return 0;
}
