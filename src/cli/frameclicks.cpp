/*
 * Performs the clicks of a layer-group frame directly on the model. Each click first changes the
 * group, reloading the spot pictures of a main layer it selects, and then hands the change to the
 * group management, which so sees the group's new state.
 */
#include "frameclicks.h"

#include <algorithm>

namespace {

// The selected main layer when the radio list shows it, and so has it checked.
TGSMainlayer *CheckedMainlayer(TLayerGroupBase &Group)
{
    // A selection that the list does not offer, or none at all, gives nullptr, so callers treat
    // both as nothing checked.
    TGSMainlayer *Selected = Group.SelectedMainlayer();
    const std::vector<TGSMainlayer *> Offered = OfferedMainlayers(Group);
    return std::find(Offered.begin(), Offered.end(), Selected) != Offered.end() ? Selected : nullptr;
}

void SelectAndLoadSpots(TLayerGroupBase &Group, TGSMainlayer &Mainlayer)
{
    Group.SetSelectedMainlayer(&Mainlayer);
    Mainlayer.LoadSpotPictures();
}

void PropagateFrameChange(TLayerGroupMgmt &Mgmt, TLayerGroup &Group)
{
    if (Group.FreeMode())
        Mgmt.ActualizeActualCondition();
    else
        Mgmt.OnMainlayerSelectionChange(&Group);
}

} // namespace

TGSMainlayer *OfferedMainlayer(TLayerGroupBase &Group, const QString &Dir)
{
    for (TGSMainlayer *Mainlayer : OfferedMainlayers(Group))
        if (Mainlayer->LayerDirName() == Dir)
            return Mainlayer;
    return nullptr;
}

void ClickMainlayer(TLayerGroupMgmt &Mgmt, TLayerGroup &Group, TGSMainlayer &Mainlayer)
{
    SelectAndLoadSpots(Group, Mainlayer);
    PropagateFrameChange(Mgmt, Group);
}

void ClickFirstMainlayer(TLayerGroupMgmt &Mgmt, TLayerGroup &Group)
{
    const std::vector<TGSMainlayer *> Offered = OfferedMainlayers(Group);
    if (!Offered.empty())
        ClickMainlayer(Mgmt, Group, *Offered.front());
}

void ClickFreeModeOn(TLayerGroupMgmt &Mgmt, TLayerGroup &Group)
{
    // Read before the mode switch, so that the item checked under the old mode is the one selected
    // again.
    TGSMainlayer *Checked = CheckedMainlayer(Group);
    Group.SetFreeMode(true);
    if (Checked)
        SelectAndLoadSpots(Group, *Checked);
    PropagateFrameChange(Mgmt, Group);
}
