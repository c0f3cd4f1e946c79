#include "form_photoshot.h"

#include "form_photoshot_image.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QScrollArea>
#include <QWheelEvent>

namespace {

// One notch of a mouse wheel, in eighths of a degree.
constexpr int WheelNotch = 120;

} // namespace

// Escape closes and Ctrl+C copies the picture. While the navigation bar is
// shown, the step keys move through the list; these keys then never reach
// the controls (no focus moves, no scrolling, no button press by Space).
bool TForm_Photoshot::HandleKey(const QKeyEvent &Event)
{
    if (Event.key() == Qt::Key_Escape) {
        close();
        return true;
    }
    if (Event.matches(QKeySequence::Copy)) {
        if (!FPicture.isNull())
            Button_CopyToClipboardClick();
        return true;
    }
    if (Panel_Top_ImageSelection->isHidden() || Event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    return HandleStepKey(Event.key());
}

// Left, Page Up: back; Right, Page Down, Space: on; Home, End: the first and
// the last picture.
bool TForm_Photoshot::HandleStepKey(int Key)
{
    switch (Key) {
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        StepTo(FListIndex - 1);
        return true;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
        StepTo(FListIndex + 1);
        return true;
    case Qt::Key_Home:
        StepTo(0);
        return true;
    case Qt::Key_End:
        StepTo(int(FJPEGFileNamePathList.size()) - 1);
        return true;
    default:
        return false;
    }
}

// Turning the wheel away from the user steps back, towards the user on, one
// picture per notch (finer wheels add up to a notch). A picture shown at its
// original size scrolls with the wheel instead.
bool TForm_Photoshot::HandleWheel(QObject *Watched, const QWheelEvent &Event)
{
    const bool OnPicture = Watched == Image_Main || Watched == ScrollBox_MainImage->viewport();
    if (Panel_Top_ImageSelection->isHidden() || (OnPicture && CheckBox_OriginalSize->isChecked()))
        return false;
    FWheelRest += Event.angleDelta().y();
    while (FWheelRest >= WheelNotch) {
        FWheelRest -= WheelNotch;
        StepTo(FListIndex - 1);
    }
    while (FWheelRest <= -WheelNotch) {
        FWheelRest += WheelNotch;
        StepTo(FListIndex + 1);
    }
    return true;
}

void TForm_Photoshot::keyPressEvent(QKeyEvent *Event)
{
    if (!HandleKey(*Event))
        QDialog::keyPressEvent(Event);
}

void TForm_Photoshot::wheelEvent(QWheelEvent *Event)
{
    if (!HandleWheel(this, *Event))
        QDialog::wheelEvent(Event);
}
