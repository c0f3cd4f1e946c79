/*
 * Scrolls by adding the distance to both bars' current values; QScrollBar clamps the sums, so
 * dragging stops at the edges.
 */
#include "dragscroll.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

void DragScroll(QAbstractScrollArea &Area, QPoint Grabbed, QPoint Now)
{
    const QPoint Delta = Grabbed - Now;
    QScrollBar *Horizontal = Area.horizontalScrollBar();
    QScrollBar *Vertical = Area.verticalScrollBar();
    Horizontal->setValue(Horizontal->value() + Delta.x());
    Vertical->setValue(Vertical->value() + Delta.y());
}
