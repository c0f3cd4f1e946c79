#include "frame_choosepgposition.h"
#include "frame_mainimage32.h"
#include "image32.h"

#include "model/bitmapio.h"
#include "model/dialogseam.h"
#include "model/kivoerror.h"
#include "model/layergroup.h"
#include "model/layergroupmgmt.h"
#include "model/map.h"
#include "model/mapdocument.h"
#include "model/picturememory.h"
#include "model/picturereader.h"
#include "panel/frame_gslayer.h"

#include <QFileInfo>
#include <QLayout>
#include <QTimer>
#include <QToolButton>

// Choosing a position ends with the map it was started on.
void TFrame_MainImage32::Build(TMapDocument &Document)
{
    Frame_ChoosePGPosition->StopChoosing();
    try {
        BuildLayers(Document);
    } catch (...) {
        Unbuild();
        throw;
    }
}

void TFrame_MainImage32::Unbuild()
{
    Frame_ChoosePGPosition->StopChoosing();
    ReleaseSplitView();
    FreeLayerControl();
    delete FMapFrame_GSLayer;
    FMapFrame_GSLayer = nullptr;
    if (FMgmt) {
        for (int I = 0; I < FMgmt->LayerGroupVisualSortedCount(); ++I)
            FMgmt->GetLayerGroupVisualSorted(I)->LayerGroupVisualPresentation.VisualLayers = TVisualLayers();
        FMgmt->VisualLayers = TVisualLayers();
    }
    if (FDocument)
        FDocument->SetGlobalGroup(nullptr);
    FDocument = nullptr;
    FMgmt = nullptr;
    FGlobalMapLayerGroup.reset();
    FLayerCache.Clear();
    FCoordLayer = nullptr;
    FDescribeLayerIndex = -1;
    FImage32_Main->Layers().Clear();
    FImage32_Main->setUpdatesEnabled(true);
    FImage32_Main->Invalidate();
}

void TFrame_MainImage32::BuildLayers(TMapDocument &Document)
{
    FreeLayerControl();
    delete FMapFrame_GSLayer;
    FMapFrame_GSLayer = nullptr;
    FLayerCache.Clear();
    FDocument = &Document;
    FMgmt = &Document.Mgmt();
    FGlobalMapLayerGroup = CreateGlobalMapLayerGroup(Document.Map());
    Document.SetGlobalGroup(FGlobalMapLayerGroup.get());
    RefuseMapBeyondMemory(Document);
    FDescribeLayerIndex = -1;
    FImage32_Main->setUpdatesEnabled(false);
    FImage32_Main->Layers().Clear();
    LoadBackground();
    ZoomTo(1.0f);
    const QRect Bounds = FImage32_Main->Layers().MapBounds();
    FOrgImageSize = QPoint(Bounds.width(), Bounds.height());
    SizeMapControl();
    CreateLayers();
    FImage32_Main->setUpdatesEnabled(true);
    FImage32_Main->Invalidate();
    ReleaseSplitView();
    CreateGlobalFrame();
    LoadCompassIcons();
    FCentred = false;
    CentreOnce();
}

// The background is held whole; the layers over it keep only the tiles
// they draw on, which for overlays of trails, symbols and labels is a small
// part of the map. A map whose background leaves no room for as much again
// (the layers' tiles and a decoded copy while it is read) is refused before
// anything is made.
void TFrame_MainImage32::RefuseMapBeyondMemory(const TMapDocument &Document) const
{
    const TRect Size = Document.Map().BGRect();
    const QString Problem
        = MapLayersMemoryProblem(Document.Map().MapName(), QSize(Size.Width(), Size.Height()), MapPictures);
    if (!Problem.isEmpty())
        throw EKivoError(Problem);
}

// The background is decoded on a worker thread while the layers are made
// and, when groups are selected, drawn; the map control paints a notice
// meanwhile and the map as soon as the background is read, and a draw
// waits for it at its end. Its header is read here: a file that is no
// longer a picture fails the map's loading. One that cannot be decoded
// further on shows black, and its error is told once the event at hand is
// done. A missing background keeps the previous map's picture.
void TFrame_MainImage32::LoadBackground()
{
    const QString File = FMgmt->BackgroundImageFileNamePath();
    if (!QFileInfo(File).isFile())
        return;
    const TPictureSize Header = PictureSize(File, TPictureKind::MapPicture);
    if (!Header.Ok())
        throw EKivoError(Header.Error);
    const TBitmapReading Reading = ReadJPEGOnWorker(File);
    const TBitmapSource Take = [this, Take = Reading.Take] {
        try {
            return Take();
        } catch (const EKivoError &Error) {
            QTimer::singleShot(0, this, [Message = Error.Message()] { Dialogs().ShowError(Message); });
            return TBitmap32();
        }
    };
    const QFuture<void> Read = Reading.Read;
    FImage32_Main->Layers().SetBackground(Header.Size, Take, [Read] { return Read.isFinished(); });
    FBackgroundRead.setFuture(Read);
}

// In the document's stacking order: each group's base layer with its
// quick-watch overlay, the global group's among them; then the cross-hair
// layer and the describe layer.
void TFrame_MainImage32::CreateLayers()
{
    for (TLayerGroupBase *Group : FDocument->GroupsInStackOrder()) {
        TVisualLayers &Visual = Group->LayerGroupVisualPresentation.VisualLayers;
        Visual.LayerBase = AddLayer();
        Visual.LayerBase_ChangeTimeStamp_Drawed.clear();
        Visual.LayerOverlayBlend = Group->SelectAllDraw() ? AddLayer(false) : nullptr;
    }
    FCoordLayer = AddLayer();
    FMgmt->VisualLayers.LayerBase = AddLayer();
    FDescribeLayerIndex = FImage32_Main->Layers().Count() - 1;
}

// A transparent layer of the background's size above all others.
TBitmapLayer *TFrame_MainImage32::AddLayer(bool Visible)
{
    auto Layer = std::make_unique<TBitmapLayer>(QSize(FOrgImageSize.x(), FOrgImageSize.y()));
    Layer->SetVisible(Visible);
    return FImage32_Main->Layers().Add(std::move(Layer));
}

// Selecting the first main layer reports a change, which redraws the view.
void TFrame_MainImage32::CreateGlobalFrame()
{
    FMapFrame_GSLayer = new TFrame_GSLayer(TabSheet_Global, FGlobalMapLayerGroup.get(), false);
    TabSheet_Global->layout()->addWidget(FMapFrame_GSLayer);
    FMapFrame_GSLayer->SetSelectMLUp();
    FMapFrame_GSLayer->LoadImgsAndPicsToSelectedMainlayer(true, true, true, true);
    if (auto *FreeMode = FMapFrame_GSLayer->findChild<QToolButton *>(QStringLiteral("SpeedButton_FreeMode")))
        FreeMode->hide();
}
