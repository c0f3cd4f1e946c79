#include "mapcombobox.h"

#include <QFocusEvent>
#include <QKeyEvent>

// The box takes the picked entry only after it has closed its list, so
// the close-up is reported once that has happened.
void TMapComboBox::hidePopup()
{
    QComboBox::hidePopup();
    QMetaObject::invokeMethod(this, &TMapComboBox::CloseUp, Qt::QueuedConnection);
}

void TMapComboBox::keyPressEvent(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        emit EnterPressed();
        return;
    }
    QComboBox::keyPressEvent(Event);
}

// Opening the drop-down list takes the focus only for the time the list is
// open; that is not leaving the box.
void TMapComboBox::focusOutEvent(QFocusEvent *Event)
{
    QComboBox::focusOutEvent(Event);
    if (Event->reason() != Qt::PopupFocusReason)
        emit Left();
}
