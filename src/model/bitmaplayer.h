#pragma once

#include "bitmap32.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TBitmapLayerStack;

// One transparent picture of a view's layer stack: a bitmap the program draws
// into, placed with its top-left corner at Position() in map pixels, shown
// when Visible() and mixed over what lies below by the blend rule with its
// pixels' alpha times MasterAlpha() / 255 (a bitmap whose DrawMode is dmOpaque
// is copied instead, whatever its master opacity).
//
// Every change that can alter the stack's picture is reported to the stack
// the layer belongs to as a dirty area in map pixels. Drawing into Bitmap()
// is not noticed by itself: the drawer calls Changed() afterwards.
class TBitmapLayer
{
public:
    // A bitmap of Size, fully transparent, drawn with the blend rule.
    explicit TBitmapLayer(QSize Size = QSize());

    TBitmapLayer(const TBitmapLayer &) = delete;
    TBitmapLayer &operator=(const TBitmapLayer &) = delete;

    const TBitmap32 &Bitmap() const { return FBitmap; }
    TBitmap32 &Bitmap() { return FBitmap; }

    QPoint Position() const { return FPosition; }
    // Reports the area left and the area entered.
    void SetPosition(QPoint Position);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Visible);
    // 0 (nothing shows) to 255 (the pixels' own alpha); values outside are clamped.
    int MasterAlpha() const { return FMasterAlpha; }
    void SetMasterAlpha(int MasterAlpha);

    // The map pixels the bitmap covers: Position() and the bitmap's size.
    QRect Area() const { return QRect(FPosition, QSize(FBitmap.Width(), FBitmap.Height())); }

    // The whole bitmap changed, possibly its size: reports the area it
    // covered before and the area it covers now.
    void Changed();
    // BitmapRect (in the bitmap's own pixels) changed.
    void Changed(const QRect &BitmapRect);

    // The stack the layer belongs to, or none.
    TBitmapLayerStack *Stack() const { return FStack; }

private:
    friend class TBitmapLayerStack;

    // Joins (or, with none, leaves) a stack and reports the area it covers.
    void SetStack(TBitmapLayerStack *Stack);
    // Reports the area covered at the last report and the one covered now,
    // when Seen; remembers the one covered now in any case.
    void ReportCoveredArea(bool Seen);

    TBitmap32 FBitmap;
    QPoint FPosition;
    bool FVisible = true;
    int FMasterAlpha = 255;
    QRect FReportedArea;
    TBitmapLayerStack *FStack = nullptr;
};

// The pictures of a map view, lowest first: an opaque background, which sets
// the map's pixel grid (0, 0) to (width, height), and the layers above it in
// the order of the list. The stack owns its layers. Pointers to them kept
// elsewhere (TVisualLayers, a view's fields) do not own them and are not
// told when a layer goes: whoever removes a layer (Remove, Take, Clear, or
// destroying the stack) clears the pointers to it. The map view clears its
// groups' TVisualLayers whenever it removes all layers to build a map anew.
//
// The stack gathers the map areas whose picture changed since the last
// TakeDirtyRegion, so that a view repaints only those.
class TBitmapLayerStack
{
public:
    TBitmapLayerStack() = default;

    TBitmapLayerStack(const TBitmapLayerStack &) = delete;
    TBitmapLayerStack &operator=(const TBitmapLayerStack &) = delete;

    // The map's background picture; its alpha is ignored, it counts as opaque.
    void SetBackground(const TBitmap32 &Picture);
    // A background of one colour where the map has no picture.
    void SetBackground(QSize Size, QRgb Color);
    // A background of Size that Source hands over when it is first needed,
    // to compose the map or by Background(): the layers can be made and
    // drawn while it is decoded. Source must not throw; a picture of
    // another size (an empty one, when it could not be read) leaves the
    // background transparent, which shows black. Ready, when given, tells
    // whether Source would hand it over without waiting; until then
    // BackgroundWaiting() is true, and a view may paint something else.
    // Taking it marks the whole map changed.
    void SetBackground(QSize Size, TBitmapSource Source, std::function<bool()> Ready = {});
    bool BackgroundWaiting() const { return FPendingBackground && FBackgroundReady && !FBackgroundReady(); }
    const TBitmap32 &Background() const;
    // (0, 0) to the background's width and height; empty without a background.
    QRect MapBounds() const { return QRect(QPoint(0, 0), FSize); }

    // Adds Layer (not null) above all others and returns it.
    TBitmapLayer *Add(std::unique_ptr<TBitmapLayer> Layer);
    // Adds Layer at Index (0 lowest, Count() topmost) and returns it; throws
    // std::out_of_range for another index.
    TBitmapLayer *Insert(int Index, std::unique_ptr<TBitmapLayer> Layer);
    // Removes the layer at Index from the stack and hands it over.
    std::unique_ptr<TBitmapLayer> Take(int Index);
    // Removes and frees the layer at Index.
    void Remove(int Index);
    // Removes and frees every layer.
    void Clear();
    // The index of Layer, or -1 when it is not in this stack.
    int IndexOf(const TBitmapLayer *Layer) const;
    int Count() const { return int(FLayers.size()); }
    // Throws std::out_of_range for an index outside 0 .. Count() - 1.
    TBitmapLayer *Layer(int Index) const { return FLayers.at(Index).get(); }

    // The picture of MapRect clipped to the map: the background, then every
    // visible layer, lowest first. The result is QImage::Format_RGB32 (every
    // alpha byte 255) and its offset() is the clipped rectangle's top-left
    // corner; it is null when nothing of MapRect lies on the map.
    QImage ComposeRect(const QRect &MapRect) const;
    // The map magnified by Scale (view pixels per map pixel), nearest-
    // neighbour: view pixel (x, y) shows map pixel (floor((x + 0.5) / Scale),
    // floor((y + 0.5) / Scale)), taken from the nearest map edge when that
    // lies outside. The result covers ViewRect, with ViewRect's top-left as
    // its offset(); null for an empty map or rectangle.
    QImage ComposeScaled(const QRect &ViewRect, double Scale) const;

    // Marks MapRegion as changed; what lies outside the map is dropped.
    // Then tells the stack's owner, when it asked to be told.
    void AddDirty(const QRegion &MapRegion);
    // Called after every AddDirty that marked something on the map, so that
    // a view repaints a change made by code that does not know the view
    // (a frame's visibility button, for one).
    using TOnDirty = std::function<void()>;
    void SetOnDirty(TOnDirty OnDirty) { FOnDirty = std::move(OnDirty); }
    // The areas changed since the last call, in map pixels; starts empty.
    QRegion TakeDirtyRegion();

private:
    void TakePendingBackground() const;
    QImage MagnifyComposed(const std::vector<int> &Columns, const std::vector<int> &Rows) const;
    QImage ComposeSampled(const std::vector<int> &Columns, const std::vector<int> &Rows) const;

    std::vector<std::unique_ptr<TBitmapLayer>> FLayers;
    QSize FSize;
    // Taken from the pending source when first needed, which a const use may be.
    mutable TBitmap32 FBackground;
    mutable TBitmapSource FPendingBackground;
    std::function<bool()> FBackgroundReady;
    mutable QRegion FDirty; // grows when a const use takes the pending background
    TOnDirty FOnDirty;
};
