/*
 * Generates benchmark maps as program folders on disk and hands out the paths of their files.
 * Constructing a TRenderMap calls CachedProgramFolder, which runs Generate only when no folder for
 * that size exists yet. The path methods merely compose strings, with the same GroupName and
 * MainlayerPath that the writers use, so both sides must change together. A failed write of a text
 * or image ends the process through qFatal. The path functions in RenderMap forward to one shared
 * map that is created on first use.
 */
#include "render_map.h"

#include <benchmark/benchmark.h>

#include <QImageReader>

#include "photograph.h"

#include "model/writeservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>

namespace {

// The size the overlays and markers are laid out for; larger maps scale it.
constexpr double DesignWidth = 4000;
constexpr double DesignHeight = 3000;
// Raised whenever the generator draws something else, so that older maps
// kept in the temporary folder are not reused.
constexpr int GeneratorVersion = 1;
// Overlays generated at once; each holds a full-size bitmap.
constexpr int GeneratingThreads = 4;

// Pads to two digits: group 3 gives "G03".
QString GroupName(int Group)
{
    return QStringLiteral("G%1").arg(Group, 2, 10, QLatin1Char('0'));
}

void WriteText(const QString &Path, const QByteArray &Text)
{
    QDir().mkpath(QFileInfo(Path).path());
    const TWriteResult Result = WriteFileAtomically(Path, Text);
    if (!Result.Ok())
        qFatal("%s", qPrintable(Result.Reason()));
}

// The callback returns the writer's error text, so an encoding failure reaches Result just as a
// file error does. Quality -1 leaves the choice to the format's own default.
void SaveImage(const QImage &Image, const QString &Path, const char *Format, int Quality = -1)
{
    QDir().mkpath(QFileInfo(Path).path());
    const TWriteResult Result = WriteFileAtomically(Path, [&](QIODevice &Device) {
        QImageWriter Writer(&Device, Format);
        Writer.setQuality(Quality);
        return Writer.write(Image) ? QString() : Writer.errorString();
    });
    if (!Result.Ok())
        qFatal("%s", qPrintable(Result.Reason()));
}

// Taken from the width alone: 16000 gives 4. The spots and markers use it for both axes, while
// Overlay scales height by its own factor; the two agree at a ratio of 4:3.
double Scale(const TRenderMapSize &Size)
{
    return Size.Width / DesignWidth;
}

QImage Background(const TRenderMapSize &Size)
{
    // Blob sizes follow the map's width while their number stays at 900, so a larger 4:3 map looks
    // alike. Width 4000 gives radii from 40 to 339; width 16000 gives a minimum of 160 and a range
    // of 1200.
    const int Radius = int(40 * Scale(Size));
    return Photograph(Size.Width, Size.Height,
        { QColor(120, 150, 110), QColor(170, 150, 100), 900, Radius, 300 * Radius / 40, 40, 24, 7 });
}

// A trail, a few labels and symbols of one group, laid out on the design
// size; Variant 1 is the group's second main layer, as busy but drawn
// elsewhere.
void DrawOverlay(QPainter &Painter, int Group, int Variant)
{
    const int Width = int(DesignWidth);
    const int Height = int(DesignHeight);
    // Group and variant have separate seeds, such as 103 for group 3 and 1103 for its second main
    // layer, so a layer's drawing does not depend on which thread makes it or when.
    QRandomGenerator Random(100 + Group + 1000 * Variant);
    // Groups lie 36 degrees of hue apart and the second variant half a step further: group 3 has
    // 108, or 126 for variant 1. From group 10 on, the hues repeat.
    const QColor Colour = QColor::fromHsv((36 * Group + 18 * Variant) % 360, 220, 200);
    QPainterPath Trail(QPointF(Random.bounded(Width), Random.bounded(Height)));
    for (int I = 0; I < 12; ++I)
        Trail.lineTo(Random.bounded(Width), Random.bounded(Height));
    Painter.setPen(QPen(Colour, 14, Qt::DashLine, Qt::FlatCap, Qt::BevelJoin));
    Painter.drawPath(Trail);
    Painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 40, QFont::Bold));
    for (int I = 0; I < 12; ++I) {
        // The margins leave room for the label on the right and for the whole circle above and
        // below: x runs from 0 to 3599, y from 60 to 2939.
        const QPoint At(Random.bounded(Width - 400), 60 + Random.bounded(Height - 120));
        Painter.setBrush(Colour);
        Painter.setPen(QPen(Qt::white, 4));
        Painter.drawEllipse(At, 30, 30);
        Painter.setPen(Colour.darker());
        Painter.drawText(At + QPoint(45, 15), QStringLiteral("Place %1-%2").arg(Group).arg(I));
    }
}

// A transparent, full-size layer with the group's overlay scaled onto it.
QImage Overlay(const TRenderMapSize &Size, int Group, int Variant)
{
    QImage Image(Size.Width, Size.Height, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so without this the untouched parts of the layer would
    // hold garbage instead of being transparent.
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    // Scales the painter, not a finished bitmap, so strokes and text are drawn at full resolution
    // on larger maps.
    Painter.scale(Size.Width / DesignWidth, Size.Height / DesignHeight);
    DrawOverlay(Painter, Group, Variant);
    return Image;
}

QString GroupList(int GroupCount)
{
    QString Xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<layers><linked_layergroups>");
    for (int Group = 0; Group < GroupCount; ++Group)
        Xml += QStringLiteral("<g draworder=\"%1\">%2</g>").arg(Group).arg(GroupName(Group));
    return Xml + QStringLiteral("</linked_layergroups></layers>\n");
}

// Variant 0 is "M" and any other value "N", so group 2 gives "layers/G02/M" below the map folder.
QString MainlayerPath(const QString &Map, int Group, int Variant)
{
    return Map + QStringLiteral("/layers/") + GroupName(Group)
        + (Variant == 0 ? QStringLiteral("/M") : QStringLiteral("/N"));
}

// PngNames come without a suffix; WriteMainlayers appends ".png" when it saves the files. The
// first group gets an empty conditions element, the later groups the condition "none".
void WriteMainlayerConfig(const QString &Path, int Group, int Variant, const QStringList &PngNames)
{
    const QString Condition = Group == 0 ? QString() : QStringLiteral("<condition>none</condition>");
    const QString Caption
        = QStringLiteral("Layer %1").arg(Group) + (Variant == 0 ? QString() : QStringLiteral(" second"));
    WriteText(Path + QStringLiteral("/config.xml"),
        QStringLiteral("<gslayer><caption>%1</caption><conditions>%2</conditions>"
                       "<pnglayers><pnglayer>%3</pnglayer></pnglayers></gslayer>")
            .arg(Caption, Condition, PngNames.join(QStringLiteral("</pnglayer><pnglayer>")))
            .toUtf8());
}

// The spots and the marker, at design positions scaled to the map.
void WriteMainlayerSpots(const QString &Path, const TRenderMapSize &Size, int Group)
{
    const double S = Scale(Size);
    for (int Spot = 0; Spot < 2; ++Spot) {
        // Positions are stored in the names themselves. At width 16000, spot 1 of group 1 lies at
        // 4 * 650 and 4 * 1600, so its folder is "2600-6400@Spot 1", and its quick spot, moved by
        // 320 and 1200, is "2920-7600@Quick 1".
        const QPoint At(int(S * (300 + 350 * Group)), int(S * (400 + 1200 * Spot)));
        QDir().mkpath(Path + QStringLiteral("/pictures/%1-%2@Spot %3").arg(At.x()).arg(At.y()).arg(Spot));
        const QPoint Quick = At + QPoint(int(S * 80), int(S * 300));
        WriteText(Path + QStringLiteral("/quickspot/%1-%2@Quick %3").arg(Quick.x()).arg(Quick.y()).arg(Spot), {});
    }
    // An empty file whose name carries the position; "pin" is also the base name of the picture
    // that Generate puts into the program's embgraph folder.
    WriteText(Path + QStringLiteral("/embgraph/pin@%1-%2").arg(int(S * (500 + 300 * Group))).arg(int(S * 2500)), {});
}

struct TMainlayerJob
{
    int Group;
    int Variant;
};

// The PNG layers of Group's main layer: its own overlay, or, stacked, the
// first group's main layer "M" has every group's, "overlay0" and on.
QStringList PngNames(const TRenderMapSize &Size, const TMainlayerJob &Job)
{
    if (!Size.Stacked || Job.Variant != 0)
        return { QStringLiteral("overlay") };
    QStringList Names;
    for (int Group = 0; Group < Size.GroupCount; ++Group)
        Names.append(QStringLiteral("overlay%1").arg(Group));
    return Names;
}

void WriteMainlayers(const QString &Map, const TRenderMapSize &Size)
{
    // The second main layer of group 0 is made for stacked maps too. Ten groups therefore give 11
    // jobs, and a stacked map gives 2.
    std::vector<TMainlayerJob> Jobs { { 0, 1 } };
    for (int Group = 0; Group < (Size.Stacked ? 1 : Size.GroupCount); ++Group)
        Jobs.push_back({ Group, 0 });
    // A pool of its own caps the memory in use: one overlay of 16000 x 12000 takes 768 MB, so four
    // at once take about 3 GB.
    QThreadPool Pool;
    Pool.setMaxThreadCount(GeneratingThreads);
    // Each job writes into its own main layer folder, so the jobs need no lock. The call blocks
    // until all are done, which keeps the captured references valid.
    QtConcurrent::blockingMap(&Pool, Jobs, [&](const TMainlayerJob &Job) {
        const QString Path = MainlayerPath(Map, Job.Group, Job.Variant);
        const QStringList Names = PngNames(Size, Job);
        WriteMainlayerConfig(Path, Job.Group, Job.Variant, Names);
        for (int I = 0; I < Names.size(); ++I)
            SaveImage(Overlay(Size, Job.Group + I, Job.Variant), Path + QLatin1Char('/') + Names[I] + ".png", "png");
        WriteMainlayerSpots(Path, Size, Job.Group);
    });
}

// Program is the root of the whole tree, and "maps" in the config must match the folder used
// below. Changes to the text files written here also need a new GeneratorVersion, or kept folders
// go on being used with the old content.
void Generate(const QString &Program, const TRenderMapSize &Size)
{
    WriteText(Program + QStringLiteral("/config.xml"),
        "<kivo><config><mapfolder>maps</mapfolder><showmylogo>0</showmylogo><timewarning>0</timewarning>"
        "<presszoom>0</presszoom></config><layereditor/></kivo>");
    QImage Pin(48, 48, QImage::Format_ARGB32);
    Pin.fill(qRgba(220, 30, 30, 255));
    SaveImage(Pin, Program + QStringLiteral("/embgraph/pin.png"), "png");
    const QString Map = Program + QStringLiteral("/maps/Big");
    SaveImage(Background(Size), Map + QStringLiteral("/background.jpg"), "jpeg", 90);
    WriteText(Map + QStringLiteral("/layers/config.xml"), GroupList(Size.Stacked ? 1 : Size.GroupCount).toUtf8());
    WriteMainlayers(Map, Size);
}

// Has to cover every field of Size, since maps with equal keys share a folder. The default size
// gives "4000x3000-10groups-v1".
QString CacheKey(const TRenderMapSize &Size)
{
    return QStringLiteral("%1x%2-%3groups-v%4")
               .arg(Size.Width)
               .arg(Size.Height)
               .arg(Size.GroupCount)
               .arg(GeneratorVersion)
        + (Size.Stacked ? QStringLiteral("-stacked") : QString());
}

// The kept program folder of Size, generated first when there is none.
QString CachedProgramFolder(const TRenderMapSize &Size)
{
    const QDir Cache(QDir::tempPath() + QStringLiteral("/kivo-bench-maps"));
    const QString Folder = Cache.filePath(CacheKey(Size));
    // Existence alone counts as complete, which holds because the folder gets this name only by
    // the rename at the end.
    if (QFileInfo::exists(Folder))
        return Folder;
    // The process id keeps runs that generate the same map at once out of each other's way. A
    // leftover under the same id is removed first, so that its files do not mix with the new ones.
    const QString Partial = Folder + QStringLiteral(".partial-%1").arg(QCoreApplication::applicationPid());
    QDir(Partial).removeRecursively();
    qInfo("Generating the %s map into %s", qPrintable(Size.Caption()), qPrintable(Folder));
    Generate(Partial, Size);
    if (!QDir().rename(Partial, Folder)) // another run finished the same map first
        QDir(Partial).removeRecursively();
    return Folder;
}

} // namespace

QString TRenderMapSize::Caption() const
{
    return (Stacked ? QStringLiteral("%1x%2, %3 PNG layers in one group") : QStringLiteral("%1x%2, %3 groups"))
        .arg(Width)
        .arg(Height)
        .arg(GroupCount);
}

double TRenderMapSize::BackgroundBytes() const
{
    // Converted before multiplying: 30000 x 20000 x 4 is 2.4 billion, more than an int holds.
    return double(Width) * Height * 4;
}

// Call it before RunBenchmarksWithRatios, which exits with status 1 on arguments the benchmark
// library does not know. A size taken from the argument is not stacked, even if Default is.
TRenderMapSize TakeMapSize(int &Argc, char **Argv, TRenderMapSize Default)
{
    if (Argc < 2)
        return Default;
    const QRegularExpressionMatch Match
        = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+):(\\d+)$")).match(QString::fromLocal8Bit(Argv[1]));
    if (!Match.hasMatch())
        return Default;
    // Moves the later arguments down by one, including the null pointer that ends Argv: with Argc
    // 3, entries 2 and 3 go to 1 and 2.
    std::copy(Argv + 2, Argv + Argc + 1, Argv + 1);
    --Argc;
    return { Match.captured(1).toInt(), Match.captured(2).toInt(), Match.captured(3).toInt() };
}

TRenderMap::TRenderMap(TRenderMapSize Size)
    : FSize(Size)
    , FProgramFolder(CachedProgramFolder(Size))
{ }

QString TRenderMap::MapFolder() const
{
    return FProgramFolder + QStringLiteral("/maps/Big");
}

QString TRenderMap::BackgroundFile() const
{
    return MapFolder() + QStringLiteral("/background.jpg");
}

QStringList TRenderMap::PngLayers() const
{
    QStringList Paths;
    // Mirrors the names that PngNames gives the writers: numbered files in one folder when
    // stacked, otherwise "overlay.png" in each group's own folder.
    for (int Group = 0; Group < FSize.GroupCount; ++Group)
        Paths.append(FSize.Stacked ? MainlayerPath(MapFolder(), 0, 0) + QStringLiteral("/overlay%1.png").arg(Group)
                                   : MainlayerPath(MapFolder(), Group, 0) + QStringLiteral("/overlay.png"));
    return Paths;
}

QString TRenderMap::SecondPngLayer() const
{
    return MainlayerPath(MapFolder(), 0, 1) + QStringLiteral("/overlay.png");
}

QString TRenderMap::FirstSelection()
{
    return GroupName(0) + QStringLiteral("=M");
}

namespace RenderMap {

const TRenderMap &Default()
{
    // A local static, so a program that never asks for the shared map does not wait for its
    // generation.
    static const TRenderMap Map({ Width, Height, GroupCount });
    return Map;
}

const QString &ProgramFolder()
{
    return Default().ProgramFolder();
}

QString MapFolder()
{
    return Default().MapFolder();
}

QStringList PngLayers()
{
    return Default().PngLayers();
}

QString SecondPngLayer()
{
    return Default().SecondPngLayer();
}

QString FirstSelection()
{
    return TRenderMap::FirstSelection();
}

void ReadPng(const QString &Png)
{
    QImageReader Reader(Png, "png");
    const QImage Image = Reader.read();
    // Keeps the compiler from dropping the decoded result as unused.
    benchmark::DoNotOptimize(Image.constBits());
}

} // namespace RenderMap
