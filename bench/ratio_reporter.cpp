#include "ratio_reporter.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <utility>

TRatioReporter::TRatioReporter(std::string Measured, std::string Reference)
    : benchmark::ConsoleReporter(OO_Tabular)
    , FMeasured(std::move(Measured))
    , FReference(std::move(Reference))
{ }

void TRatioReporter::ReportRuns(const std::vector<Run> &Runs)
{
    for (const Run &Result : Runs)
        if (Result.run_type == Run::RT_Iteration && !Result.error_occurred)
            FRealTimes[Result.run_name.function_name].push_back(Result.GetAdjustedRealTime());
    benchmark::ConsoleReporter::ReportRuns(Runs);
}

void TRatioReporter::Finalize()
{
    const double Measured = MedianTime(FMeasured);
    const double Reference = MedianTime(FReference);
    if (Measured > 0 && Reference > 0)
        GetOutputStream() << FMeasured << " / " << FReference << " = " << std::setprecision(3) << Measured / Reference
                          << " (medians of real time)\n";
    benchmark::ConsoleReporter::Finalize();
}

double TRatioReporter::MedianTime(const std::string &Name) const
{
    const auto Found = FRealTimes.find(Name);
    if (Found == FRealTimes.end())
        return 0;
    std::vector<double> Times = Found->second;
    std::nth_element(Times.begin(), Times.begin() + Times.size() / 2, Times.end());
    return Times[Times.size() / 2];
}

int RunBenchmarksWithRatio(int &Argc, char **Argv, const std::string &Measured, const std::string &Reference)
{
    benchmark::Initialize(&Argc, Argv);
    if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
        return 1;
    TRatioReporter Reporter(Measured, Reference);
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return 0;
}
