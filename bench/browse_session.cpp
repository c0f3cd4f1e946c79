#include "browse_session.h"

#include "render_map.h"

#include "model/layergroupmgmt.h"
#include "model/map.h"
#include "panel/frame_gslayer.h"
#include "panel/frame_gslayers.h"
#include "view/frame_mainimage32.h"

#include <QRadioButton>

TBrowseSession::TBrowseSession(TFrame_MainImage32 &View)
    : FMap(std::make_unique<TMap>(RenderMap::MapFolder()))
{
    FMgmt = std::make_unique<TLayerGroupMgmt>(
        FMap->MapFolderPath() + QStringLiteral("/layers"), FMap->BGRect(), FMap->BackgroundImageFileNamePath());
    FPanel = std::make_unique<TFrame_GSLayers>(nullptr, *FMgmt, [&View] { View.Draw(); });
    View.Build(*FMap, *FMgmt);
    FPanel->SetVisibleIndication();
    FirstGroupItem(0).click();
}

TBrowseSession::~TBrowseSession()
{
    FPanel.reset();
    FMgmt.reset();
}

QRadioButton &TBrowseSession::FirstGroupItem(int Index) const
{
    const QString Caption = Index == 0 ? QStringLiteral("Layer 0") : QStringLiteral("Layer 0 second");
    for (QRadioButton *Item : FPanel->Frame(0)->findChildren<QRadioButton *>())
        if (Item->text() == Caption)
            return *Item;
    qFatal("no main layer %s in the first group", qPrintable(Caption));
}
