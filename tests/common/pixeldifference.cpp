#include "pixeldifference.h"

namespace {

QString Hex(QRgb Pixel)
{
    return QStringLiteral("%1").arg(Pixel, 8, 16, QLatin1Char('0'));
}

} // namespace

QString FirstPixelDifference(const QImage &Expected, const QImage &Actual)
{
    if (Expected.size() != Actual.size())
        return QStringLiteral("sizes differ");
    for (int Y = 0; Y < Expected.height(); ++Y)
        for (int X = 0; X < Expected.width(); ++X)
            if (Expected.pixel(X, Y) != Actual.pixel(X, Y))
                return QStringLiteral("(%1, %2): %3, not %4")
                    .arg(X)
                    .arg(Y)
                    .arg(Hex(Actual.pixel(X, Y)), Hex(Expected.pixel(X, Y)));
    return {};
}
