#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// The picture control the thumbnail strip draws on: a widget that shows its
// picture (QImage::Format_RGB32, the widget's size) at (0, 0) and reports
// mouse presses, one per click: the second click of a double click reports
// nothing, so that a double click on a thumbnail opens one viewer. Its size changes only through SetPictureSize, which
// keeps the picture's content where it still fits and makes new parts black.
class TGSImageSlideImage : public QWidget
{
public:
    using TOnMouseDown = std::function<void(Qt::MouseButton Button, int X, int Y)>;

    explicit TGSImageSlideImage(QWidget *Parent = nullptr);

    QImage &Picture() { return FPicture; }
    const QImage &Picture() const { return FPicture; }
    // Sets the control and its picture to Size.
    void SetPictureSize(QSize Size);

    TOnMouseDown OnMouseDown;

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;

private:
    QImage FPicture;
};
