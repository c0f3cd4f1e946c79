#pragma once

#include <QImage>
#include <QRectF>
#include <QWidget>

#include <functional>

// The preview of the perspective view: the picture at the control's
// top-left, unscaled, and over it the rubber band that frames the part of
// the map the view takes. Dragging inside the band moves it; dragging one of
// its corners resizes it with its aspect ratio kept. A step that would take
// any edge outside the control is refused and the band stays where it was.
// The release of the mouse after the band changed is told to OnChanged.
class TPerspectiveScope : public QWidget
{
public:
    static constexpr int HandleSize = 6;

    explicit TPerspectiveScope(QWidget *AOwner);

    void SetPreview(QImage Preview);
    const QImage &Preview() const { return FPreview; }
    // The band, in the control's pixels.
    const QRectF &Band() const { return FBand; }
    void SetBand(const QRectF &Band);

    std::function<void()> OnChanged;

    // Band moved by Delta; Band itself when that leaves Bounds.
    static QRectF MovedBand(const QRectF &Band, QPointF Delta, const QRectF &Bounds);
    // Band with the corner Corner dragged to Point and the opposite corner
    // kept, of Band's aspect ratio (its width follows the drag, or its
    // height where that moved further); Band itself when that leaves Bounds
    // or has no size.
    static QRectF ResizedBand(const QRectF &Band, Qt::Corner Corner, QPointF Point, const QRectF &Bounds);

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;

private:
    bool CornerAt(QPointF Position, Qt::Corner &Corner) const;

    QImage FPreview;
    QRectF FBand;
    bool FDragging = false;
    bool FResizing = false;
    bool FChanged = false;
    Qt::Corner FCorner = Qt::TopLeftCorner;
    QPointF FDragStart;
    QRectF FDragStartBand;
};
