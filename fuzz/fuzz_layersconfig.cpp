// The "config.xml" of a map's "layers" folder: the list of layer groups
// with their flags, the directly edited group and the compass click
// positions, loaded as a map is, with two groups on disk whose main layers
// refer to each other in their conditions. Storing a click position must
// keep everything else the file says.

#include "common/fuzzsupport.h"

#include "model/layergroupmgmt.h"

#include <QFileInfo>

namespace {

const TRect MapSize { 0, 0, 64, 48 };

// Two groups, "alpha" and "beta", whose main layers depend on each other.
QString LaidOutLayers()
{
    const QString Layers = QFileInfo(ScratchPath(QStringLiteral("layers/config.xml"))).path();
    const auto Mainlayer = [&](const QString &Path, const QByteArray &Xml) {
        PutFile(ScratchPath(QStringLiteral("layers/") + Path + QStringLiteral("/config.xml")), Xml);
    };
    Mainlayer(QStringLiteral("alpha"), "<gslayer><caption>Alpha</caption></gslayer>");
    Mainlayer(QStringLiteral("alpha/one"), "<gslayer><caption>One</caption><conditions/></gslayer>");
    Mainlayer(QStringLiteral("alpha/two"), "<gslayer><caption>Two</caption></gslayer>");
    Mainlayer(QStringLiteral("beta"), "<gslayer><caption>Beta</caption></gslayer>");
    Mainlayer(QStringLiteral("beta/three"),
        "<gslayer><caption>Three</caption><conditions><c>one@alpha</c><c>two@alpha+x@y</c></conditions></gslayer>");
    Mainlayer(QStringLiteral("beta/four"),
        "<gslayer><caption>Four</caption><conditions><c>two@alpha</c></conditions></gslayer>");
    return Layers;
}

// What the management shows of the map: groups in chain and drawing order
// with their flags and selections, and the click positions.
QString Summary(TLayerGroupMgmt &Map, bool WithFirstDirection)
{
    QString Text;
    for (int I = 0; I < Map.LayerGroupCount(); ++I) {
        TLayerGroup *Group = Map.GetLayerGroup(I);
        Text += QStringLiteral("%1 %2 %3%4%5%6 %7 %8;")
                    .arg(Group->LayerGroupDirName, Group->Caption)
                    .arg(Group->FreeMode())
                    .arg(Group->SelectAllDraw())
                    .arg(Group->VisibleDef())
                    .arg(Group->PNGDirectEdit)
                    .arg(Group->GrpWidth())
                    .arg(Group->DrawOrderNumber());
        for (TGSMainlayer *Offered : OfferedMainlayers(*Group))
            Text += Offered->DirName() + QLatin1Char(',');
    }
    for (int I = 0; I < Map.LayerGroupVisualSortedCount(); ++I)
        Text += Map.GetLayerGroupVisualSorted(I)->LayerGroupDirName + QLatin1Char('|');
    for (int Idx = WithFirstDirection ? 1 : 2; Idx <= 4; ++Idx)
        Text += Map.GetDirection_ClickCoordXY(Idx) + QLatin1Char('|');
    return Text + Map.FActualLayerCondition.ConditionStringFull();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    static const QString Layers = LaidOutLayers();
    PutFile(Layers + QStringLiteral("/config.xml"), FuzzBytes(Data, Size));
    QString Before;
    {
        TLayerGroupMgmt Map(Layers, MapSize, {});
        Map.ActualizeActualCondition();
        Before = Summary(Map, false);
        if (!Map.SetDirectionCoordXY(1, QStringLiteral("12-34")).Ok())
            return 0;
    }
    TLayerGroupMgmt Again(Layers, MapSize, {});
    Again.ActualizeActualCondition();
    FuzzCheckSame(
        Again.GetDirection_ClickCoordXY(1), QStringLiteral("12-34"), "a stored click position reads back changed");
    FuzzCheckSame(Summary(Again, false), Before, "storing a click position changed the map");
    return 0;
}
