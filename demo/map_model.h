// A demo map described as data: its layer groups in chain order, their main
// layers with conditions, PNG layers and spots, and the map's own pictures.
// map_jobs turns such a description into the files of the map folder.
#pragma once

#include "photo.h"
#include "rtf.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPainter;

namespace demo {

// The map folder's name inside the program folder, as config.xml names it.
inline const QString kMapFolder = QStringLiteral("maps");

using LayerPainter = std::function<void(QPainter &)>;
using PicturePainter = std::function<QImage()>;

struct PngLayerDef
{
    QString name; // file name without ".png"
    LayerPainter paint;
};

struct PictureDef
{
    QString fileName; // a JPEG
    PicturePainter paint;
};

struct PictureGroupDef
{
    QPoint pos;
    QString caption;
    int photos = 3;
    Scene scene = Scene::Valley;
    Season season = Season::Summer;
};

struct QuickSpotDef
{
    QPoint pos;
    QString caption;
    bool withPicture = false;
    Scene scene = Scene::Valley;
    Season season = Season::Summer;
};

struct EmbGraphDef
{
    QString graphic; // a PNG of the program folder's "embgraph", without ".png"
    QPoint pos;
};

struct MainLayerDef
{
    QString dir;
    QString caption;
    QStringList conditions; // alternatives; each "MainLayerDir@GroupDir+..."
    std::vector<PngLayerDef> pngLayers;
    std::vector<PictureGroupDef> pictureGroups;
    std::vector<QuickSpotDef> quickSpots;
    std::vector<EmbGraphDef> embGraphs;
    std::vector<PictureDef> pictures; // directly in "pictures"
    QString linkedPicture; // one of `pictures`, linked as the main-layer picture
    Note note;
};

struct GroupDef
{
    QString dir;
    QString caption;
    int drawOrder = 0;
    int width = 240;
    bool visibleDef = true;
    bool usedForConditions = true;
    bool selectAllDraw = false;
    std::vector<MainLayerDef> mainLayers;
};

struct MapDef
{
    QString name;
    QSize size;
    PicturePainter background;
    PicturePainter logo; // none when empty
    std::vector<PictureDef> globalPictures;
    QStringList notes; // the lines of "mapnotes.txt"
    Note note;
    std::vector<GroupDef> groups; // in chain order
    QString directEditGroup;
    QStringList directions; // click positions north, east, south, west; "" leaves one unset
    std::vector<MainLayerDef> globalLayers; // the folder "MainLayerGroup"
};

inline QString coordinateText(QPoint p)
{
    return QStringLiteral("%1-%2").arg(p.x()).arg(p.y());
}

} // namespace demo
