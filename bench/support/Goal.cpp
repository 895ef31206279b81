/*
 * Measures work, judges the figures against goals and runs the registered benchmarks. Benchmarks
 * are kept in a list sorted by name; as one runs, its figures go into `Goal` objects, whose
 * closing calls print a line and raise one of two process-wide tallies. A benchmark that asks for
 * its own process runs in a second copy of this program, and its tallies come back through the
 * lines it prints. The wording at the start of those lines is therefore an interface between the
 * two processes.
 */
#include "support/Goal.h"

#include <fmt/format.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace bench {
namespace {

// In seconds, as are all times here until `Print` picks a unit.
constexpr double ShortestRound = 0.002;
constexpr double TimeForRounds = 0.4;
constexpr int FewestRounds = 3;
constexpr int ComparisonTurns = 3;

/// What the lines of a report begin with, as `Goal::Report` and `RunBenchmarks` print them.
constexpr std::string_view MetMark = "  met ";
// `Report` pads its verdict to seven characters and adds a space, so the space that ends this mark
// is there to match. A change to either format has to be made in both places.
constexpr std::string_view MissedMark = "  MISSED ";
constexpr std::string_view FailedMark = "  FAILED ";
constexpr std::string_view AloneOption = "--alone";

int goalsMet = 0;
int goalsMissed = 0;

struct Listed {
    void (*run)();
    Process process;
};

// A static inside the function exists from the first call on, so benchmarks can be added during
// static initialisation in whatever order the files are initialised.
std::multimap<std::string, Listed>& Benchmarks()
{
    static std::multimap<std::string, Listed> benchmarks;
    return benchmarks;
}

double TimeCalls(const std::function<void()>& work, int calls)
{
    const double start = Now();
    for (int i = 0; i < calls; ++i)
        work();
    return Now() - start;
}

// Goes on until both the fewest rounds and the time are reached: rounds of 1 s run three times,
// rounds of 2 ms about 200 times. The minimum is taken because interruptions can only lengthen a
// round.
double BestRound(const std::function<double()>& round)
{
    const double end = Now() + TimeForRounds;
    double best = std::numeric_limits<double>::infinity();
    for (int rounds = 0; rounds < FewestRounds || Now() < end; ++rounds)
        best = std::min(best, round());
    return best;
}

// A failure counts as one missed goal; other lines, such as those of `Goal::Show`, change nothing.
void CountReportLine(std::string_view line)
{
    if (line.starts_with(MetMark))
        ++goalsMet;
    else if (line.starts_with(MissedMark) || line.starts_with(FailedMark))
        ++goalsMissed;
}

/// Starts this program again for the one benchmark, passes its report on, and counts its goals as this process's.
void RunInOwnProcess(const std::string& name)
{
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("No pipe for the benchmark's own process");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe, after which it needs neither of the original
    // descriptors.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);
    std::string program = "/proc/self/exe";
    std::string option(AloneOption);
    std::string benchmark = name;
    // The arguments must be writable, hence the local strings, which have to last until the spawn
    // has returned.
    char* arguments[] = {program.data(), option.data(), benchmark.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a writing end, the reading below would never see the end of the
    // output.
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        throw std::runtime_error("The benchmark's own process could not be started");
    }

    const std::unique_ptr<FILE, int (*)(FILE*)> report(fdopen(output[0], "r"), std::fclose);
    // Kept to tell below whether the child itself reported a miss.
    const int missedBefore = goalsMissed;
    char* line = nullptr;
    std::size_t capacity = 0;
    // `getline` reuses and enlarges one buffer, which is freed once after the loop. The output is
    // read to its end before waiting, since a child facing a full pipe could not finish.
    while (getline(&line, &capacity, report.get()) > 0) {
        std::fputs(line, stdout);
        std::fflush(stdout);
        CountReportLine(line);
    }
    std::free(line);
    int status = 0;
    waitpid(child, &status, 0);
    // A failing exit is accepted if the child reported a miss, which is already counted. A signal,
    // or a failing exit without such a line, throws, and the caller counts that as a miss. The
    // status is printed raw: exit code 1 shows as 0x100.
    const bool ended = WIFEXITED(status) && (WEXITSTATUS(status) == EXIT_SUCCESS || goalsMissed > missedBefore);
    if (!ended)
        throw std::runtime_error(fmt::format("its own process ended with status {:#x}", status));
}

} // namespace

double Now()
{
    // The steady clock is not moved by changes to the system time. Its starting point is
    // arbitrary, so only differences between two calls mean anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Measure(const std::function<void()>& work)
{
    // Doubles the calls until a round lasts long enough for the clock: work of 1 µs ends at 2048
    // calls, or 2.048 ms. The work must therefore bear being repeated.
    int calls = 1;
    while (TimeCalls(work, calls) < ShortestRound)
        calls *= 2;
    return BestRound([&] { return TimeCalls(work, calls); }) / calls;
}

// For work that uses up its state: each round prepares anew, untimed, and times a single call. The
// preparation still uses up the time allowed for rounds.
double Measure(const std::function<void()>& prepare, const std::function<void()>& work)
{
    return BestRound([&] {
        prepare();
        return TimeCalls(work, 1);
    });
}

Comparison MeasureByTurns(const std::function<void()>& work, const std::function<void()>& baseline)
{
    constexpr double Unmeasured = std::numeric_limits<double>::infinity();
    Comparison best{Unmeasured, Unmeasured};
    // Taking turns spreads a slow spell of the machine over both sides instead of burdening one.
    for (int turn = 0; turn < ComparisonTurns; ++turn) {
        best.figure = std::min(best.figure, Measure(work));
        best.baseline = std::min(best.baseline, Measure(baseline));
    }
    return best;
}

Goal& Goal::Seconds(double seconds)
{
    _figure = seconds;
    // Makes limits and baselines print as times too, so they must be given in seconds.
    _isTime = true;
    return *this;
}

Goal& Goal::Count(double count, std::string unit)
{
    _figure = count;
    _unit = std::move(unit);
    return *this;
}

Goal& Goal::Beside(std::string baselineName, double baseline)
{
    _baselineName = std::move(baselineName);
    _baseline = baseline;
    return *this;
}

void Goal::AtMost(double limit) const
{
    Report(PrintBaseline(), "at most " + Print(limit), _figure <= limit);
}

void Goal::AtLeast(double limit) const
{
    Report(PrintBaseline(), "at least " + Print(limit), _figure >= limit);
}

// Judges by multiplying, so a baseline of 0 needs no special case in the verdict. With a factor of
// 1/3, 2 ms against 8 ms is met and shows as 0.25.
void Goal::AtMostTimes(double factor, const std::string& baselineName, double baseline) const
{
    Report(fmt::format("{} ({})", Print(baseline), baselineName),
           fmt::format("at most {:g} times, is {:.2f}", factor, _figure / baseline), _figure <= factor * baseline);
}

void Goal::Show() const
{
    fmt::print("          {}: {}\n", _name, Print(_figure));
}

std::string Goal::Print(double value) const
{
    if (!_isTime) {
        // Counts print whole; measured amounts, such as frames a second, to the digits that a run can repeat.
        constexpr double Large = 1000;
        // So 57.126 prints as 57.13 and 1234.6 as 1235.
        const bool isWhole = value == std::floor(value) || std::abs(value) >= Large;
        const std::string number = isWhole ? fmt::format("{:.0f}", value) : fmt::format("{:.4g}", value);
        return fmt::format("{}{}{}", number, _unit.empty() ? "" : " ", _unit);
    }
    // Multiplies by 1000 until the value reaches 1: 0.00025 s becomes 0.25 ms, then 250 µs.
    // Whatever is still below 1 µs, zero included, is printed in nanoseconds.
    for (const char* unit : {"s", "ms", "µs"}) {
        if (value >= 1)
            return fmt::format("{:.3g} {}", value, unit);
        value *= 1000;
    }
    return fmt::format("{:.3g} ns", value);
}

std::string Goal::PrintBaseline() const
{
    if (_baselineName.empty())
        return "none";
    // No ratio is printed here, as it would divide by zero.
    if (_baseline == 0)
        return fmt::format("{} ({})", Print(_baseline), _baselineName);
    return fmt::format("{} ({}), is {:.3g} times", Print(_baseline), _baselineName, _figure / _baseline);
}

void Goal::Report(const std::string& baseline, const std::string& goal, bool met) const
{
    ++(met ? goalsMet : goalsMissed);
    fmt::print("  {:7} {}: {}; baseline {}; goal {}\n", met ? "met" : "MISSED", _name, Print(_figure), baseline, goal);
    // Output to a pipe is buffered in blocks; flushing passes the line on at once and keeps it if
    // the process dies later.
    std::fflush(stdout);
}

double PeakResidentBytes()
{
    constexpr std::string_view PeakKey = "VmHWM:";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives the figure in units of 1024 bytes; `stod` skips the blanks before it
        // and stops at the unit. The peak never falls on its own, so it includes whatever ran
        // earlier in this process.
        if (line.starts_with(PeakKey))
            return std::stod(line.substr(PeakKey.size())) * 1024;
    }
    throw std::runtime_error("/proc/self/status tells no peak of resident memory");
}

// The result lets a call initialise a namespace-scope variable, and so run before `main`. Names
// may repeat, as the list is a multimap.
bool AddBenchmark(std::string name, void (*run)(), Process process)
{
    Benchmarks().emplace(std::move(name), Listed{run, process});
    return true;
}

bool RunBenchmarks(const std::string& filter)
{
    int ran = 0;
    for (const auto& [name, listed] : Benchmarks()) {
        if (name.find(filter) == std::string::npos)
            continue;
        ++ran;
        fmt::print("{}\n", name);
        std::fflush(stdout);
        try {
            if (listed.process == Process::Own)
                RunInOwnProcess(name);
            else
                listed.run();
        } catch (const std::exception& error) {
            // What a benchmark reported before it threw stays counted, and the next ones still
            // run.
            ++goalsMissed;
            fmt::print("{} {}\n", FailedMark, error.what());
        }
    }
    fmt::print("\n{} benchmarks: {} goals met, {} missed\n", ran, goalsMet, goalsMissed);
    // A filter that matches nothing is a failure, so a mistyped name cannot pass for success.
    return ran > 0 && goalsMissed == 0;
}

// Takes the exact name, not a part of it, and runs the benchmark right here whatever its `Process`
// says; otherwise the child would start a child of its own.
bool RunAlone(const std::string& name)
{
    const auto listed = Benchmarks().find(name);
    if (listed == Benchmarks().end()) {
        fmt::print("{} there is no benchmark {}\n", FailedMark, name);
        return false;
    }
    try {
        listed->second.run();
    } catch (const std::exception& error) {
        // Not added to `goalsMissed` here: the parent counts the printed line, and the result is
        // false anyway.
        fmt::print("{} {}\n", FailedMark, error.what());
        return false;
    }
    std::fflush(stdout);
    return goalsMissed == 0;
}

} // namespace bench
