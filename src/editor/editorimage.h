#pragma once

#include <QWidget>

class TEditSession;

// The editor's picture at scale 1, one widget pixel per image pixel: the
// session's layers and, while something is pasted, the paste stretched into
// its rectangle above them. It paints only what Qt asks for (inside the
// scroll box, the visible part), composing the layers for that area alone,
// so a picture of any size costs what the screen shows. A change of the
// layers is repainted as soon as the layers report it; a change of the
// paste is repainted by RepaintArea.
class TEditorImage : public QWidget
{
    Q_OBJECT

public:
    TEditorImage(QWidget *Parent, TEditSession &Session);
    ~TEditorImage() override;

    // Schedules a repaint of Area (image pixels).
    void RepaintArea(const QRect &Area);

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    QImage Composed(const QRect &Area) const;

    TEditSession &FSession;
};
