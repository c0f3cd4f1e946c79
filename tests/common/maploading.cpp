/*
 * Loads a map in steps that build on each other: ReadMap must come first, since the panel and the
 * view are made from Document, and CreatePanel before BuildView if the panel is to show hidden
 * groups.
 */
#include "maploading.h"

#include "model/layergroup.h"
#include "model/layergroupmgmt.h"
#include "model/mapdocument.h"
#include "panel/frame_gslayers.h"
#include "view/frame_mainimage32.h"

TMapLoading::TMapLoading() = default;

TMapLoading::~TMapLoading()
{
    FOwnedView.reset();
    Panel.reset();
    Document.reset();
}

void TMapLoading::ReadMap(const QString &MapFolderPath)
{
    Document = std::make_unique<TMapDocument>(TMap(MapFolderPath));
}

void TMapLoading::CreatePanel(std::function<void()> OnChange)
{
    Panel = std::make_unique<TFrame_GSLayers>(nullptr, Document->Mgmt(), std::move(OnChange));
}

void TMapLoading::BuildView(TFrame_MainImage32 *AView)
{
    if (!AView) {
        FOwnedView = std::make_unique<TFrame_MainImage32>(nullptr);
        AView = FOwnedView.get();
    }
    View = AView;
    View->Build(*Document);
    if (Panel)
        Panel->SetVisibleIndication();
}

void TMapLoading::LoadAsMainWindow(TFrame_MainImage32 *AView)
{
    // The lambda looks up View only when it runs, so the panel can be created first; no change may
    // be reported before BuildView sets View.
    CreatePanel([this] { View->Draw(); });
    BuildView(AView);
}

const TMap &TMapLoading::Map() const
{
    return Document->Map();
}

TLayerGroupMgmt &TMapLoading::Mgmt() const
{
    return Document->Mgmt();
}

TLayerGroup *TMapLoading::Group(const QString &Dir) const
{
    // The global group is held by the view, not by Mgmt, so it needs its own lookup.
    if (Dir == GlobalGroupDirName())
        return View ? View->GlobalMapLayerGroup() : nullptr;
    for (int I = 0; I < Mgmt().LayerGroupCount(); ++I)
        if (Mgmt().GetLayerGroup(I)->LayerGroupDirName == Dir)
            return Mgmt().GetLayerGroup(I);
    return nullptr;
}
