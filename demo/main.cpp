// kivo_demo_gen OUTDIR [--force]
//
// Writes the demo program folder: config.xml, the program note, pictures,
// symbols, embedded graphics, patterns, preset icons and two demo maps.
// Existing files are kept unless --force is given, so a rebuild never
// destroys what users drew or noted in the demo maps.

#include "alpine_valley.h"
#include "file_jobs.h"
#include "lake_shore.h"
#include "map_jobs.h"
#include "program_folder.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

struct Options
{
    QString outDir;
    bool force = false;
};

bool parseArguments(const QStringList &args, Options &options)
{
    for (const QString &arg : args.mid(1)) {
        if (arg == QLatin1String("--force"))
            options.force = true;
        else if (options.outDir.isEmpty() && !arg.startsWith(QLatin1String("--")))
            options.outDir = arg;
        else
            return false;
    }
    return !options.outDir.isEmpty();
}

demo::FileJobs allFiles(const QString &outDir)
{
    demo::FileJobs jobs = demo::programFiles(outDir);
    demo::append(jobs, demo::mapFiles(demo::alpineValley()));
    demo::append(jobs, demo::mapFiles(demo::lakeShore()));
    return jobs;
}

} // namespace

int main(int argc, char *argv[])
{
    // Fonts and painting need a GUI application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Options options;
    if (!parseArguments(QCoreApplication::arguments(), options)) {
        std::fprintf(stderr, "usage: kivo_demo_gen OUTDIR [--force]\n");
        return 2;
    }
    demo::FileJobs jobs = allFiles(options.outDir);
    const demo::RunReport report = demo::runFileJobs(options.outDir, jobs, options.force);
    for (const QString &error : report.errors)
        std::fprintf(stderr, "kivo_demo_gen: %s\n", qPrintable(error));
    std::printf("kivo_demo_gen: %d files written, %d kept\n", report.written, report.kept);
    return report.errors.isEmpty() ? 0 : 1;
}
