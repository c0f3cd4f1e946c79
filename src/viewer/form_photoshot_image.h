#pragma once

#include <QImage>
#include <QWidget>

// The picture control of the viewer: paints its picture stretched to the
// whole control, keeping the aspect ratio (centred, black around it) when
// proportional. Mouse handling belongs to the viewer.
class TPhotoshotImage : public QWidget
{
    Q_OBJECT

public:
    explicit TPhotoshotImage(QWidget *Parent);

    // Shares Picture (implicitly shared, not copied) and repaints.
    void SetPicture(const QImage &Picture);
    const QImage &Picture() const { return FPicture; }

    bool Proportional() const { return FProportional; }
    void SetProportional(bool Value);

    // Where the picture is drawn, in control coordinates.
    QRect PictureRect() const;

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    QImage FPicture;
    bool FProportional = true;
};
