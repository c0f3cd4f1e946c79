#include "editor_assets.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace demo {

namespace {

constexpr int kTile = 16;
constexpr int kIcon = 24;

QImage tile(const QColor &ground)
{
    QImage image(kTile, kTile, QImage::Format_RGB32);
    image.fill(ground);
    return image;
}

QImage icon()
{
    QImage image(kIcon, kIcon, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

// Diagonal lines that meet across the tile's edges, so the tiling is seamless.
QImage hatchPattern()
{
    QImage image = tile(Qt::white);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
            if ((x + y) % 8 < 2)
                image.setPixel(x, y, qRgb(200, 40, 40));
    return image;
}

QImage dotPattern()
{
    QImage image = tile(QColor(255, 250, 220));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 200));
    p.drawEllipse(QPointF(4, 4), 2.2, 2.2);
    p.drawEllipse(QPointF(12, 12), 2.2, 2.2);
    return image;
}

QImage grassPattern()
{
    QImage image = tile(QColor(150, 200, 110));
    QPainter p(&image);
    p.setPen(QPen(QColor(60, 130, 50), 1));
    for (const QPoint foot : { QPoint(3, 7), QPoint(11, 15), QPoint(10, 5) }) {
        p.drawLine(foot, foot + QPoint(-2, -4));
        p.drawLine(foot, foot + QPoint(0, -5));
        p.drawLine(foot, foot + QPoint(2, -4));
    }
    return image;
}

// Two rows of waves, 12 x 8, so that the tiling shows a period of its own;
// the second row is half a wave ahead, and both meet across the edges.
QImage waterPattern()
{
    QImage image(12, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) {
            const double phase = 2 * M_PI * (x + (y >= 4 ? 6 : 0)) / 12;
            const double crest = (y >= 4 ? 5.5 : 1.5) + 1.2 * std::sin(phase);
            const bool line = std::abs(y + 0.5 - crest) < 0.8;
            image.setPixel(x, y, line ? qRgb(30, 80, 170) : qRgb(120, 180, 230));
        }
    return image;
}

// Bricks in running bond, 16 x 8: two courses, the joints offset by half a brick.
QImage brickPattern()
{
    QImage image(16, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool joint = y % 4 == 3 || x == (y < 4 ? 0 : 8);
            image.setPixel(x, y, joint ? qRgb(225, 215, 200) : qRgb(180, 70, 50));
        }
    return image;
}

QImage redLineIcon()
{
    QImage image = icon();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(220, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 20), QPointF(21, 4));
    return image;
}

QImage blueDashIcon()
{
    QImage image = icon();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(30, 80, 210), 3.5, Qt::DashLine, Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPointF(2, 12), QPointF(22, 12));
    return image;
}

QImage greenAreaIcon()
{
    QImage image = icon();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 110, 40), 2));
    p.setBrush(QColor(90, 190, 90, 170));
    p.drawEllipse(QRectF(3, 5, 18, 14));
    return image;
}

QImage textIcon()
{
    QImage image = icon();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(22);
    font.setBold(true);
    QPainterPath letter;
    letter.addText(4, 20, font, QStringLiteral("T"));
    p.fillPath(letter, QColor(40, 40, 40));
    return image;
}

// A stroke that fades in from nothing to orange, as the gradient style with a
// transparent start draws it.
QImage gradientIcon()
{
    QImage image = icon();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fade(QPointF(3, 20), QPointF(21, 4));
    fade.setColorAt(0, QColor(255, 215, 0, 0));
    fade.setColorAt(1, QColor(230, 80, 30));
    p.setPen(QPen(QBrush(fade), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 20), QPointF(21, 4));
    return image;
}

} // namespace demo
