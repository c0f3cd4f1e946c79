#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QWidget>

class TEditSession;

// The editor's picture at a scale, view pixels per image pixel: the
// session's layers and, while something is pasted, the paste stretched into
// its rectangle above them. It paints only what Qt asks for (inside the
// scroll box, the visible part), composing the layers for that area alone,
// so a picture of any size costs what the screen shows. View pixel (x, y)
// shows image pixel (floor((x + 0.5) / Scale), floor((y + 0.5) / Scale)),
// nearest-neighbour in both directions; at scale 1 the two are the same. A
// change of the layers is repainted as soon as the layers report it; a
// change of the paste is repainted by RepaintArea.
class TEditorImage : public QWidget
{
    Q_OBJECT

public:
    TEditorImage(QWidget *Parent, TEditSession &Session);
    ~TEditorImage() override;

    double Scale() const { return FScale; }
    // Sizes the control to the picture at Scale and repaints it.
    void SetScale(double Scale);
    // The image pixel shown at Position (the control's pixels): the one
    // conversion of every mouse position into the picture.
    QPoint ImagePosition(QPointF Position) const;
    // Schedules a repaint of Area (image pixels).
    void RepaintArea(const QRect &Area);

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    // The control's pixels that show Area (image pixels).
    QRect ViewRect(const QRect &Area) const;
    QImage Composed(const QRect &ViewArea) const;

    TEditSession &FSession;
    double FScale = 1;
};
