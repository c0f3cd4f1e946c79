#include "form_photoshot.h"

#include "dragscroll.h"
#include "form_photoshot_icons.h"
#include "form_photoshot_image.h"
#include "statuspathlabel.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolButton>
#include <QWheelEvent>

// "Original-Size": the picture control takes the picture's own size at the
// top-left corner of the box, which scrolls it; otherwise it fills the box.
void TForm_Photoshot::ApplyPictureMode()
{
    const bool Original = CheckBox_OriginalSize->isChecked() && !FPicture.isNull();
    ScrollBox_MainImage->setWidgetResizable(!Original);
    if (Original)
        Image_Main->resize(FPicture.size());
}

bool TForm_Photoshot::Proportional() const
{
    return CheckBox_Proportional->isChecked();
}

void TForm_Photoshot::SetProportional(bool Value)
{
    CheckBox_Proportional->setChecked(Value);
}

void TForm_Photoshot::Button_OptionsClick()
{
    Panel_Bottom->setHidden(!Panel_Bottom->isHidden());
    UpdateOptionsButton();
}

void TForm_Photoshot::UpdateOptionsButton()
{
    Button_Options->setIcon(PhotoshotImageList16(Panel_Bottom->isHidden() ? 0 : 1));
}

bool TForm_Photoshot::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::KeyPress && HandleKey(*static_cast<QKeyEvent *>(Event)))
        return true;
    if (Event->type() == QEvent::Wheel && HandleWheel(Watched, *static_cast<QWheelEvent *>(Event)))
        return true;
    if (Watched == Image_Main)
        return Image_MainMouseEvent(Event) || QDialog::eventFilter(Watched, Event);
    const bool OnStatusBar = Watched == StatusBar1 || Watched == StatusPanel0 || Watched == StatusPanel1;
    if (OnStatusBar && Event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
        StatusBar1Click();
        return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

bool TForm_Photoshot::Image_MainMouseEvent(QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
        Image_MainMouseDown(static_cast<QMouseEvent *>(Event));
        return true;
    case QEvent::MouseMove:
        Image_MainMouseMove(static_cast<QMouseEvent *>(Event));
        return true;
    case QEvent::MouseButtonRelease:
        Image_MainMouseUp(static_cast<QMouseEvent *>(Event));
        return true;
    case QEvent::Leave:
        MouseDragging = false;
        return false;
    default:
        return false;
    }
}

// A right-button press starts dragging a picture shown at its original size.
void TForm_Photoshot::Image_MainMouseDown(QMouseEvent *Event)
{
    if (Event->button() != Qt::RightButton || !CheckBox_OriginalSize->isChecked())
        return;
    MouseDragging = true;
    OldMousePos = Event->position().toPoint();
}

// The press point stays as it was, so the picture follows the mouse.
void TForm_Photoshot::Image_MainMouseMove(QMouseEvent *Event)
{
    if (!MouseDragging)
        return;
    DragScroll(*ScrollBox_MainImage, OldMousePos, Event->position().toPoint());
}

// Releasing ends a drag; a left click on the picture closes the viewer.
void TForm_Photoshot::Image_MainMouseUp(QMouseEvent *Event)
{
    MouseDragging = false;
    if (Event->button() == Qt::LeftButton && Image_Main->rect().contains(Event->position().toPoint()))
        close();
}
