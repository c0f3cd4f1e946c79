#include "image32.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

TImage32::TImage32(QWidget *AOwner)
    : QWidget(AOwner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A change of the stack is shown at once, also when it comes from code
    // that does not know this control; while repainting is suspended, the
    // changes wait for the RepaintDirty that ends the suspension.
    FLayers.SetOnDirty([this] {
        if (updatesEnabled())
            RepaintDirty();
    });
}

void TImage32::SetScale(double Scale)
{
    FScale = Scale;
    update();
}

void TImage32::RepaintDirty()
{
    QRegion ViewRegion;
    for (const QRect &MapRect : FLayers.TakeDirtyRegion())
        ViewRegion += ViewRectOf(MapRect);
    update(ViewRegion);
}

void TImage32::Invalidate()
{
    FLayers.TakeDirtyRegion();
    update();
}

// While the map's background is still being read, the control shows that
// instead of waiting for it; it paints the map once the background is read.
void TImage32::paintEvent(QPaintEvent *Event)
{
    QPainter Painter(this);
    if (FLayers.BackgroundWaiting()) {
        Painter.fillRect(rect(), palette().dark());
        Painter.setPen(palette().color(QPalette::BrightText));
        Painter.drawText(visibleRegion().boundingRect(), Qt::AlignCenter, QStringLiteral("Reading the map …"));
        return;
    }
    for (const QRect &ViewRect : Event->region()) {
        const QImage Part = FLayers.ComposeScaled(ViewRect, FScale);
        if (Part.isNull())
            Painter.fillRect(ViewRect, palette().window());
        else
            Painter.drawImage(ViewRect.topLeft(), Part);
    }
}

QRect TImage32::ViewRectOf(const QRect &MapRect) const
{
    // One pixel more on each side covers the rounding of nearest-neighbour sampling.
    const int Left = int(std::floor(MapRect.left() * FScale)) - 1;
    const int Top = int(std::floor(MapRect.top() * FScale)) - 1;
    const int Right = int(std::ceil((MapRect.right() + 1) * FScale)) + 1;
    const int Bottom = int(std::ceil((MapRect.bottom() + 1) * FScale)) + 1;
    return QRect(QPoint(Left, Top), QPoint(Right, Bottom));
}
