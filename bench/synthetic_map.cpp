/*
 * Writes a complete map tree of small files into a temporary folder, once per process. Folder
 * triggers WriteMap on its first call, which works from the top down: map, layers, groups, main
 * layers and their contents. That order is required, because MakeFolder creates a single level and
 * needs the parent to exist. One PNG and one JPEG are encoded up front and their bytes reused for
 * all picture files. Failures end the process through qFatal, so callers get no error to handle.
 */
#include "synthetic_map.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace SyntheticMap {

namespace {

// Used for both the config entries and the file names, which keeps them in step. Raising
// PngLayersPerMainlayer needs further names here, since the remaining entries would be null.
const char *const PngLayerNames[PngLayersPerMainlayer] = { "roads", "rivers", "labels" };

QString GroupName(int Group)
{
    return QStringLiteral("Group%1").arg(Group, 2, 10, QLatin1Char('0'));
}

QString MainlayerName(int Mainlayer)
{
    return QStringLiteral("Layer%1").arg(Mainlayer, 2, 10, QLatin1Char('0'));
}

// Kept tiny because the bytes are written very often: 30 groups of 20 main layers with 5 * 10
// photos make 30000 photo files alone.
QByteArray Encoded(const char *Format)
{
    QImage Picture(16, 12, QImage::Format_ARGB32);
    Picture.fill(QColor(40, 120, 200, 160));
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    if (!Picture.save(&Buffer, Format))
        qFatal("Cannot encode a %s picture", Format);
    return Bytes;
}

// Also fails when the folder already exists, so two items with the same name stop the program
// instead of being merged.
void MakeFolder(const QString &Path)
{
    if (!QDir().mkdir(Path))
        qFatal("Cannot create the folder %s", qPrintable(Path));
}

// A short write counts as a failure. Empty Bytes work: write returns 0, which equals the size, and
// an empty file remains.
void WriteFile(const QString &Path, const QByteArray &Bytes)
{
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size())
        qFatal("Cannot write %s", qPrintable(Path));
}

QByteArray XmlFile(const QString &Body)
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n") + Body.toUtf8();
}

// Chain order Group00, Group01, ...; drawing order the other way round.
QByteArray LayerGroupList()
{
    QString Entries;
    // With 30 groups, Group00 gets draworder 29 and Group29 gets 0.
    for (int Group = 0; Group < GroupCount; ++Group)
        Entries += QStringLiteral("  <group draworder=\"%1\">%2</group>\n")
                       .arg(GroupCount - 1 - Group)
                       .arg(GroupName(Group));
    return XmlFile(
        QStringLiteral("<layers>\n <linked_layergroups>\n%1 </linked_layergroups>\n</layers>\n").arg(Entries));
}

// Captions run against the folder names, so that sorting by caption has work to do.
QByteArray MainlayerConfig(int Group, int Mainlayer)
{
    // Names the main layer with the same number one group earlier: Layer03 in Group05 requires
    // "Layer03@Group04". This gives 20 parallel chains, each running through all the groups.
    const QString Condition = Group == 0
        ? QString()
        : QStringLiteral("  <condition>%1@%2</condition>\n").arg(MainlayerName(Mainlayer), GroupName(Group - 1));
    QString PngLayers;
    for (const char *Name : PngLayerNames)
        PngLayers += QStringLiteral("  <pnglayer>%1</pnglayer>\n").arg(QLatin1String(Name));
    // The number fills %1 first; the two texts then go in with a single call, so a percent sign in
    // one could not be taken for a placeholder. Layer00 gets the caption "Layer 19".
    return XmlFile(QStringLiteral("<gslayer>\n <caption>Layer %1</caption>\n <conditions>\n%2 </conditions>\n"
                                  " <pnglayers>\n%3 </pnglayers>\n</gslayer>\n")
                       .arg(MainlayersPerGroup - 1 - Mainlayer)
                       .arg(Condition, PngLayers));
}

void WritePictureGroups(const QString &MainlayerPath, const QByteArray &Jpeg)
{
    const QString Pictures = MainlayerPath + QStringLiteral("/pictures");
    MakeFolder(Pictures);
    // The steps of 37 and 53 give each spot its own position, which is part of the folder name:
    // spot 4 becomes "248-292@Spot 4".
    for (int Spot = 0; Spot < PictureGroupsPerMainlayer; ++Spot) {
        const QString Folder
            = Pictures + QStringLiteral("/%1-%2@Spot %3").arg(100 + 37 * Spot).arg(80 + 53 * Spot).arg(Spot);
        MakeFolder(Folder);
        for (int Photo = 0; Photo < PicturesPerGroup; ++Photo)
            WriteFile(Folder + QStringLiteral("/photo%1.jpg").arg(Photo, 2, 10, QLatin1Char('0')), Jpeg);
    }
}

// Every other quick spot is a bare marker without a picture.
void WriteQuickSpots(const QString &MainlayerPath, const QByteArray &Jpeg)
{
    const QString Folder = MainlayerPath + QStringLiteral("/quickspot");
    MakeFolder(Folder);
    for (int Spot = 0; Spot < QuickSpotsPerMainlayer; ++Spot) {
        // Of five spots, 0, 2 and 4 are JPEG files; 1 and 3 are empty files without a suffix.
        const bool WithPicture = Spot % 2 == 0;
        const QString Name = QStringLiteral("%1-%2@Quick %3").arg(300 + 41 * Spot).arg(500 + 29 * Spot).arg(Spot);
        WriteFile(Folder + QLatin1Char('/') + Name + (WithPicture ? QStringLiteral(".jpg") : QString()),
            WithPicture ? Jpeg : QByteArray());
    }
}

// Here the name stands before the position, the reverse of the picture groups and quick spots:
// marker 2 is the empty file "arrow2@722-926".
void WriteEmbGraphs(const QString &MainlayerPath)
{
    const QString Folder = MainlayerPath + QStringLiteral("/embgraph");
    MakeFolder(Folder);
    for (int Marker = 0; Marker < EmbGraphsPerMainlayer; ++Marker)
        WriteFile(
            Folder + QStringLiteral("/arrow%1@%2-%3").arg(Marker).arg(700 + 11 * Marker).arg(900 + 13 * Marker), {});
}

// The config lists the PNG layers by bare name, and the files written below add ".png" to the same
// names.
void WriteMainlayer(const QString &GroupPath, int Group, int Mainlayer, const QByteArray &Png, const QByteArray &Jpeg)
{
    const QString Path = GroupPath + QLatin1Char('/') + MainlayerName(Mainlayer);
    MakeFolder(Path);
    WriteFile(Path + QStringLiteral("/config.xml"), MainlayerConfig(Group, Mainlayer));
    for (const char *Name : PngLayerNames)
        WriteFile(Path + QLatin1Char('/') + QLatin1String(Name) + QStringLiteral(".png"), Png);
    WritePictureGroups(Path, Jpeg);
    WriteQuickSpots(Path, Jpeg);
    WriteEmbGraphs(Path);
}

void WriteMap(const QString &MapPath)
{
    const QByteArray Png = Encoded("png");
    const QByteArray Jpeg = Encoded("jpeg");
    MakeFolder(MapPath);
    WriteFile(MapPath + QStringLiteral("/background.jpg"), Jpeg);
    const QString Layers = MapPath + QStringLiteral("/layers");
    MakeFolder(Layers);
    WriteFile(Layers + QStringLiteral("/config.xml"), LayerGroupList());
    for (int Group = 0; Group < GroupCount; ++Group) {
        const QString GroupPath = Layers + QLatin1Char('/') + GroupName(Group);
        MakeFolder(GroupPath);
        WriteFile(GroupPath + QStringLiteral("/config.xml"),
            XmlFile(QStringLiteral("<layergroup>\n <caption>Group %1</caption>\n</layergroup>\n").arg(Group)));
        for (int Mainlayer = 0; Mainlayer < MainlayersPerGroup; ++Mainlayer)
            WriteMainlayer(GroupPath, Group, Mainlayer, Png, Jpeg);
    }
}

} // namespace

const QString &Folder()
{
    // Static, because the folder is deleted with this object. It is declared before MapPath, whose
    // initialiser uses it and runs once, so later calls return the finished path at once.
    static QTemporaryDir Dir;
    static const QString MapPath = [] {
        if (!Dir.isValid())
            qFatal("Cannot create a temporary folder: %s", qPrintable(Dir.errorString()));
        const QString Path = Dir.filePath(QStringLiteral("Synthetic"));
        WriteMap(Path);
        return Path;
    }();
    return MapPath;
}

} // namespace SyntheticMap
