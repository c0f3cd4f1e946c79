// Layers of a map's global map layer group: a frame with title, scale bar
// and north arrow, and a coordinate grid. Both maps use them.
#pragma once

#include <QSize>
#include <QString>

class QPainter;

namespace demo {

struct FrameInfo
{
    QSize mapSize;
    QString title;
    QString subtitle;
    double metresPerPixel = 5.0;
};

void paintMapFrame(QPainter &p, const FrameInfo &info);
void paintMapGrid(QPainter &p, QSize mapSize, int spacing);

} // namespace demo
