/*
 * Gathers timings while the normal console report runs and prints ratios of medians at its end.
 * ReportRuns files the usable repetitions under their benchmark's name and still hands all runs to
 * the base class; Finalize then works on the collected times. RunBenchmarksWithRatios ties this to
 * the library's start and shutdown.
 */
#include "ratio_reporter.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <utility>

TRatioReporter::TRatioReporter(std::vector<TRatioPair> Pairs)
    : benchmark::ConsoleReporter(OO_Tabular)
    , FPairs(std::move(Pairs))
{ }

void TRatioReporter::ReportRuns(const std::vector<Run> &Runs)
{
    // Aggregate rows such as the mean would distort the median if they counted as repetitions. The
    // key is the function name without arguments, so runs that differ only in arguments share one
    // list.
    for (const Run &Result : Runs)
        if (Result.run_type == Run::RT_Iteration && !Result.error_occurred)
            FRealTimes[Result.run_name.function_name].push_back(Result.GetAdjustedRealTime());
    benchmark::ConsoleReporter::ReportRuns(Runs);
}

void TRatioReporter::Finalize()
{
    const TRatioPair *Largest = nullptr;
    for (const TRatioPair &Pair : FPairs) {
        if (Ratio(Pair) <= 0)
            continue;
        PrintRatio(Pair, "medians of real time");
        if (!Largest || Ratio(Pair) > Ratio(*Largest))
            Largest = &Pair;
    }
    // Tests the number of pairs asked for, not of those printed; a lone pair's line would only be
    // repeated.
    if (Largest && FPairs.size() > 1)
        PrintRatio(*Largest, "the largest ratio");
    benchmark::ConsoleReporter::Finalize();
}

double TRatioReporter::MedianTime(const std::string &Name) const
{
    const auto Found = FRealTimes.find(Name);
    if (Found == FRealTimes.end())
        return 0;
    // A copy, because nth_element reorders. An even count takes the upper middle: of 4 times,
    // index 2, the third smallest.
    std::vector<double> Times = Found->second;
    std::nth_element(Times.begin(), Times.begin() + Times.size() / 2, Times.end());
    return Times[Times.size() / 2];
}

double TRatioReporter::Ratio(const TRatioPair &Pair) const
{
    const double Measured = MedianTime(Pair.Measured);
    const double Reference = MedianTime(Pair.Reference);
    return Measured > 0 && Reference > 0 ? Measured / Reference : 0;
}

void TRatioReporter::PrintRatio(const TRatioPair &Pair, const char *Note)
{
    GetOutputStream() << Pair.Measured << " / " << Pair.Reference << " = " << std::setprecision(3) << Ratio(Pair)
                      << " (" << Note << ")\n";
}

int RunBenchmarksWithRatio(int &Argc, char **Argv, const std::string &Measured, const std::string &Reference)
{
    return RunBenchmarksWithRatios(Argc, Argv, { { Measured, Reference } });
}

int RunBenchmarksWithRatios(int &Argc, char **Argv, std::vector<TRatioPair> Pairs)
{
    benchmark::Initialize(&Argc, Argv);
    if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
        return 1;
    TRatioReporter Reporter(std::move(Pairs));
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return 0;
}
