/*
 * Lists the files of the demo program folder as jobs, each made from a relative path and a
 * function that yields the content. programFiles is the entry point: it prepares the three data
 * files itself and lets the add functions append pictures, symbols and editor graphics to the same
 * list. The functions hold copies of whatever they need, because the jobs outlive the calls that
 * create them. Nothing is written to disk here.
 */
#include "program_folder.h"

#include "editor_assets.h"
#include "program_posters.h"
#include "rtf.h"
#include "symbols.h"
#include "xml_files.h"

#include <QDir>

namespace demo {

namespace {

// Applies to the symbol library only; embedded graphics carry a size of their own.
constexpr int kSymbolSize = 64;

// The file is a bare name without folder or extension. It points to a string literal, so it stays
// valid for the whole run.
struct NamedSymbol
{
    const char *file;
    Symbol symbol;
};

// Pairs each category with its symbols. The category becomes a folder name, so the first entry
// ends up as png_objects/Nature/tree.png. The list is built on the first call and then shared,
// which is why a reference can be returned.
const std::vector<std::pair<QString, std::vector<NamedSymbol>>> &categories()
{
    static const std::vector<std::pair<QString, std::vector<NamedSymbol>>> list {
        { QStringLiteral("Nature"),
            { { "tree", Symbol::Tree }, { "conifer", Symbol::Conifer }, { "peak", Symbol::Peak },
                { "flower", Symbol::Flower }, { "rock", Symbol::Rock }, { "spring", Symbol::Spring },
                { "sun", Symbol::Sun }, { "waterfall", Symbol::Waterfall }, { "cave", Symbol::Cave } } },
        { QStringLiteral("Buildings"),
            { { "hut", Symbol::Hut }, { "church", Symbol::Church }, { "castle", Symbol::Castle },
                { "house", Symbol::House }, { "lookout_tower", Symbol::Tower }, { "bridge", Symbol::Bridge },
                { "mill", Symbol::Mill }, { "bench", Symbol::Bench } } },
        { QStringLiteral("Signs"),
            { { "arrow_right", Symbol::ArrowRight }, { "arrow_up", Symbol::ArrowUp }, { "warning", Symbol::Warning },
                { "avalanche", Symbol::Avalanche }, { "info", Symbol::Info }, { "parking", Symbol::Parking },
                { "no_entry", Symbol::NoEntry }, { "first_aid", Symbol::FirstAid }, { "viewpoint", Symbol::Binoculars },
                { "boat", Symbol::Boat } } },
        { QStringLiteral("Markers"),
            { { "camera", Symbol::Camera }, { "flag", Symbol::Flag }, { "star", Symbol::Star } } },
    };
    return list;
}

// The symbol library's settings as a user leaves them: the symbols picked
// last (newest first) and the sizes used for some of them. The picks name
// full paths, so they are dropped once the program folder moves.
QByteArray symbolLibrarySettings(const QString &outDir)
{
    // A relative outDir is resolved against the current directory at this point, so the stored
    // picks are full paths. For /tmp/demo the first one is
    // /tmp/demo/png_objects/Signs/warning.png.
    const QString symbols = QDir(outDir).absoluteFilePath(QStringLiteral("png_objects"));
    QStringList lastPicks;
    // These paths repeat folder and file names from categories() and must be changed along with
    // them, or the settings would name pictures that are not produced.
    for (const char *pick : { "Signs/warning.png", "Buildings/hut.png", "Nature/peak.png", "Markers/flag.png" })
        lastPicks << symbols + QLatin1Char('/') + QLatin1String(pick);
    // Sizes go by the bare symbol name, without category or extension, unlike the picks above.
    const std::vector<std::pair<QString, int>> sizes { { QStringLiteral("hut"), 120 },
        { QStringLiteral("warning"), 60 }, { QStringLiteral("peak"), 140 }, { QStringLiteral("flag"), 80 } };
    return symbolLibraryXml(lastPicks, sizes);
}

void addSymbolLibrary(FileJobs &jobs)
{
    for (const auto &[category, symbols] : categories())
        for (const NamedSymbol &s : symbols) {
            // The copy lets the job hold the plain value instead of a reference to the list entry.
            const Symbol symbol = s.symbol;
            jobs.push_back(imageFile(QStringLiteral("png_objects/%1/%2.png").arg(category, QLatin1String(s.file)),
                [symbol] { return symbolImage(symbol, kSymbolSize); }));
        }
}

// The graphics that main layers place with marker files such as "flag_blue@120-80".
void addEmbeddedGraphics(FileJobs &jobs)
{
    // The name becomes the file name and need not match the symbol's own: arrow_red is drawn from
    // ArrowRight. A renamed entry would no longer match the marker files that use it. The number
    // is the size passed to symbolImage.
    const std::vector<std::tuple<QString, Symbol, int>> graphics {
        { QStringLiteral("arrow_red"), Symbol::ArrowRight, 40 }, { QStringLiteral("flag_blue"), Symbol::Flag, 44 },
        { QStringLiteral("star"), Symbol::Star, 36 }, { QStringLiteral("camera"), Symbol::Camera, 40 },
        { QStringLiteral("info"), Symbol::Info, 32 }, { QStringLiteral("hut"), Symbol::Hut, 44 },
        { QStringLiteral("peak"), Symbol::Peak, 44 }, { QStringLiteral("warning"), Symbol::Warning, 36 },
        { QStringLiteral("viewpoint"), Symbol::Binoculars, 40 }, { QStringLiteral("boat"), Symbol::Boat, 40 },
        { QStringLiteral("cave"), Symbol::Cave, 40 }, { QStringLiteral("bench"), Symbol::Bench, 36 }
    };
    for (const auto &[name, symbol, size] : graphics)
        jobs.push_back(imageFile(QStringLiteral("embgraph/%1.png").arg(name),
            [symbol = symbol, size = size] { return symbolImage(symbol, size); }));
}

void addEditorAssets(FileJobs &jobs)
{
    // The drawing functions are passed by name and not called here. Each takes no arguments, so no
    // lambda is needed around it.
    jobs.push_back(imageFile(QStringLiteral("pattern/hatch.bmp"), hatchPattern));
    jobs.push_back(imageFile(QStringLiteral("pattern/dots.bmp"), dotPattern));
    jobs.push_back(imageFile(QStringLiteral("pattern/grass.bmp"), grassPattern));
    jobs.push_back(imageFile(QStringLiteral("pattern/water.bmp"), waterPattern));
    jobs.push_back(imageFile(QStringLiteral("pattern/bricks.bmp"), brickPattern));
    jobs.push_back(imageFile(QStringLiteral("preseticons/red_line.png"), redLineIcon));
    jobs.push_back(imageFile(QStringLiteral("preseticons/blue_dashes.png"), blueDashIcon));
    jobs.push_back(imageFile(QStringLiteral("preseticons/green_area.png"), greenAreaIcon));
    jobs.push_back(imageFile(QStringLiteral("preseticons/text.png"), textIcon));
    jobs.push_back(imageFile(QStringLiteral("preseticons/gradient.png"), gradientIcon));
}

void addPictures(FileJobs &jobs)
{
    // The extension differs from the graphics above: these large pictures are named as JPEG, while
    // symbols and icons are PNG and patterns BMP.
    jobs.push_back(imageFile(QStringLiteral("globalpics/Demo Maps.jpg"), demoMapsPoster));
    jobs.push_back(imageFile(QStringLiteral("globalpics/Map Legend.jpg"), mapLegendPoster));
    jobs.push_back(imageFile(QStringLiteral("globalpics/Getting Started.jpg"), gettingStartedPoster));
    jobs.push_back(imageFile(QStringLiteral("help/Tip 1 - Layer groups.jpg"), layerGroupsTip));
    jobs.push_back(imageFile(QStringLiteral("help/Tip 2 - Spots and photos.jpg"), spotsTip));
}

Note programNote()
{
    // The title comes first, then the lines in reading order. The greeting contains letters
    // outside ASCII, so the compiler has to read this source as UTF-8; the escaped dash does not
    // depend on that.
    return { QStringLiteral("Welcome to KIVO"),
        { QStringLiteral("This program folder comes with two demo maps: Alpine Valley and Lake Shore."),
            QStringLiteral("Choose a map, press Go and pick a season in the first layer group."),
            QStringLiteral("Your drawings and notes are kept: rebuilding the program never overwrites them."),
            QString(), QStringLiteral("Grüße aus dem Tal \u2013 viel Spaß beim Ausprobieren!") } };
}

} // namespace

// outDir goes into the library settings only, because they store full paths. The job paths stay
// relative to the program folder.
FileJobs programFiles(const QString &outDir)
{
    FileJobs jobs;
    // The content is made here, once, and the job returns its copy. QByteArray shares its data, so
    // capturing it by value costs little.
    const QByteArray config = programConfigXml();
    jobs.push_back(dataFile(QStringLiteral("config.xml"), [config] { return config; }));
    const QByteArray library = symbolLibrarySettings(outDir);
    jobs.push_back(dataFile(QStringLiteral("piclibsettings.xml"), [library] { return library; }));
    const QByteArray note = toRtf(programNote());
    jobs.push_back(dataFile(QStringLiteral("notice.rtf"), [note] { return note; }));
    addPictures(jobs);
    addSymbolLibrary(jobs);
    addEmbeddedGraphics(jobs);
    addEditorAssets(jobs);
    return jobs;
}

} // namespace demo
