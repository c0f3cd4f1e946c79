#pragma once

#include <QImage>
#include <QWidget>

// A picture at its own size, painted where Qt asks for it (inside a scroll
// area, the visible part only).
class TPictureView : public QWidget
{
public:
    explicit TPictureView(QWidget *AOwner);

    const QImage &Picture() const { return FPicture; }
    // Takes Picture's size and repaints.
    void SetPicture(QImage Picture);

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    QImage FPicture;
};
