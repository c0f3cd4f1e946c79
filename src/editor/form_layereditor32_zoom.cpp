#include "form_layereditor32.h"

#include "editorimage.h"
#include "editorzoom.h"
#include "rubberbandframe.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// A wheel's notch, in eighths of a degree.
constexpr int WheelNotch = 120;

} // namespace

// The scale's label and the button back to 100 %, for the bottom bar.
void TForm_LayerEditor32::CreateZoomControls(QWidget *Bar)
{
    Label_Zoom = new QLabel(ZoomText(Image_Main->Scale()), Bar);
    Label_Zoom->setObjectName(QStringLiteral("Label_Zoom"));
    Label_Zoom->setToolTip(QStringLiteral("Zoom (Ctrl + mouse wheel)"));
    Button_Zoom100 = new QToolButton(Bar);
    Button_Zoom100->setObjectName(QStringLiteral("Button_Zoom100"));
    Button_Zoom100->setText(QStringLiteral("100%"));
}

// The wheel reaches the picture or, beside a small picture, the scroll
// box's viewport.
void TForm_LayerEditor32::ConnectZoom()
{
    ScrollBox_Main->viewport()->installEventFilter(this);
    connect(Button_Zoom100, &QToolButton::clicked, this, &TForm_LayerEditor32::Button_Zoom100Click);
}

// Ctrl with the wheel zooms about the pointer, one step a notch; the plain
// wheel is left to the scroll box.
bool TForm_LayerEditor32::ZoomWheel(QObject *Watched, QEvent *Event)
{
    if (Event->type() != QEvent::Wheel || (Watched != Image_Main && Watched != ScrollBox_Main->viewport()))
        return false;
    const auto &Wheel = static_cast<const QWheelEvent &>(*Event);
    if (!(Wheel.modifiers() & Qt::ControlModifier))
        return false;
    FWheelRest += Wheel.angleDelta().y();
    const int Steps = FWheelRest / WheelNotch;
    FWheelRest -= Steps * WheelNotch;
    if (Steps != 0) {
        const QPointF Pointer = static_cast<QWidget *>(Watched)->mapTo(ScrollBox_Main->viewport(), Wheel.position());
        ZoomAbout(ZoomedScale(Image_Main->Scale(), Steps), Pointer);
    }
    return true;
}

// Pointer is a position in the scroll box's viewport.
void TForm_LayerEditor32::ZoomAbout(double Scale, QPointF Pointer)
{
    QScrollBar *Horizontal = ScrollBox_Main->horizontalScrollBar();
    QScrollBar *Vertical = ScrollBox_Main->verticalScrollBar();
    const QPoint Scroll
        = AnchoredScroll(QPoint(Horizontal->value(), Vertical->value()), Pointer, Image_Main->Scale(), Scale);
    Image_Main->SetScale(Scale);
    if (FRubberbandLayer)
        FRubberbandLayer->SetScale(Scale);
    Horizontal->setValue(Scroll.x());
    Vertical->setValue(Scroll.y());
    Label_Zoom->setText(ZoomText(Scale));
}

// Back to 100 % about the middle of the view.
void TForm_LayerEditor32::Button_Zoom100Click()
{
    ZoomAbout(1, QRectF(ScrollBox_Main->viewport()->rect()).center());
}
