#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class QPainter;

// The picture control the thumbnail strip draws on: a widget as long as the
// whole strip that keeps no picture of its own. Every paint fills the exposed
// part black and lets OnPaint draw what lies there, so its memory does not
// grow with the strip's length. It reports mouse presses, one per click: the
// second click of a double click reports nothing, so that a double click on
// a thumbnail opens one viewer.
class TGSImageSlideImage : public QWidget
{
public:
    using TOnMouseDown = std::function<void(Qt::MouseButton Button, int X, int Y)>;
    // Draws the strip's content lying in Part (control pixels) with Painter.
    using TOnPaint = std::function<void(QPainter &Painter, const QRect &Part)>;

    explicit TGSImageSlideImage(QWidget *Parent = nullptr);

    // Part of the control as drawn now (QImage::Format_RGB32, Part's size).
    QImage Picture(const QRect &Part) const;
    // The whole control as drawn now; meant for short strips.
    QImage Picture() const { return Picture(rect()); }
    // Sets the size of the control, that is of the strip's picture.
    void SetPictureSize(QSize Size);

    TOnMouseDown OnMouseDown;
    TOnPaint OnPaint;

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;

private:
    void Draw(QPainter &Painter, const QRect &Part) const;
};
