// The outline of a lake given by a water function (> 0 inside), found along
// rays from a point inside it.
#pragma once

#include <QPointF>
#include <QPolygonF>

#include <functional>

namespace demo {

QPolygonF traceShoreline(const QPointF &inside, double maxRadius, const std::function<double(double, double)> &water);

} // namespace demo
