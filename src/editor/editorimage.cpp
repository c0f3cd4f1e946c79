#include "editorimage.h"

#include "editsession.h"

#include "model/resample.h"

#include <QPaintEvent>
#include <QPainter>

TEditorImage::TEditorImage(QWidget *Parent, TEditSession &Session)
    : QWidget(Parent)
    , FSession(Session)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(Session.BaseSize());
    Session.Layers().SetOnDirty([this] {
        for (const QRect &Area : FSession.Layers().TakeDirtyRegion())
            update(Area);
    });
}

TEditorImage::~TEditorImage()
{
    FSession.Layers().SetOnDirty({});
}

void TEditorImage::RepaintArea(const QRect &Area)
{
    update(Area);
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

// The layers of Area, with the paste over them where it lies in Area.
QImage TEditorImage::Composed(const QRect &Area) const
{
    QImage Part = FSession.Layers().ComposeRect(Area);
    const TPasteLayer *Paste = FSession.Paste();
    if (Part.isNull() || !Paste)
        return Part;
    const QPoint Offset = Part.offset();
    const QRect Landed = RoundedPasteRect(Paste->Rect);
    if (!Landed.intersects(QRect(Offset, Part.size())))
        return Part;
    TBitmap32 Shown;
    Shown.Assign(std::move(Part));
    StretchDraw(Shown, Landed.translated(-Offset), Paste->Picture, TSampling::smNearest, Paste->MasterAlpha);
    QImage Result = Shown.Image();
    Result.setOffset(Offset);
    return Result;
}
