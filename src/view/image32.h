#pragma once

#include "model/bitmaplayer.h"

#include <QWidget>

// The map control of the map view: shows a layer stack magnified by Scale()
// with nearest-neighbour sampling. It paints only what Qt asks for (inside a
// scroll area, the visible part) and, after a change of the stack, only the
// areas the stack reports as dirty, as soon as it reports them. Owns its
// stack.
class TImage32 : public QWidget
{
    Q_OBJECT

public:
    explicit TImage32(QWidget *AOwner);

    TBitmapLayerStack &Layers() { return FLayers; }
    const TBitmapLayerStack &Layers() const { return FLayers; }

    // View pixels per map pixel.
    double Scale() const { return FScale; }
    // Repaints the whole control at the new magnification.
    void SetScale(double Scale);

    // Schedules a repaint of the areas changed since the last call.
    void RepaintDirty();
    // Forgets the dirty areas and schedules a repaint of the whole control.
    void Invalidate();

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    // The view pixels that show something of MapRect.
    QRect ViewRectOf(const QRect &MapRect) const;

    TBitmapLayerStack FLayers;
    double FScale = 1.0;
};
