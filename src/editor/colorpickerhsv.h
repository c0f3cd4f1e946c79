#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>

// A colour picker by hue, saturation and value: a square of saturation
// (left to right) and value (bottom to top) for the chosen hue, and a bar
// of hues beside it. Clicking or dragging in either picks; the colour is
// opaque.
class TColorPickerHSV : public QWidget
{
    Q_OBJECT

public:
    explicit TColorPickerHSV(QWidget *Parent);

    QColor SelectedColor() const;
    // Shows Color without calling OnChange.
    void SetSelectedColor(const QColor &Color);

    // Called after every pick by the user.
    std::function<void()> OnChange;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    enum class TPart { None, Square, HueBar };

    QRect SquareArea() const;
    QRect HueArea() const;
    void PickAt(QPoint Position);
    void PaintSquare(QPainter &Painter);
    void PaintHueBar(QPainter &Painter) const;

    qreal FHue = 0; // 0 ... 1
    qreal FSaturation = 1;
    qreal FValue = 1;
    TPart FDragging = TPart::None;
    QImage FSquare; // the square for FSquareHue
    qreal FSquareHue = -1;
};
