#pragma once

#include <QPoint>

class QAbstractScrollArea;

// A picture dragged with the mouse: Area scrolls by the distance the mouse
// moved from Grabbed to Now, the other way, so that the picture follows the
// mouse.
void DragScroll(QAbstractScrollArea &Area, QPoint Grabbed, QPoint Now);
