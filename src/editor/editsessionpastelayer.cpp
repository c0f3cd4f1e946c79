/*
 * Computes the geometry of a paste: its start size, the whole pixels it lands on and its frame
 * during a symmetric drag. The functions keep no state.
 */
#include "editsessionpastelayer.h"

#include <algorithm>
#include <cmath>

namespace {

// The rounding of the sizing rule: to the nearest integer, half to even.
int RoundHalfEven(double Value)
{
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(Value));
}

constexpr qreal MinHalfSize = 2;

} // namespace

QSize PasteStartSize(QSize Picture, QSize View)
{
    const int W4 = View.width() / 4;
    const int H3 = View.height() / 3;
    const double PictureWidth = Picture.width();
    const double PictureHeight = Picture.height();
    int W = Picture.width();
    int H = Picture.height();
    // A second pass may be needed: 400 x 800 in a view of 1000 x 600 has limits 250 and 200, so it
    // becomes 250 x 500, then 100 x 200.
    while (W > W4 || H > H3) {
        if (W4 < W) {
            W = W4;
            H = RoundHalfEven(PictureHeight / PictureWidth * W);
        } else {
            H = H3;
            W = RoundHalfEven(PictureWidth / PictureHeight * H);
        }
    }
    return QSize(W, H);
}

QRect RoundedPasteRect(const QRectF &Rect)
{
    const int Left = RoundHalfEven(Rect.left());
    const int Top = RoundHalfEven(Rect.top());
    // The size comes from the rounded sides: 10.4 to 20.6 becomes 10 to 21, width 11.
    return QRect(Left, Top, RoundHalfEven(Rect.right()) - Left, RoundHalfEven(Rect.bottom()) - Top);
}

QRectF SymmetricResize(const QRectF &Before, const QRectF &Dragged, Qt::Edges Moved)
{
    const QPointF Centre = Before.center();
    qreal HalfWidth = Before.width() / 2;
    qreal HalfHeight = Before.height() / 2;
    // With Before from 0 to 100, a right side dragged to 80 gives a half-width of 30, so the frame
    // spans 20 to 80.
    if (Moved & Qt::LeftEdge)
        HalfWidth = std::abs(Centre.x() - Dragged.left());
    if (Moved & Qt::RightEdge)
        HalfWidth = std::abs(Dragged.right() - Centre.x());
    if (Moved & Qt::TopEdge)
        HalfHeight = std::abs(Centre.y() - Dragged.top());
    if (Moved & Qt::BottomEdge)
        HalfHeight = std::abs(Dragged.bottom() - Centre.y());
    if (Moved & (Qt::LeftEdge | Qt::RightEdge))
        HalfWidth = std::max(HalfWidth, MinHalfSize);
    if (Moved & (Qt::TopEdge | Qt::BottomEdge))
        HalfHeight = std::max(HalfHeight, MinHalfSize);
    return QRectF(Centre.x() - HalfWidth, Centre.y() - HalfHeight, 2 * HalfWidth, 2 * HalfHeight);
}
