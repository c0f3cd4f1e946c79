#pragma once

#include <QLabel>

// A label that reports a click of the left button: pressed and released
// over it.
class TClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TClickLabel(const QString &Text, QWidget *Parent = nullptr);

signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *Event) override;
};
