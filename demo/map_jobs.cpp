/*
 * Turns a map description into a list of file jobs and writes nothing itself. mapFiles starts with
 * the map-wide files and then descends through groups and main layers to their spots, passing the
 * folder down and appending to one list. XML and RTF bytes are made while the list is built,
 * whereas pictures are painted when their job runs. By then the description may be gone, so the
 * jobs hold copies, not references.
 */
#include "map_jobs.h"

#include "rng.h"
#include "xml_files.h"

#include <QPainter>

namespace demo {

namespace {

const QSize kCameraSize(2400, 1600);
const QSize kQuickSpotSize(1600, 1067);

// Where a main layer lives: its folder below the program folder, in the
// program's "/" form and in the "\" form of stored relative paths.
struct LayerPlace
{
    // For example "maps/Lake Shore/layers/Paths", with the same path written as "maps\Lake
    // Shore\layers\Paths" in storedFolder.
    QString folder;
    QString storedFolder;
};

FileJob pngLayerFile(const QString &path, QSize size, const LayerPainter &paint)
{
    return imageFile(path, [size, paint] {
        // Plain ARGB32: the PNG writer then takes the rows as they are instead
        // of converting a copy of every row.
        QImage image(size, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so it must be cleared before a layer is painted that
        // leaves parts uncovered.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p);
        return image;
    });
}

FileJob photoFile(const QString &path, const PhotoPlan &plan)
{
    return imageFile(path, [plan] { return paintPhoto(plan); });
}

void addPictureGroup(FileJobs &jobs, const QString &folder, const PictureGroupDef &group)
{
    const QString dir = folder + QStringLiteral("/pictures/%1@%2/").arg(coordinateText(group.pos), group.caption);
    // The seed comes from the folder path, so the photos stay the same from run to run, but moving
    // or renaming the group changes them and their numbers.
    const quint32 seed = seedOf(dir);
    // Gives 1000 to 8999: a seed of 12345 leaves 4345 and starts at DSC_5345, and the next photo
    // is DSC_5346.
    const int firstNumber = 1000 + int(seed % 8000u);
    for (int i = 0; i < group.photos; ++i) {
        // Adding the index gives each photo of the group its own seed, used for both the picture
        // and its stamp.
        const PhotoPlan plan { group.scene, group.season, seed + quint32(i),
            QStringLiteral("%1  %2/%3").arg(group.caption).arg(i + 1).arg(group.photos),
            photoStamp(group.season, seed + quint32(i)), kCameraSize };
        jobs.push_back(photoFile(dir + QStringLiteral("DSC_%1.jpg").arg(firstNumber + i), plan));
    }
}

void addQuickSpot(FileJobs &jobs, const QString &folder, const QuickSpotDef &spot)
{
    const QString name = folder + QStringLiteral("/quickspot/%1@%2").arg(coordinateText(spot.pos), spot.caption);
    // Without a picture the file stays empty and has no extension: position and caption are
    // carried by its name alone.
    if (!spot.withPicture) {
        jobs.push_back(dataFile(name, [] { return QByteArray(); }));
        return;
    }
    const quint32 seed = seedOf(name);
    jobs.push_back(photoFile(name + QStringLiteral(".jpg"),
        { spot.scene, spot.season, seed, spot.caption, photoStamp(spot.season, seed), kQuickSpotSize }));
}

void addSpots(FileJobs &jobs, const QString &folder, const MainLayerDef &layer)
{
    for (const PictureGroupDef &group : layer.pictureGroups)
        addPictureGroup(jobs, folder, group);
    for (const QuickSpotDef &spot : layer.quickSpots)
        addQuickSpot(jobs, folder, spot);
    for (const EmbGraphDef &graph : layer.embGraphs) {
        // Here the graphic's name comes before the position, the reverse of picture groups and
        // quick spots.
        const QString marker = QStringLiteral("%1@%2").arg(graph.graphic, coordinateText(graph.pos));
        jobs.push_back(dataFile(folder + QStringLiteral("/embgraph/") + marker, [] { return QByteArray(); }));
    }
    for (const PictureDef &picture : layer.pictures)
        jobs.push_back(imageFile(folder + QStringLiteral("/pictures/") + picture.fileName, picture.paint));
}

void addMainLayer(FileJobs &jobs, const LayerPlace &place, const MainLayerDef &layer, QSize mapSize)
{
    const QString folder = place.folder + QLatin1Char('/') + layer.dir;
    // Without a linked picture the text stays empty. Otherwise it is the "\" path into this
    // layer's pictures folder. Nothing here checks that the name is among the layer's pictures.
    const QString picture = layer.linkedPicture.isEmpty()
        ? QString()
        : QStringLiteral("%1\\%2\\pictures\\%3").arg(place.storedFolder, layer.dir, layer.linkedPicture);
    const QByteArray config = mainLayerXml(layer, picture);
    jobs.push_back(dataFile(folder + QStringLiteral("/config.xml"), [config] { return config; }));
    if (!layer.note.isEmpty()) {
        const QByteArray rtf = toRtf(layer.note);
        jobs.push_back(dataFile(folder + QStringLiteral("/notice.rtf"), [rtf] { return rtf; }));
    }
    // Each PNG has the full map size, so painters can use map coordinates directly and the layers
    // line up.
    for (const PngLayerDef &png : layer.pngLayers)
        jobs.push_back(pngLayerFile(folder + QLatin1Char('/') + png.name + QStringLiteral(".png"), mapSize, png.paint));
    addSpots(jobs, folder, layer);
}

void addGroups(FileJobs &jobs, const MapDef &map, const QString &base, const QString &storedBase)
{
    const QByteArray list = layerListXml(map);
    jobs.push_back(dataFile(base + QStringLiteral("/layers/config.xml"), [list] { return list; }));
    for (const GroupDef &group : map.groups) {
        const QByteArray config = layerGroupXml(group);
        const LayerPlace place { base + QStringLiteral("/layers/") + group.dir,
            storedBase + QStringLiteral("\\layers\\") + group.dir };
        jobs.push_back(dataFile(place.folder + QStringLiteral("/config.xml"), [config] { return config; }));
        for (const MainLayerDef &layer : group.mainLayers)
            addMainLayer(jobs, place, layer, map.size);
    }
    // The global layers sit beside "layers", not inside it, and no group config.xml is written for
    // them.
    const LayerPlace global { base + QStringLiteral("/MainLayerGroup"),
        storedBase + QStringLiteral("\\MainLayerGroup") };
    for (const MainLayerDef &layer : map.globalLayers)
        addMainLayer(jobs, global, layer, map.size);
}

void addMapPictures(FileJobs &jobs, const MapDef &map, const QString &base)
{
    // An empty function tests as false, so a map without a logo gets no job that would call it.
    if (map.logo)
        jobs.push_back(imageFile(base + QStringLiteral("/logo.jpg"), map.logo));
    for (const PictureDef &picture : map.globalPictures)
        jobs.push_back(imageFile(base + QStringLiteral("/globalpics/") + picture.fileName, picture.paint));
}

void addMapTexts(FileJobs &jobs, const MapDef &map, const QString &base)
{
    if (!map.notes.isEmpty()) {
        // Each line ends in a newline, the last one too: "a" and "b" become "a\nb\n".
        const QByteArray text = (map.notes.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
        jobs.push_back(dataFile(base + QStringLiteral("/mapnotes.txt"), [text] { return text; }));
    }
    if (!map.note.isEmpty()) {
        const QByteArray rtf = toRtf(map.note);
        jobs.push_back(dataFile(base + QStringLiteral("/notice.rtf"), [rtf] { return rtf; }));
    }
}

} // namespace

FileJobs mapFiles(const MapDef &map)
{
    const QString base = kMapFolder + QLatin1Char('/') + map.name;
    const QString storedBase = kMapFolder + QLatin1Char('\\') + map.name;
    FileJobs jobs;
    FileJob background = imageFile(base + QStringLiteral("/background.jpg"), map.background);
    // Set before the move, since the job belongs to the list afterwards.
    background.heavy = true;
    jobs.push_back(std::move(background));
    addMapPictures(jobs, map, base);
    addMapTexts(jobs, map, base);
    addGroups(jobs, map, base, storedBase);
    return jobs;
}

} // namespace demo
