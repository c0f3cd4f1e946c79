/*
 * Loads a folder's sub-folders as main layers, owns them and answers which are offered, selected
 * and drawn. The constructor reads the caption and then calls Reload, which replaces all main
 * layers; pointers to the old ones are dead afterwards. MainlayersCount sorts the list that
 * GetMainlayers indexes, so it has to be called before a loop over the indices.
 */
#include "layergroup.h"

#include "fileutils.h"
#include "kivoerror.h"
#include "layerconfig.h"

#include <QDomElement>

#include <algorithm>

TLayerGroupBase::TLayerGroupBase(const QString &LayerGroupPath, const TRect &DefaultLayerSize, bool isLinked)
    : LayerGroupDirName(LastPathComponent(LayerGroupPath))
    , Linked(isLinked)
    , FLayerGroupDir(LayerGroupPath)
    , FDefLayerSize(DefaultLayerSize)
{
    ReadGroupCaption();
    Reload();
}

TLayerGroupBase::~TLayerGroupBase() = default;

void TLayerGroupBase::ReadGroupCaption()
{
    // Without a config file Root gives a null element, whose caption is an empty text. A file that
    // cannot be read or parsed is reported, and the group still loads with its Caption unchanged.
    TLayerConfig Config(FindEntryIgnoringCase(FLayerGroupDir, QStringLiteral("config.xml")));
    try {
        Caption = Config.Root().firstChildElement(QStringLiteral("caption")).text();
    } catch (const EKivoError &Error) {
        ShowExceptionMessage(Error.Message());
    }
}

// The map view's record of what it drew points into the freed main layers;
// cleared, the view neither hit-tests them nor takes its layer for drawn.
void TLayerGroupBase::Reload()
{
    // The selection and the drawn records are raw pointers into FGSMainlayers, so they are cleared
    // before the main layers are freed.
    FSelectedMainlayer = nullptr;
    TVisualLayers &Drawn = LayerGroupVisualPresentation.VisualLayers;
    Drawn.LayerBase_DrawedMainLayer = nullptr;
    Drawn.LayerBase_ChangeTimeStamp_Drawed.clear();
    Drawn.LayerOverlayBlend_DrawedMainLayer = nullptr;
    FGSMainlayers.clear();
    QStringList Folders;
    ListSubFolders(FLayerGroupDir, Folders);
    for (const QString &Folder : Folders) {
        auto Mainlayer = std::make_unique<TGSMainlayer>(Folder, FDefLayerSize);
        Mainlayer->SetVisible(true);
        // The condition part carries both folder names, since a main layer holds no pointer to its
        // group here.
        Mainlayer->FConditionPart.LayerDirName = Mainlayer->DirName();
        Mainlayer->FConditionPart.LayerGroupDirName = LayerGroupDirName;
        FGSMainlayers.push_back(std::move(Mainlayer));
    }
}

int TLayerGroupBase::MainlayersCount()
{
    std::stable_sort(FGSMainlayers.begin(), FGSMainlayers.end(),
        [](const auto &A, const auto &B) { return A->Caption().compare(B->Caption()) < 0; });
    return int(FGSMainlayers.size());
}

void TLayerGroupBase::SetDrawOrderNumber(int Number)
{
    FDrawOrderNumber = Number;
    for (const auto &Mainlayer : FGSMainlayers)
        for (int I = 0; I < Mainlayer->LayerImgCount(); ++I)
            Mainlayer->GetLayerImg(I)->DrawOrderNumber = Number;
}

std::vector<TGSMainlayer *> OfferedMainlayers(TLayerGroupBase &Group)
{
    std::vector<TGSMainlayer *> Offered;
    // Sorts the group's list as a side effect, so the count is taken once, before the indices are
    // used.
    const int Count = Group.MainlayersCount();
    for (int I = 0; I < Count; ++I)
        if (Group.FreeMode() || Group.GetMainlayers(I)->Visible())
            Offered.push_back(Group.GetMainlayers(I));
    // Caption and folder name are joined without a separator, so the order can differ from
    // MainlayersCount's: caption "A" in folder "Z" gives "AZ" and comes after caption "AB" in
    // folder "C", which gives "ABC".
    const auto Key = [](const TGSMainlayer *Mainlayer) { return Mainlayer->Caption() + Mainlayer->LayerDirName(); };
    std::stable_sort(Offered.begin(), Offered.end(),
        [&Key](const TGSMainlayer *A, const TGSMainlayer *B) { return Key(A).compare(Key(B)) < 0; });
    return Offered;
}

bool BaseLayerShowsSelection(const TLayerGroupBase &Group)
{
    const TGSMainlayer *Selected = Group.SelectedMainlayer();
    const TVisualLayers &Layers = Group.LayerGroupVisualPresentation.VisualLayers;
    // The same pointer is not enough: a main layer changed since the drawing has another stamp,
    // and its picture is then out of date.
    return Selected && Layers.LayerBase_DrawedMainLayer == Selected
        && Layers.LayerBase_ChangeTimeStamp_Drawed == Selected->ChangeTimeStamp();
}
