#include "form_layereditor32.h"

#include <QAction>
#include <QKeyEvent>
#include <QToolButton>

// The window's keys, whatever control has the focus: F5 commits, F8
// reloads, F11 toggles the full view; Ctrl+Z undoes a commit, Ctrl+Shift+Z
// and Ctrl+Y redo it.
bool TForm_LayerEditor32::HandleKey(const QKeyEvent &Event)
{
    const Qt::KeyboardModifiers Modifiers
        = Event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    switch (Event.key()) {
    case Qt::Key_F5:
        if (ToolButton_Get->isEnabled())
            ToolButton_GetClick();
        return true;
    case Qt::Key_F8:
        if (ToolButton_Reload->isEnabled())
            ToolButton_ReloadClick();
        return true;
    case Qt::Key_F11:
        SpeedButton_PanelsVisible->toggle();
        return true;
    case Qt::Key_Z:
        if (Modifiers == Qt::ControlModifier)
            ToolButton_UndoClick();
        else if (Modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
            ToolButton_RedoClick();
        else
            return false;
        return true;
    case Qt::Key_Y:
        if (Modifiers != Qt::ControlModifier)
            return false;
        ToolButton_RedoClick();
        return true;
    default:
        return false;
    }
}
