/*
 * Shows the session's layers at a scale and turns mouse positions back into image pixels. A change
 * reported by the layers travels through ViewRect into a scheduled update, and paintEvent then has
 * Composed build each exposed rectangle. The paste is no layer, so Composed stretches it over the
 * finished part. The session must outlive the control, whose destructor still uses it.
 */
#include "editorimage.h"

#include "editsession.h"

#include "model/resample.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Rect's image pixels as view pixels at Scale, each side rounded.
QRect ScaledRect(const QRect &Rect, double Scale)
{
    // Rounding the edge after the last pixel lets neighbours meet without gap or overlap: at scale
    // 1.5, pixels 1 to 2 become 2 to 4 and pixel 3 starts at 5.
    const QPoint TopLeft(qRound(Rect.left() * Scale), qRound(Rect.top() * Scale));
    const QPoint BottomRight(qRound((Rect.right() + 1) * Scale) - 1, qRound((Rect.bottom() + 1) * Scale) - 1);
    return QRect(TopLeft, BottomRight);
}

} // namespace

TEditorImage::TEditorImage(QWidget *Parent, TEditSession &Session)
    : QWidget(Parent)
    , FSession(Session)
{
    // Qt no longer erases the background, so paintEvent has to fill areas without a picture
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(Session.BaseSize());
    Session.Layers().SetOnDirty([this] {
        for (const QRect &Area : FSession.Layers().TakeDirtyRegion())
            update(ViewRect(Area));
    });
}

TEditorImage::~TEditorImage()
{
    // The callback holds this control's pointer and must not outlast it.
    FSession.Layers().SetOnDirty({});
}

void TEditorImage::SetScale(double Scale)
{
    FScale = Scale;
    const QSize Base = FSession.BaseSize();
    setFixedSize(std::max(1, qRound(Base.width() * Scale)), std::max(1, qRound(Base.height() * Scale)));
    update();
}

QPoint TEditorImage::ImagePosition(QPointF Position) const
{
    // Floor, unlike a plain cast, keeps positions left of or above the picture negative: at scale
    // 2, position -1 gives pixel -1, not 0.
    return QPoint(int(std::floor((Position.x() + 0.5) / FScale)), int(std::floor((Position.y() + 0.5) / FScale)));
}

// At scale 1 the pixels are the same; otherwise one pixel more on each side
// covers the rounding of the sampling.
QRect TEditorImage::ViewRect(const QRect &Area) const
{
    if (FScale == 1)
        return Area;
    const int Left = int(std::floor(Area.left() * FScale)) - 1;
    const int Top = int(std::floor(Area.top() * FScale)) - 1;
    const int Right = int(std::ceil((Area.right() + 1) * FScale)) + 1;
    const int Bottom = int(std::ceil((Area.bottom() + 1) * FScale)) + 1;
    return QRect(QPoint(Left, Top), QPoint(Right, Bottom));
}

void TEditorImage::RepaintArea(const QRect &Area)
{
    update(ViewRect(Area));
}

void TEditorImage::paintEvent(QPaintEvent *Event)
{
    QPainter Painter(this);
    for (const QRect &Area : Event->region()) {
        const QImage Part = Composed(Area);
        if (Part.isNull())
            Painter.fillRect(Area, palette().window());
        else
            Painter.drawImage(Part.offset(), Part);
    }
}

// The layers shown in ViewArea, with the paste over them where it lies in
// ViewArea.
QImage TEditorImage::Composed(const QRect &ViewArea) const
{
    QImage Part
        = FScale == 1 ? FSession.Layers().ComposeRect(ViewArea) : FSession.Layers().ComposeScaled(ViewArea, FScale);
    const TPasteLayer *Paste = FSession.Paste();
    if (Part.isNull() || !Paste)
        return Part;
    // Taken before Part is moved from. It converts the paste's rectangle from view coordinates to
    // Part's own and tells paintEvent where the result belongs.
    const QPoint Offset = Part.offset();
    const QRect Landed = ScaledRect(RoundedPasteRect(Paste->Rect), FScale);
    if (!Landed.intersects(QRect(Offset, Part.size())))
        return Part;
    TBitmap32 Shown;
    Shown.Assign(std::move(Part));
    StretchDraw(Shown, Landed.translated(-Offset), Paste->Picture, TSampling::smNearest, Paste->MasterAlpha);
    QImage Result = Shown.Image();
    Result.setOffset(Offset);
    return Result;
}
