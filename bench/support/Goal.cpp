#include "support/Goal.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <map>

namespace bench {
namespace {

constexpr double ShortestRound = 0.002;
constexpr double TimeForRounds = 0.4;
constexpr int FewestRounds = 3;
constexpr int ComparisonTurns = 3;

int goalsMet = 0;
int goalsMissed = 0;

std::multimap<std::string, void (*)()>& Benchmarks()
{
    static std::multimap<std::string, void (*)()> benchmarks;
    return benchmarks;
}

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double TimeCalls(const std::function<void()>& work, int calls)
{
    const double start = Now();
    for (int i = 0; i < calls; ++i)
        work();
    return Now() - start;
}

double BestRound(const std::function<double()>& round)
{
    const double end = Now() + TimeForRounds;
    double best = std::numeric_limits<double>::infinity();
    for (int rounds = 0; rounds < FewestRounds || Now() < end; ++rounds)
        best = std::min(best, round());
    return best;
}

} // namespace

double Measure(const std::function<void()>& work)
{
    int calls = 1;
    while (TimeCalls(work, calls) < ShortestRound)
        calls *= 2;
    return BestRound([&] { return TimeCalls(work, calls); }) / calls;
}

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
    for (int turn = 0; turn < ComparisonTurns; ++turn) {
        best.figure = std::min(best.figure, Measure(work));
        best.baseline = std::min(best.baseline, Measure(baseline));
    }
    return best;
}

Goal& Goal::Seconds(double seconds)
{
    _figure = seconds;
    _isTime = true;
    return *this;
}

Goal& Goal::Count(double count, std::string unit)
{
    _figure = count;
    _unit = std::move(unit);
    return *this;
}

void Goal::AtMost(double limit) const
{
    Report("none", "at most " + Print(limit), _figure <= limit);
}

void Goal::AtLeast(double limit) const
{
    Report("none", "at least " + Print(limit), _figure >= limit);
}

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
    if (!_isTime)
        return fmt::format("{:.7g}{}{}", value, _unit.empty() ? "" : " ", _unit);
    for (const char* unit : {"s", "ms", "µs"}) {
        if (value >= 1)
            return fmt::format("{:.3g} {}", value, unit);
        value *= 1000;
    }
    return fmt::format("{:.3g} ns", value);
}

void Goal::Report(const std::string& baseline, const std::string& goal, bool met) const
{
    ++(met ? goalsMet : goalsMissed);
    fmt::print("  {:7} {}: {}; baseline {}; goal {}\n", met ? "met" : "MISSED", _name, Print(_figure), baseline, goal);
}

bool AddBenchmark(std::string name, void (*run)())
{
    Benchmarks().emplace(std::move(name), run);
    return true;
}

bool RunBenchmarks(const std::string& filter)
{
    int ran = 0;
    for (const auto& [name, run] : Benchmarks()) {
        if (name.find(filter) == std::string::npos)
            continue;
        ++ran;
        fmt::print("{}\n", name);
        std::fflush(stdout);
        try {
            run();
        } catch (const std::exception& error) {
            ++goalsMissed;
            fmt::print("  FAILED  {}\n", error.what());
        }
    }
    fmt::print("\n{} benchmarks: {} goals met, {} missed\n", ran, goalsMet, goalsMissed);
    return ran > 0 && goalsMissed == 0;
}

} // namespace bench
