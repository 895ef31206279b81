#pragma once

#include <functional>
#include <string>

/// Defines a benchmark. Its body measures, and reports through `Goal`:
///
///     GOALS(Saving)
///     {
///         Goal("Saving 2,000 entities").Seconds(Measure(save)).AtMostTimes(3, "printing them", Measure(print));
///         Goal("Allocations in an idle frame").Count(counter.Count()).AtMost(0);
///     }
#define GOALS(Name)                                                                                                    \
    static void Name##Goals();                                                                                         \
    static const bool Name##IsListed = ::bench::AddBenchmark(#Name, Name##Goals);                                      \
    static void Name##Goals()

/// The same for a benchmark that runs in a process of its own, started afresh and with the allocator as the game has
/// it, so that the memory it reports is its own and not what the benchmarks before it left.
#define GOALS_ALONE(Name)                                                                                              \
    static void Name##Goals();                                                                                         \
    static const bool Name##IsListed = ::bench::AddBenchmark(#Name, Name##Goals, ::bench::Process::Own);               \
    static void Name##Goals()

namespace bench {

/// The steady clock, in seconds.
double Now();

/// The seconds that one call takes: the best of several rounds, so that a busy machine matters little.
double Measure(const std::function<void()>& work);

/// The same for work that uses something up. `prepare` runs before each call and is not timed.
double Measure(const std::function<void()>& prepare, const std::function<void()>& work);

/// The best seconds of a figure and of its baseline.
struct Comparison {
    double figure = 0;
    double baseline = 0;
};

/// Measures the two sides of a comparison by turns, so that a machine that gets busier on the way weighs on both.
Comparison MeasureByTurns(const std::function<void()>& work, const std::function<void()>& baseline);

/// One line of the report: a figure, then what it is held to.
class Goal {
public:
    explicit Goal(std::string name) : _name(std::move(name)) {}

    Goal& Seconds(double seconds);
    Goal& Count(double count, std::string unit = "");

    /// What a goal in the figure's own unit is shown beside: a reference measured in the same run, in that unit.
    Goal& Beside(std::string baselineName, double baseline);

    /// In the figure's unit.
    void AtMost(double limit) const;
    void AtLeast(double limit) const;
    void AtMostTimes(double factor, const std::string& baselineName, double baseline) const;
    /// For a figure that is worth watching but has no goal.
    void Show() const;

private:
    std::string Print(double value) const;
    std::string PrintBaseline() const;
    void Report(const std::string& baseline, const std::string& goal, bool met) const;

    std::string _name;
    std::string _unit;
    std::string _baselineName;
    double _baseline = 0;
    double _figure = 0;
    bool _isTime = false;
};

/// The resident memory that this process has held at most so far, in bytes.
double PeakResidentBytes();

enum class Process { Shared, Own };

bool AddBenchmark(std::string name, void (*run)(), Process process = Process::Shared);

/// Runs the benchmarks whose names contain the filter. False when one fails, a goal is missed or none matches.
bool RunBenchmarks(const std::string& filter);

/// Runs the one benchmark of that name here, as the process of its own that `RunBenchmarks` starts for it.
bool RunAlone(const std::string& name);

} // namespace bench
