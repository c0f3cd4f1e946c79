/*
 * Draws the colour picker and turns mouse positions into hue, saturation and value. The three
 * numbers are the only record of the colour: painting places the marks from them, and PickAt
 * computes them back from the mouse. Both directions use the same two areas and the same scale, so
 * they must be changed together. The square is kept as an image, because working out every pixel
 * anew for each repaint would be slow.
 */
#include "colorpickerhsv.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int HueBarWidth = 18;
constexpr int Gap = 6;
constexpr int HueStops = 6;

// Divides by Length - 1 so that the last pixel reaches 1: with length 101, offset 50 gives 0.5 and
// offset 100 gives 1. Offsets outside are clamped, which lets a drag leave the area. A length of 1
// gives 0 instead of a division by zero.
qreal Fraction(int Offset, int Length)
{
    return Length > 1 ? std::clamp(qreal(Offset) / (Length - 1), qreal(0), qreal(1)) : 0;
}

} // namespace

TColorPickerHSV::TColorPickerHSV(QWidget *Parent)
    : QWidget(Parent)
{
    setCursor(Qt::CrossCursor);
}

QSize TColorPickerHSV::sizeHint() const
{
    return QSize(200, 120);
}

QColor TColorPickerHSV::SelectedColor() const
{
    return QColor::fromHsvF(float(FHue), float(FSaturation), float(FValue));
}

void TColorPickerHSV::SetSelectedColor(const QColor &Color)
{
    const QColor Hsv = Color.toHsv();
    // Greys have no hue, and Qt reports -1 for them. Keeping the old hue stops the square from
    // changing its colour.
    if (Hsv.hsvHueF() >= 0)
        FHue = Hsv.hsvHueF();
    FSaturation = Hsv.hsvSaturationF();
    FValue = Hsv.valueF();
    update();
}

QRect TColorPickerHSV::SquareArea() const
{
    // At a width of 200 the square gets 200 - 18 - 6 = 176 pixels. At least 1 is kept for very
    // narrow widgets.
    return QRect(0, 0, std::max(1, width() - HueBarWidth - Gap), height());
}

QRect TColorPickerHSV::HueArea() const
{
    return QRect(width() - HueBarWidth, 0, HueBarWidth, height());
}

void TColorPickerHSV::resizeEvent(QResizeEvent *Event)
{
    // No hue is -1, so the next paint builds the square anew.
    FSquareHue = -1;
    QWidget::resizeEvent(Event);
}

void TColorPickerHSV::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    PaintSquare(Painter);
    PaintHueBar(Painter);
}

void TColorPickerHSV::PaintSquare(QPainter &Painter)
{
    const QRect Area = SquareArea();
    // Dragging inside the square changes neither hue nor size, so the image is reused and only the
    // mark moves.
    if (FSquareHue != FHue || FSquare.size() != Area.size()) {
        FSquare = QImage(Area.size(), QImage::Format_RGB32);
        for (int Y = 0; Y < Area.height(); ++Y) {
            auto *Row = reinterpret_cast<QRgb *>(FSquare.scanLine(Y));
            const qreal Value = 1 - Fraction(Y, Area.height());
            for (int X = 0; X < Area.width(); ++X)
                Row[X] = QColor::fromHsvF(float(FHue), float(Fraction(X, Area.width())), float(Value)).rgb();
        }
        FSquareHue = FHue;
    }
    Painter.drawImage(Area.topLeft(), FSquare);
    // The reverse of PickAt: value 1 lies at the top, saturation 1 at the right edge. The black
    // and white rings keep the mark visible on dark and light colours.
    const QPointF Mark(Area.left() + FSaturation * (Area.width() - 1), Area.top() + (1 - FValue) * (Area.height() - 1));
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setBrush(Qt::NoBrush);
    Painter.setPen(QPen(Qt::black, 1));
    Painter.drawEllipse(Mark, 5, 5);
    Painter.setPen(QPen(Qt::white, 1));
    Painter.drawEllipse(Mark, 4, 4);
}

void TColorPickerHSV::PaintHueBar(QPainter &Painter) const
{
    const QRect Area = HueArea();
    QLinearGradient Hues(Area.topLeft(), Area.bottomLeft());
    // Seven stops for six steps: the modulo turns the last one, 6, back into hue 0, so the bar
    // begins and ends in red.
    for (int I = 0; I <= HueStops; ++I)
        Hues.setColorAt(qreal(I) / HueStops, QColor::fromHsvF(float(qreal(I % HueStops) / HueStops), 1, 1));
    Painter.fillRect(Area, Hues);
    const int Y = Area.top() + int(FHue * (Area.height() - 1));
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setPen(Qt::black);
    Painter.drawRect(Area.left(), Y - 2, Area.width() - 1, 4);
}

void TColorPickerHSV::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    const QPoint At = Event->position().toPoint();
    // The part is fixed at the press, so a drag begun in the bar goes on changing the hue over the
    // square. A press in the gap gives None, and PickAt then does nothing.
    FDragging = HueArea().contains(At) ? TPart::HueBar : SquareArea().contains(At) ? TPart::Square : TPart::None;
    PickAt(At);
}

void TColorPickerHSV::mouseMoveEvent(QMouseEvent *Event)
{
    PickAt(Event->position().toPoint());
}

void TColorPickerHSV::mouseReleaseEvent(QMouseEvent *)
{
    FDragging = TPart::None;
}

void TColorPickerHSV::PickAt(QPoint Position)
{
    if (FDragging == TPart::None)
        return;
    if (FDragging == TPart::HueBar) {
        const QRect Area = HueArea();
        // Hue 1 would be the same red as hue 0, so the lower end stops just short of it.
        FHue = std::min(Fraction(Position.y() - Area.top(), Area.height()), qreal(0.9999));
    } else {
        const QRect Area = SquareArea();
        FSaturation = Fraction(Position.x() - Area.left(), Area.width());
        FValue = 1 - Fraction(Position.y() - Area.top(), Area.height());
    }
    update();
    // Calling an empty std::function throws, hence the test. The new colour is already set when
    // the callback runs.
    if (OnChange)
        OnChange();
}
