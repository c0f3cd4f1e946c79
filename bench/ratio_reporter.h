#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// A benchmark and the reference it is compared with, by name.
struct TRatioPair
{
    std::string Measured;
    std::string Reference;
};

// The console report, followed by the ratio of one benchmark's real time to
// that of a reference measured in the same run: the median of the
// repetitions of each. With several pairs, one line each and then, last,
// the largest of their ratios. Needs the single repetitions in the report
// (not with --benchmark_report_aggregates_only).
class TRatioReporter : public benchmark::ConsoleReporter
{
public:
    explicit TRatioReporter(std::vector<TRatioPair> Pairs);

    void ReportRuns(const std::vector<Run> &Runs) override;
    void Finalize() override;

private:
    double MedianTime(const std::string &Name) const;
    // Measured / Reference of Pair, 0 when either did not run.
    double Ratio(const TRatioPair &Pair) const;
    void PrintRatio(const TRatioPair &Pair, const char *Note);

    std::vector<TRatioPair> FPairs;
    std::map<std::string, std::vector<double>> FRealTimes; // per benchmark, one entry per repetition
};

// Runs the benchmarks named on the command line and reports them with the
// ratio of Measured to Reference; the exit status for main.
int RunBenchmarksWithRatio(int &Argc, char **Argv, const std::string &Measured, const std::string &Reference);
// The same with several pairs, the largest ratio last.
int RunBenchmarksWithRatios(int &Argc, char **Argv, std::vector<TRatioPair> Pairs);
