/*
 * Composes a map view's picture from a background and the layers above it, and gathers the map
 * areas that need repainting. Changes to a layer reach the stack's AddDirty, which clips them to
 * the map, adds them to FDirty and calls FOnDirty; TakeDirtyRegion empties what was gathered.
 * ComposeRect draws at map size, while ComposeScaled first works out which map pixels the view
 * shows and then composes just those or repeats them. A pending background is fetched by the first
 * Background() call, even from a const composition, and that marks the whole map dirty.
 */
#include "bitmaplayer.h"

#include "blend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

TBitmapLayer::TBitmapLayer(QSize Size)
    : FBitmap(Size.width(), Size.height())
{
    FBitmap.DrawMode = TDrawMode::dmBlend;
}

void TBitmapLayer::SetPosition(QPoint Position)
{
    if (Position == FPosition)
        return;
    FPosition = Position;
    ReportCoveredArea(FVisible);
}

void TBitmapLayer::SetVisible(bool Visible)
{
    if (Visible == FVisible)
        return;
    FVisible = Visible;
    // Always reported: when hiding, FVisible is already false, and passing it would leave the
    // layer's pixels on the screen.
    ReportCoveredArea(true);
}

void TBitmapLayer::SetMasterAlpha(int MasterAlpha)
{
    // Clamped before the comparison, so that 300 on a layer already at 255 counts as no change.
    MasterAlpha = std::clamp(MasterAlpha, 0, 255);
    if (MasterAlpha == FMasterAlpha)
        return;
    FMasterAlpha = MasterAlpha;
    ReportCoveredArea(FVisible);
}

void TBitmapLayer::Changed()
{
    ReportCoveredArea(FVisible);
}

void TBitmapLayer::Changed(const QRect &BitmapRect)
{
    // With the layer at (10, 20), a 4 x 4 change at (0, 0) dirties 4 x 4 map pixels at (10, 20).
    // FReportedArea is not updated, so a change of the bitmap's size must go through Changed()
    // without a rectangle.
    if (FVisible && FStack)
        FStack->AddDirty(BitmapRect.intersected(FBitmap.BoundsRect()).translated(FPosition));
}

void TBitmapLayer::SetStack(TBitmapLayerStack *Stack)
{
    // The order matters: the old stack hears of the area being left, then the remembered area is
    // dropped so that the new stack hears only of the area entered. With a null Stack the last
    // report merely remembers the area.
    ReportCoveredArea(FVisible);
    FStack = Stack;
    FReportedArea = QRect();
    ReportCoveredArea(FVisible);
}

void TBitmapLayer::ReportCoveredArea(bool Seen)
{
    // The setters have already stored the new state, so only FReportedArea still knows where the
    // layer was. A region keeps the two places apart: a 10 x 10 layer moved from (0, 0) to (100,
    // 0) dirties two squares, not the strip between them.
    const QRegion Covered = QRegion(FReportedArea) + Area();
    FReportedArea = Area();
    if (Seen && FStack)
        FStack->AddDirty(Covered);
}

void TBitmapLayerStack::SetBackground(const TBitmap32 &Picture)
{
    // Dropped so that a source set earlier cannot replace this picture later.
    FPendingBackground = nullptr;
    FBackground = Picture;
    // Must precede AddDirty, which clips to the bounds made from FSize.
    FSize = QSize(Picture.Width(), Picture.Height());
    AddDirty(MapBounds());
}

void TBitmapLayerStack::SetBackground(QSize Size, QRgb Color)
{
    FPendingBackground = nullptr;
    FBackground.SetSize(Size.width(), Size.height());
    FBackground.Clear(Color);
    FSize = QSize(FBackground.Width(), FBackground.Height());
    AddDirty(MapBounds());
}

void TBitmapLayerStack::SetBackground(QSize Size, TBitmapSource Source, std::function<bool()> Ready)
{
    FBackground = TBitmap32();
    FPendingBackground = std::move(Source);
    FBackgroundReady = std::move(Ready);
    // The map's size is known before its picture is, so layers can already be placed and report
    // dirty areas.
    FSize = QSize(std::max(Size.width(), 0), std::max(Size.height(), 0));
    AddDirty(MapBounds());
}

const TBitmap32 &TBitmapLayerStack::Background() const
{
    TakePendingBackground();
    return FBackground;
}

void TBitmapLayerStack::TakePendingBackground() const
{
    if (!FPendingBackground)
        return;
    // The source is cleared before it is called, so that a Background() call made meanwhile, or
    // later from FOnDirty, does not fetch again.
    FBackground = std::exchange(FPendingBackground, nullptr)();
    if (QSize(FBackground.Width(), FBackground.Height()) != FSize)
        FBackground.SetSize(FSize.width(), FSize.height());
    // Added directly because AddDirty is not const. FOnDirty then runs inside the call that needed
    // the background, possibly in the middle of a composition.
    FDirty += MapBounds();
    if (FOnDirty)
        FOnDirty();
}

TBitmapLayer *TBitmapLayerStack::Add(std::unique_ptr<TBitmapLayer> Layer)
{
    return Insert(Count(), std::move(Layer));
}

TBitmapLayer *TBitmapLayerStack::Insert(int Index, std::unique_ptr<TBitmapLayer> Layer)
{
    if (Index < 0 || Index > Count())
        throw std::out_of_range("layer index outside the stack");
    TBitmapLayer *Added = FLayers.insert(FLayers.begin() + Index, std::move(Layer))->get();
    // Joined after the insertion, so that a view composing from FOnDirty already sees the layer.
    Added->SetStack(this);
    return Added;
}

std::unique_ptr<TBitmapLayer> TBitmapLayerStack::Take(int Index)
{
    // at() throws for a bad index before anything has changed. The layer leaves the list before it
    // reports its area, so a picture composed from FOnDirty no longer shows it.
    std::unique_ptr<TBitmapLayer> Taken = std::move(FLayers.at(Index));
    FLayers.erase(FLayers.begin() + Index);
    Taken->SetStack(nullptr);
    return Taken;
}

void TBitmapLayerStack::Remove(int Index)
{
    Take(Index);
}

void TBitmapLayerStack::Clear()
{
    while (Count() > 0)
        Remove(Count() - 1);
}

int TBitmapLayerStack::IndexOf(const TBitmapLayer *Layer) const
{
    const auto Found
        = std::find_if(FLayers.begin(), FLayers.end(), [Layer](const auto &Own) { return Own.get() == Layer; });
    return Found == FLayers.end() ? -1 : int(Found - FLayers.begin());
}

namespace {

// Image for the screen: every alpha byte becomes 255, the colours stay.
// Alpha is meaningless here: the background is opaque, and the blend rule's
// colour channels do not depend on the destination's alpha.
QImage Opaque(QImage Image)
{
    for (int Y = 0; Y < Image.height(); ++Y) {
        QRgb *Row = reinterpret_cast<QRgb *>(Image.scanLine(Y));
        std::for_each(Row, Row + Image.width(), [](QRgb &Pixel) { Pixel |= 0xFF000000u; });
    }
    // Only relabels the pixels, which works in place as both formats have 32 bits.
    Image.reinterpretAsFormat(QImage::Format_RGB32);
    return Image;
}

// The map column (or row) that each of Count view pixels from First on shows
// at Scale: sampled at the view pixel's centre, kept inside 0 .. Limit - 1.
std::vector<int> SampleIndexes(int First, int Count, double Scale, int Limit)
{
    // At Scale 2, view pixels 0, 1, 2 show map pixels 0, 0, 1; at 0.5 they show 1, 3, 5. Limit
    // must be at least 1 for the clamp. With a positive Scale the indexes never descend, which
    // GatherRow and MagnifyComposed rely on.
    std::vector<int> Indexes(Count);
    for (int I = 0; I < Count; ++I)
        Indexes[I] = std::clamp(int(std::floor((First + I + 0.5) / Scale)), 0, Limit - 1);
    return Indexes;
}

// Layer's pixels at LayerColumns over To, as TBitmap32::Draw puts them:
// blended, or copied where the layer has a pixel when it is opaque.
void DrawSamples(QRgb *To, const QRgb *Pixels, const std::vector<int> &LayerColumns, const TBitmapLayer &Layer)
{
    const TBitmap32 &Bitmap = Layer.Bitmap();
    if (Layer.MasterAlpha() <= 0)
        return;
    if (Bitmap.DrawMode == TDrawMode::dmBlend)
        return BlendRow(To, Pixels, int(LayerColumns.size()), uint32_t(Layer.MasterAlpha()));
    // GatherRow gives 0 for columns outside the layer. Blending ignores those, but a plain copy
    // would wipe out what lies below, hence the range check.
    for (size_t I = 0; I < LayerColumns.size(); ++I)
        if (LayerColumns[I] >= 0 && LayerColumns[I] < Bitmap.Width())
            To[I] = Pixels[I];
}

} // namespace

QImage TBitmapLayerStack::ComposeRect(const QRect &MapRect) const
{
    const QRect Area = MapRect.intersected(MapBounds());
    if (Area.isEmpty())
        return QImage();
    TBitmap32 Canvas;
    Canvas.Assign(Background().Copy(Area));
    for (const auto &Layer : FLayers)
        if (Layer->Visible())
            Canvas.Draw(Layer->Position().x() - Area.left(), Layer->Position().y() - Area.top(), Layer->Bitmap(),
                Layer->MasterAlpha());
    QImage Pixels = Canvas.Image();
    Canvas = TBitmap32(); // the pixels are Pixels' alone, so that Opaque does not copy them
    QImage Composed = Opaque(std::move(Pixels));
    Composed.setOffset(Area.topLeft());
    return Composed;
}

QImage TBitmapLayerStack::ComposeScaled(const QRect &ViewRect, double Scale) const
{
    if (ViewRect.isEmpty() || MapBounds().isEmpty() || Scale <= 0)
        return QImage();
    const std::vector<int> Columns = SampleIndexes(ViewRect.left(), ViewRect.width(), Scale, FSize.width());
    const std::vector<int> Rows = SampleIndexes(ViewRect.top(), ViewRect.height(), Scale, FSize.height());
    QImage Scaled = Scale < 1 ? ComposeSampled(Columns, Rows) : MagnifyComposed(Columns, Rows);
    Scaled.setOffset(ViewRect.topLeft());
    return Scaled;
}

// Magnified, a view shows fewer map pixels than it has: they are composed
// once, then repeated; a view row that shows the map row of the one above
// is a copy of it.
QImage TBitmapLayerStack::MagnifyComposed(const std::vector<int> &Columns, const std::vector<int> &Rows) const
{
    // Both corners are included and, being clamped to the map, are not clipped by ComposeRect, so
    // subtracting the first column and row gives the right place in Part.
    const QImage Part = ComposeRect(QRect(QPoint(Columns.front(), Rows.front()), QPoint(Columns.back(), Rows.back())));
    QImage Scaled(int(Columns.size()), int(Rows.size()), QImage::Format_RGB32);
    const qsizetype RowBytes = qsizetype(Scaled.width()) * qsizetype(sizeof(QRgb));
    for (int Y = 0; Y < Scaled.height(); ++Y) {
        QRgb *To = reinterpret_cast<QRgb *>(Scaled.scanLine(Y));
        if (Y > 0 && Rows[Y] == Rows[Y - 1]) {
            std::memcpy(To, Scaled.constScanLine(Y - 1), RowBytes);
            continue;
        }
        const QRgb *From = reinterpret_cast<const QRgb *>(Part.constScanLine(Rows[Y] - Rows.front()));
        for (int X = 0; X < Scaled.width(); ++X)
            To[X] = From[Columns[X] - Columns.front()];
    }
    return Scaled;
}

// Reduced, a view shows only some of the map's pixels: only those are
// composed, each from the background and the visible layers' pixels at its
// place, by the same rule as ComposeRect.
QImage TBitmapLayerStack::ComposeSampled(const std::vector<int> &Columns, const std::vector<int> &Rows) const
{
    const int Count = int(Columns.size());
    QImage Scaled(Count, int(Rows.size()), QImage::Format_ARGB32);
    std::vector<int> LayerColumns(Columns.size());
    std::vector<QRgb> Pixels(Columns.size());
    for (int Y = 0; Y < Scaled.height(); ++Y) {
        QRgb *To = reinterpret_cast<QRgb *>(Scaled.scanLine(Y));
        Background().GatherRow(Rows[Y], Columns.data(), Count, To);
        for (const auto &Layer : FLayers) {
            const int Row = Rows[Y] - Layer->Position().y();
            if (!Layer->Visible() || Row < 0 || Row >= Layer->Bitmap().Height())
                continue;
            // Map columns become the layer's own: with the layer at x = 100, columns 98 and 102
            // turn into -2 and 2. The order stays ascending, as GatherRow requires.
            std::transform(Columns.begin(), Columns.end(), LayerColumns.begin(),
                [&Layer](int Column) { return Column - Layer->Position().x(); });
            Layer->Bitmap().GatherRow(Row, LayerColumns.data(), Count, Pixels.data());
            DrawSamples(To, Pixels.data(), LayerColumns, *Layer);
        }
    }
    return Opaque(std::move(Scaled));
}

void TBitmapLayerStack::AddDirty(const QRegion &MapRegion)
{
    const QRegion OnMap = MapRegion.intersected(MapBounds());
    if (OnMap.isEmpty())
        return;
    // Added before the callback, so that a view calling TakeDirtyRegion from it gets this area
    // too.
    FDirty += OnMap;
    if (FOnDirty)
        FOnDirty();
}

QRegion TBitmapLayerStack::TakeDirtyRegion()
{
    return std::exchange(FDirty, QRegion());
}
