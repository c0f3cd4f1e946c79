#include "frameclicks.h"

#include <algorithm>

namespace {

QString RadioListKey(const TGSMainlayer *Mainlayer)
{
    return Mainlayer->Caption() + Mainlayer->LayerDirName();
}

// The selected main layer when the radio list shows it, and so has it checked.
TGSMainlayer *CheckedMainlayer(TLayerGroupBase &Group)
{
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

std::vector<TGSMainlayer *> OfferedMainlayers(TLayerGroupBase &Group)
{
    std::vector<TGSMainlayer *> Offered;
    const int Count = Group.MainlayersCount();
    for (int I = 0; I < Count; ++I)
        if (Group.FreeMode() || Group.GetMainlayers(I)->Visible())
            Offered.push_back(Group.GetMainlayers(I));
    std::stable_sort(Offered.begin(), Offered.end(), [](const TGSMainlayer *A, const TGSMainlayer *B) {
        return RadioListKey(A).compare(RadioListKey(B)) < 0;
    });
    return Offered;
}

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
    TGSMainlayer *Checked = CheckedMainlayer(Group);
    Group.SetFreeMode(true);
    if (Checked)
        SelectAndLoadSpots(Group, *Checked);
    PropagateFrameChange(Mgmt, Group);
}
