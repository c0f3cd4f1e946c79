/*
 * Builds a synthetic picture in two passes: QPainter lays down the gradient and translucent
 * ellipses, then a loop over the raw pixels adds noise. One generator seeded from the style feeds
 * both passes, so changing the number of ellipses also changes the noise.
 */
#include "photograph.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

QImage Photograph(int Width, int Height, const TPhotoStyle &Style)
{
    QImage Image(Width, Height, QImage::Format_RGB32);
    QPainter Painter(&Image);
    QLinearGradient Sky(0, 0, 0, Height);
    Sky.setColorAt(0, Style.Top);
    Sky.setColorAt(1, Style.Bottom);
    Painter.fillRect(Image.rect(), Sky);
    QRandomGenerator Random(Style.Seed);
    Painter.setPen(Qt::NoPen);
    for (int I = 0; I < Style.Blobs; ++I) {
        Painter.setBrush(QColor(Random.bounded(256), Random.bounded(256), Random.bounded(256), Style.BlobAlpha));
        Painter.drawEllipse(QPoint(Random.bounded(Width), Random.bounded(Height)),
            Style.MinRadius + Random.bounded(Style.RadiusRange), Style.MinRadius + Random.bounded(Style.RadiusRange));
    }
    Painter.end();
    for (int Y = 0; Y < Height; ++Y) {
        QRgb *Row = reinterpret_cast<QRgb *>(Image.scanLine(Y));
        for (int X = 0; X < Width; ++X) {
            // A Grain of 24 gives 0 to 23 minus 12, so -12 to 11. The same value moves all three
            // channels, and the clamp keeps them from wrapping.
            const int Grain = int(Random.bounded(Style.Grain)) - Style.Grain / 2;
            Row[X] = qRgb(qBound(0, qRed(Row[X]) + Grain, 255), qBound(0, qGreen(Row[X]) + Grain, 255),
                qBound(0, qBlue(Row[X]) + Grain, 255));
        }
    }
    return Image;
}
