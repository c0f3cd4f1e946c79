#pragma once

#include <QRectF>
#include <QWidget>

#include <functional>

// The frame around a picture being pasted, a child of the picture control
// that shows image pixels at a scale: a dashed rectangle with eight square
// handles of a fixed size on screen, at the corners and in the middle of
// the sides. Dragging inside
// the frame moves it, dragging a handle moves the sides the handle sits on.
// Each step of a drag goes through the resize rule (a handle drag) and then
// to OnChange.
class TRubberbandFrame : public QWidget
{
    Q_OBJECT

public:
    static constexpr int HandleSize = 8;

    // The rectangle a handle drag gives: Before is the frame before this
    // step, Dragged what the drag made of it, Moved the sides the handle
    // moves, Modifiers the keys held.
    using TResizeRule = std::function<QRectF(
        const QRectF &Before, const QRectF &Dragged, Qt::Edges Moved, Qt::KeyboardModifiers Modifiers)>;
    using TOnChange = std::function<void(const QRectF &Before, const QRectF &After)>;

    TRubberbandFrame(QWidget *Image, TResizeRule ResizeRule, TOnChange OnChange);

    // The framed rectangle, in image pixels.
    const QRectF &Location() const { return FLocation; }
    void SetLocation(const QRectF &Location);
    // The picture control's pixels per image pixel; 1 at first.
    void SetScale(double Scale);

    // The sides moved by the handle at Position (in this widget's pixels);
    // none outside every handle.
    Qt::Edges HandleAt(QPointF Position) const;
    // The centre of the handle of Sides, in the picture control's pixels.
    QPointF HandleCentre(Qt::Edges Sides) const;

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;

private:
    // The framed rectangle in the picture control's pixels.
    QRectF Shown() const;
    void Place();
    QRectF Dragged(QPointF ShownDelta) const;
    void ShowCursorFor(QPointF Position);

    TResizeRule FResizeRule;
    TOnChange FOnChange;
    QRectF FLocation;
    double FScale = 1;
    bool FDragging = false;
    Qt::Edges FDragSides;
    QPointF FDragStart; // in the picture control's pixels
    QRectF FDragStartLocation;
};
