/*
 * Describes one small map as data: a background, two layer groups and a frame layer. Painters are
 * only stored here as functions and run later, when the files are made. Spot positions come from
 * the same geography object that the painters use, so the spots match the painted land.
 */
#include "lake_shore.h"

#include "frame_layers.h"
#include "lake_shore_geography.h"
#include "lake_shore_layers.h"

#include <QPainter>

namespace demo {

using namespace lakeshore;

namespace {

GroupDef activities()
{
    GroupDef g { QStringLiteral("Activities"), QStringLiteral("Activities"), 2, 220 };
    g.mainLayers.push_back({ QStringLiteral("Swimming"), QStringLiteral("Swimming"), {},
        { { QStringLiteral("beaches"), beaches }, { QStringLiteral("buoys"), swimmingBuoys } } });
    g.mainLayers.push_back({ QStringLiteral("Sailing"), QStringLiteral("Sailing"), {},
        { { QStringLiteral("sailing_area"), sailingArea }, { QStringLiteral("harbour"), harbourPier } } });
    return g;
}

GroupDef paths()
{
    const LakeShoreGeography &geo = LakeShoreGeography::instance();
    GroupDef g { QStringLiteral("Paths"), QStringLiteral("Paths"), 1, 260 };
    // The condition text joins a main layer's dir and its group's dir with "@". Renaming either
    // one in activities() needs the same change here.
    MainLayerDef shore { QStringLiteral("ShorePath"), QStringLiteral("Shore Path"),
        { QStringLiteral("Swimming@Activities") },
        { { QStringLiteral("path"), shorePathLine }, { QStringLiteral("benches"), benches } },
        { { geo.beach().toPoint(), QStringLiteral("Sandy Beach"), 4, Scene::Lake } } };
    shore.note = { QStringLiteral("Shore Path"), { QStringLiteral("A flat walk along the lake, about an hour.") } };
    g.mainLayers.push_back(std::move(shore));
    // These lists fill the members in declaration order. The empty braces stand for the picture
    // groups, so that the harbour entry lands in the quick spots.
    g.mainLayers.push_back(
        { QStringLiteral("HarbourWalk"), QStringLiteral("Harbour Walk"), { QStringLiteral("Sailing@Activities") },
            { { QStringLiteral("walk"), harbourWalk }, { QStringLiteral("labels"), harbourWalkLabels } }, {},
            { { geo.harbour().toPoint(), QStringLiteral("Harbour Office"), false } } });
    g.mainLayers.push_back({ QStringLiteral("AllPaths"), QStringLiteral("All Paths"), { QStringLiteral("none") },
        { { QStringLiteral("paths"), allPaths }, { QStringLiteral("names"), pathNames } } });
    return g;
}

} // namespace

MapDef lakeShore()
{
    const LakeShoreGeography &geo = LakeShoreGeography::instance();
    MapDef map;
    map.name = QStringLiteral("Lake Shore");
    map.size = geo.size();
    map.background = background;
    map.notes = { QStringLiteral("Lake Shore \u2013 a small demo map."),
        QStringLiteral("Choose Swimming or Sailing; the paths follow.") };
    map.groups = { activities(), paths() };
    map.directEditGroup = QStringLiteral("Paths");
    // The click positions use the "x-y" form: on a map of 1200 by 800, "600-20" is the middle of
    // the top edge.
    map.directions = { QStringLiteral("600-20"), QString(), QString(), QStringLiteral("20-300") };
    const FrameInfo frame { geo.size(), QStringLiteral("Lake Shore"), QStringLiteral("Demo map \u2013 1 pixel = 5 m"),
        geo.metresPerPixel() };
    // The frame data is captured by value because the painter runs after this function has
    // returned.
    map.globalLayers = { { QStringLiteral("MainLayer"), QStringLiteral("Map Frame"), {},
        { { QStringLiteral("frame"), [frame](QPainter &p) { paintMapFrame(p, frame); } } } } };
    return map;
}

} // namespace demo
