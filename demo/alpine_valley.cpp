/*
 * Builds the demo map as plain data: groups hold main layers, and these hold overlays, pictures,
 * spots and notes. Overlays and pictures are stored as functions to be called later, so building
 * the definition paints nothing. Layers refer to one another by text such as "Hike@Routes", with
 * the layer name before the sign and the group name after it, and linked pictures are given by
 * file name. The compiler checks none of these strings, so a renamed layer, group or file must be
 * changed wherever it is quoted.
 */
#include "alpine_valley.h"

#include "alpine_background.h"
#include "alpine_geography.h"
#include "alpine_layers.h"
#include "alpine_pictures.h"
#include "frame_layers.h"
#include "rng.h"

#include <QPainter>

namespace demo {

using namespace alpine;

namespace {

const AlpinePlaces &places()
{
    return AlpineGeography::instance().places();
}

QPoint at(const QPointF &p)
{
    // The geography works in fractions of a pixel, the definitions in whole ones. toPoint() rounds
    // to the nearest, so 10.6 becomes 11.
    return p.toPoint();
}

PictureDef photo(const QString &fileName, Scene scene, Season season, const QString &caption, QSize size)
{
    // The file name alone fixes the seed, which goes into both the stamp and the plan. Two photos
    // with one name would share it, and renaming a file changes it.
    const quint32 seed = seedOf(fileName);
    const PhotoPlan plan { scene, season, seed, caption, photoStamp(season, seed), size };
    // The plan is captured by value because the lambda outlives this call.
    return { fileName, [plan] { return paintPhoto(plan); } };
}

GroupDef seasons()
{
    const AlpinePlaces &pl = places();
    // Conditions quote the first text, "Seasons", after the @ sign. The second is the title that
    // mapNotes() mentions to the user, so the two can differ.
    GroupDef g { QStringLiteral("Seasons"), QStringLiteral("Season"), 1, 200 };
    // The empty third field is the list of conditions: the seasons depend on no other layer, and
    // the other groups build on them.
    g.mainLayers.push_back({ QStringLiteral("Summer"), QStringLiteral("Summer"), {},
        { { QStringLiteral("flower_meadows"), flowerMeadows }, { QStringLiteral("open_huts"), openHuts } },
        { { at(pl.lakesideMeadow + QPointF(-60, 250)), QStringLiteral("Flower Meadow"), 3, Scene::Valley } } });
    g.mainLayers.push_back({ QStringLiteral("Autumn"), QStringLiteral("Autumn"), {},
        { { QStringLiteral("larch_colours"), larchColours }, { QStringLiteral("harvest"), harvestEvents } },
        { { at(pl.almHut + QPointF(-120, 120)), QStringLiteral("Golden Larches"), 3, Scene::Forest,
            Season::Autumn } } });
    // Kept in a variable of its own because pictures, link and note are set one by one before the
    // layer moves into the group.
    MainLayerDef winter { QStringLiteral("Winter"), QStringLiteral("Winter"), {},
        { { QStringLiteral("snow_cover"), snowCover }, { QStringLiteral("ski_lifts"), skiLifts } } };
    winter.pictures = { photo(QStringLiteral("winter_view.jpg"), Scene::Ski, Season::Winter,
        QStringLiteral("Talheim in winter"), { 1600, 1067 }) };
    // Must repeat the file name passed to photo() above, letter for letter.
    winter.linkedPicture = QStringLiteral("winter_view.jpg");
    winter.note = { QStringLiteral("Winter in the valley"),
        { QStringLiteral("Lifts run from Christmas to Easter."),
            QStringLiteral("Mirror Lake freezes in January; walk on it only where it is marked.") } };
    g.mainLayers.push_back(std::move(winter));
    return g;
}

MainLayerDef hike()
{
    const AlpinePlaces &pl = places();
    const QPolygonF &trail = AlpineGeography::instance().hikeTrail();
    // Summer and Autumn are two separate entries in the list of conditions; Winter is left out.
    // HikeHuts, VillageSights and Rockfall quote the name "Hike" in turn.
    MainLayerDef m { QStringLiteral("Hike"), QStringLiteral("Valley Hike"),
        { QStringLiteral("Summer@Seasons"), QStringLiteral("Autumn@Seasons") },
        { { QStringLiteral("trail"), hikeTrail }, { QStringLiteral("waypoints"), hikeWaypoints },
            { QStringLiteral("timings"), hikeTimings } } };
    m.pictureGroups = { { at(pl.lakesideMeadow), QStringLiteral("Lakeside Meadow"), 4, Scene::Lake },
        { at(pl.mill), QStringLiteral("Old Mill"), 3, Scene::Village },
        { at(pl.waterfall), QStringLiteral("Waterfall"), 5, Scene::Waterfall } };
    // trail[3] is the fourth point, so the hike trail must have at least four.
    m.quickSpots = { { at(trail[3] + QPointF(0, 20)), QStringLiteral("Picnic Bench"), true, Scene::Lake },
        { at(pl.spring), QStringLiteral("Spring"), false } };
    m.embGraphs = { { QStringLiteral("flag_blue"), at(trail.first() + QPointF(-30, -20)) },
        { QStringLiteral("arrow_red"), at(pl.junction + QPointF(-60, -90)) },
        { QStringLiteral("info"), at(pl.village + QPointF(-70, -10)) } };
    // The profile has a painter of its own and so bypasses photo() with its seed and stamp.
    m.pictures = { { QStringLiteral("profile.jpg"), hikeProfile },
        photo(QStringLiteral("overview.jpg"), Scene::Valley, Season::Summer, QStringLiteral("The valley from above"),
            { 1600, 1067 }) };
    m.linkedPicture = QStringLiteral("profile.jpg");
    m.note = { QStringLiteral("Valley Hike"),
        { QStringLiteral("An **easy** walk of about 3\u00bd hours from //Mirror Lake// to the waterfall."),
            QStringLiteral("[center] __Refreshments__ at the Alm Hut; the Old Mill opens on //Sundays//."),
            QStringLiteral("Tipp: Im Herbst leuchten die Lärchen über dem Tal.") } };
    return m;
}

MainLayerDef summitTour()
{
    const AlpinePlaces &pl = places();
    // Lists Summer alone, unlike the hike. SummitViews and Rockfall quote this layer by its name
    // "SummitTour", not by the title with the space.
    MainLayerDef m { QStringLiteral("SummitTour"), QStringLiteral("Summit Tour"), { QStringLiteral("Summer@Seasons") },
        { { QStringLiteral("route"), summitRoute }, { QStringLiteral("labels"), summitLabels } } };
    m.pictureGroups = { { at(pl.summit), QStringLiteral("Summit Cross"), 8, Scene::Summit },
        { at(pl.ridge), QStringLiteral("Ridge Traverse"), 3, Scene::Summit } };
    m.quickSpots = { { at(pl.cairn), QStringLiteral("Cairn"), true, Scene::Summit },
        { at(pl.almHut + QPointF(50, -40)), QStringLiteral("Last Water"), false } };
    m.embGraphs = { { QStringLiteral("star"), at(pl.summit + QPointF(40, -30)) },
        { QStringLiteral("camera"), at(pl.panorama + QPointF(-40, 20)) } };
    m.pictures = { photo(QStringLiteral("summit_panorama.jpg"), Scene::Summit, Season::Summer,
        QStringLiteral("Panorama from the Grey Horn"), { 1600, 1067 }) };
    m.linkedPicture = QStringLiteral("summit_panorama.jpg");
    return m;
}

MainLayerDef skiTour()
{
    const AlpinePlaces &pl = places();
    // The middle of a chain: SkiTour quotes Winter from seasons(), and SkiRescue in points()
    // quotes SkiTour. Renaming one of them cuts the link to the next.
    MainLayerDef m { QStringLiteral("SkiTour"), QStringLiteral("Ski Tour"), { QStringLiteral("Winter@Seasons") },
        { { QStringLiteral("skitrack"), skiTrack }, { QStringLiteral("descent"), skiDescent } } };
    m.pictureGroups = { { at(pl.powderBowl), QStringLiteral("Powder Bowl"), 4, Scene::Ski, Season::Winter } };
    m.quickSpots = { { at(pl.skiDepot), QStringLiteral("Ski Depot"), true, Scene::Hut, Season::Winter } };
    m.embGraphs = { { QStringLiteral("flag_blue"), at(pl.skiSummit + QPointF(30, -30)) },
        { QStringLiteral("arrow_red"), at(pl.skiStart + QPointF(60, 60)) } };
    m.note = { QStringLiteral("Ski Tour to Snow Peak"),
        { QStringLiteral("[red] **Check the avalanche bulletin before you start.**"),
            QStringLiteral("Carry //transceiver//, //shovel// and //probe//.") } };
    return m;
}

MainLayerDef scenicDriveLayer()
{
    const AlpinePlaces &pl = places();
    // No layer or group of this map is called "none", so the word is not a reference like the
    // other conditions. It also differs from the empty list that the seasons use.
    MainLayerDef m { QStringLiteral("ScenicDrive"), QStringLiteral("Scenic Drive"), { QStringLiteral("none") },
        { { QStringLiteral("drive"), scenicDrive }, { QStringLiteral("stops"), scenicStops } } };
    m.pictureGroups = { { at(pl.westExit), QStringLiteral("Road to the West"), 3, Scene::Road },
        { at(pl.eastExit), QStringLiteral("Road to the East"), 3, Scene::Road },
        { at(pl.northPass), QStringLiteral("North Pass"), 3, Scene::Road },
        { at(pl.southGorge), QStringLiteral("South Gorge"), 3, Scene::Forest } };
    m.quickSpots = { { at(pl.lakeView), QStringLiteral("Lake View"), true, Scene::Lake },
        { at(pl.village + QPointF(110, 60)), QStringLiteral("Parking"), false } };
    m.embGraphs = { { QStringLiteral("camera"), at(pl.lakeView + QPointF(60, -50)) } };
    return m;
}

GroupDef routes()
{
    GroupDef g { QStringLiteral("Routes"), QStringLiteral("Routes"), 3, 260 };
    g.selectAllDraw = true;
    // Points and Hazards quote all four layers with "@Routes", so the names set in these builders
    // and the group name above have to stay in step with them.
    g.mainLayers = { hike(), summitTour(), skiTour(), scenicDriveLayer() };
    return g;
}

GroupDef points()
{
    const AlpinePlaces &pl = places();
    GroupDef g { QStringLiteral("Points"), QStringLiteral("Points of Interest"), 4, 240 };
    // Filled by position: name, title, conditions, overlays, picture groups, quick spots. A field
    // in the middle cannot be skipped, only left as {}, as Rockfall in hazards() does.
    g.mainLayers.push_back(
        { QStringLiteral("HikeHuts"), QStringLiteral("Huts on the Hike"), { QStringLiteral("Hike@Routes") },
            { { QStringLiteral("huts"), hutMarkers }, { QStringLiteral("hut_names"), hutNames } },
            { { at(pl.almHut), QStringLiteral("Alm Hut"), 3, Scene::Hut } },
            { { at(pl.almHut + QPointF(-40, 30)), QStringLiteral("Hut Kitchen"), true, Scene::Hut } } });
    g.mainLayers.push_back(
        { QStringLiteral("SummitViews"), QStringLiteral("Summit Views"), { QStringLiteral("SummitTour@Routes") },
            { { QStringLiteral("view_cones"), viewCones }, { QStringLiteral("view_labels"), viewLabels } },
            { { at(pl.panorama), QStringLiteral("Panorama Point"), 4, Scene::Summit } } });
    g.mainLayers.push_back(
        { QStringLiteral("SkiRescue"), QStringLiteral("Ski Rescue Points"), { QStringLiteral("SkiTour@Routes") },
            { { QStringLiteral("rescue"), rescuePoints }, { QStringLiteral("emergency"), emergencyNumbers } },
            { { at(pl.rescueHut), QStringLiteral("Rescue Hut"), 3, Scene::Hut, Season::Winter } } });
    // The list holds two entries. The second joins two layers from different groups, Hike and
    // Autumn, in one string with a plus sign, while the comma separates whole entries.
    MainLayerDef village { QStringLiteral("VillageSights"), QStringLiteral("Village Sights"),
        { QStringLiteral("ScenicDrive@Routes"), QStringLiteral("Hike@Routes+Autumn@Seasons") },
        { { QStringLiteral("sights"), villageSights }, { QStringLiteral("market"), marketDay } },
        { { at(pl.church), QStringLiteral("Church"), 3, Scene::Village },
            { at(pl.market), QStringLiteral("Market Square"), 3, Scene::Village } },
        { { at(pl.townHall), QStringLiteral("Town Hall"), true, Scene::Village },
            { at(pl.bakery), QStringLiteral("Bakery"), false } } };
    g.mainLayers.push_back(std::move(village));
    return g;
}

GroupDef hazards()
{
    const AlpinePlaces &pl = places();
    GroupDef g { QStringLiteral("Hazards"), QStringLiteral("Hazards & Notes"), 2, 220 };
    // No condition in this map quotes a layer of Hazards, which fits usedForConditions being off.
    // Look at that flag before adding a condition that does.
    g.visibleDef = false;
    g.usedForConditions = false;
    // Quotes Winter directly and not SkiTour, so the zones are tied to the season and not to a
    // chosen route.
    MainLayerDef avalanche { QStringLiteral("Avalanche"), QStringLiteral("Avalanche Zones"),
        { QStringLiteral("Winter@Seasons") },
        { { QStringLiteral("zones"), avalancheZones }, { QStringLiteral("signs"), avalancheSigns } },
        { { at(pl.avalancheCone), QStringLiteral("Avalanche Cone"), 3, Scene::Ski, Season::Winter } } };
    avalanche.note = { QStringLiteral("Avalanche zones"),
        { QStringLiteral("Red hatching marks slopes steeper than 30 degrees."),
            QStringLiteral("[red] Lawinengefahr nach Neuschnee: **Hänge meiden!**") } };
    g.mainLayers.push_back(std::move(avalanche));
    // The overlay names "zones" and "signs" also occur under Avalanche, so an overlay is told
    // apart only together with its layer. The lone {} stands for no picture groups and lets the
    // quick spot land in the sixth field.
    g.mainLayers.push_back({ QStringLiteral("Rockfall"), QStringLiteral("Rockfall"),
        { QStringLiteral("SummitTour@Routes"), QStringLiteral("Hike@Routes") },
        { { QStringLiteral("zones"), rockfallZones }, { QStringLiteral("signs"), rockfallSigns } }, {},
        { { at(pl.cairn + QPointF(-70, 10)), QStringLiteral("Rockfall Gully"), false } } });
    // Takes "none" as its condition, as ScenicDrive does, and ends after the overlays; the
    // remaining fields keep their defaults.
    g.mainLayers.push_back({ QStringLiteral("AllClear"), QStringLiteral("No Hazards Shown"), { QStringLiteral("none") },
        { { QStringLiteral("safe_floor"), safeValleyFloor }, { QStringLiteral("note"), noHazardsNote } } });
    return g;
}

std::vector<MainLayerDef> globalLayers()
{
    const FrameInfo frame { AlpineGeography::instance().size(), QStringLiteral("Alpine Valley"),
        QStringLiteral("Demo map of KIVO \u2013 1 pixel = 5 m"), 5.0 };
    // Both painters run after this function has returned, so they capture by value; a reference to
    // the local frame would dangle. The grid copies just the size it needs.
    return { { QStringLiteral("Frame"), QStringLiteral("Map Frame"), {},
                 { { QStringLiteral("frame"), [frame](QPainter &p) { paintMapFrame(p, frame); } } } },
        { QStringLiteral("Grid"), QStringLiteral("Map Grid"), {},
            { { QStringLiteral("grid"), [size = frame.mapSize](QPainter &p) { paintMapGrid(p, size, 250); } } } } };
}

QStringList mapNotes()
{
    // These lines quote season and group titles as the user sees them, so they need changing along
    // with the titles.
    return { QStringLiteral("Alpine Valley \u2013 demo map"),
        QStringLiteral("Start with the group Season: Summer, Autumn or Winter."),
        QStringLiteral("Routes, Points of Interest and Hazards follow your choice."),
        QStringLiteral("The compass buttons jump to the four roads out of the valley."),
        QStringLiteral("Write your own notes here; they are saved with the map.") };
}

} // namespace

MapDef alpineValley()
{
    const AlpinePlaces &pl = places();
    MapDef map;
    map.name = QStringLiteral("Alpine Valley");
    map.size = AlpineGeography::instance().size();
    map.background = paintAlpineBackground;
    map.logo = logo;
    map.globalPictures = { photo(QStringLiteral("Valley Panorama.jpg"), Scene::Valley, Season::Summer,
                               QStringLiteral("Alpine Valley"), { 2400, 1600 }),
        { QStringLiteral("Hut Opening Times.jpg"), hutTimetable } };
    map.notes = mapNotes();
    map.note = { QStringLiteral("Alpine Valley"), { QStringLiteral("A demo map with every feature of the program.") } };
    // Each group quotes only groups to its left: Routes quotes Seasons, while Points and Hazards
    // quote Routes and Seasons. A new group keeps this pattern if it comes after those it quotes.
    map.groups = { seasons(), routes(), points(), hazards() };
    // Has to match the group name set in routes().
    map.directEditGroup = QStringLiteral("Routes");
    // Clockwise from the north: north, east, south, west. The entries carry no label, so position
    // alone tells them apart.
    map.directions = { coordinateText(at(pl.northPass)), coordinateText(at(pl.eastExit)),
        coordinateText(at(pl.southGorge)), coordinateText(at(pl.westExit)) };
    map.globalLayers = globalLayers();
    return map;
}

} // namespace demo
