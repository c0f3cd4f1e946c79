/*
 * Puts a map on disk and takes it through loading for the panel tests. The constructor writes the
 * background, the test adds groups and main layers, and Load reads the result and creates a panel
 * whose hook counts its calls. WriteChain supplies a ready map of three dependent groups.
 */
#include "panelmap.h"

#include "model/layergroup.h"
#include "model/layergroupmgmt.h"
#include "panel/frame_gslayer.h"
#include "panel/frame_gslayers.h"

TPanelMap::TPanelMap()
    : Fixture(Sandbox)
{
    Sandbox.WriteJpeg(QStringLiteral("Map/background.jpg"), 200, 150, Qt::gray);
}

void TPanelMap::Load(bool Refresh)
{
    Loading.ReadMap(Fixture.MapPath());
    Mgmt = &Loading.Mgmt();
    Loading.CreatePanel([this] { ++HookCalls; });
    if (Refresh)
        Panel->PropagateFrameChange(nullptr, true);
    // Drops the calls made during loading, so that a test counts only those of its own actions.
    HookCalls = 0;
}

TFrame_GSLayer &TPanelMap::Frame(int Index) const
{
    return *Panel->Frame(Index);
}

TGSMainlayer *TPanelMap::Mainlayer(const QString &Caption) const
{
    TLayerGroup *Group = Mgmt->GetLayerGroup(0);
    // Captions may repeat within a group; the first match is returned.
    for (int I = 0; I < Group->MainlayersCount(); ++I)
        if (Group->GetMainlayers(I)->Caption() == Caption)
            return Group->GetMainlayers(I);
    return nullptr;
}

void WriteChain(const TMapFixture &Fixture)
{
    Fixture.WriteLayerGroupList({ "<g>Seasons</g>", "<g>Routes</g>", "<g>Points</g>" });
    Fixture.AddGroup("Seasons", "Season");
    Fixture.AddGroup("Routes", "Route");
    Fixture.AddGroup("Points", "Point");
    Fixture.AddMainlayer("Seasons", "Summer", "Summer");
    Fixture.AddMainlayer("Seasons", "Winter", "Winter");
    Fixture.AddMainlayer("Routes", "Hike", "Hike", { "Summer@Seasons" });
    Fixture.AddMainlayer("Routes", "Ski", "Ski", { "Winter@Seasons" });
    // With Summer selected, Routes lists Hike and Walk; "none" keeps Walk listed for Winter too.
    Fixture.AddMainlayer("Routes", "Walk", "Walk", { "none" });
    Fixture.AddMainlayer("Points", "Huts", "Huts", { "Hike@Routes" });
    Fixture.AddMainlayer("Points", "Lifts", "Lifts", { "Ski@Routes" });
    Fixture.AddMainlayer("Points", "Benches", "Benches", { "Walk@Routes" });
}
