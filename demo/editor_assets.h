// Assets of the layer editor: tileable BMP fill patterns and 24 x 24 icons
// for presets.
#pragma once

#include <QImage>

namespace demo {

QImage hatchPattern();
QImage dotPattern();
QImage grassPattern();
QImage waterPattern();
QImage brickPattern();

QImage redLineIcon();
QImage blueDashIcon();
QImage greenAreaIcon();
QImage textIcon();
QImage gradientIcon();

} // namespace demo
