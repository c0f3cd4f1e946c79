/*
 * Turns a left-button release inside the label's rectangle into Clicked; a release dragged outside
 * emits nothing.
 */
#include "clicklabel.h"

#include <QMouseEvent>

TClickLabel::TClickLabel(const QString &Text, QWidget *Parent)
    : QLabel(Text, Parent)
{ }

void TClickLabel::mouseReleaseEvent(QMouseEvent *Event)
{
    QLabel::mouseReleaseEvent(Event);
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()))
        emit Clicked();
}
