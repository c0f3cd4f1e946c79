#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console report, followed by the ratio of one benchmark's real time to
// that of a reference measured in the same run: the median of the
// repetitions of each. Needs the single repetitions in the report (not with
// --benchmark_report_aggregates_only).
class TRatioReporter : public benchmark::ConsoleReporter
{
public:
    TRatioReporter(std::string Measured, std::string Reference);

    void ReportRuns(const std::vector<Run> &Runs) override;
    void Finalize() override;

private:
    double MedianTime(const std::string &Name) const;

    std::string FMeasured;
    std::string FReference;
    std::map<std::string, std::vector<double>> FRealTimes; // per benchmark, one entry per repetition
};

// Runs the benchmarks named on the command line and reports them with the
// ratio of Measured to Reference; the exit status for main.
int RunBenchmarksWithRatio(int &Argc, char **Argv, const std::string &Measured, const std::string &Reference);
