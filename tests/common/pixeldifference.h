#pragma once

#include <QImage>
#include <QString>

// The first pixel, row by row, where Actual differs from Expected, as text
// naming both values; "sizes differ" when they do; empty when none differs.
QString FirstPixelDifference(const QImage &Expected, const QImage &Actual);
