#pragma once

#include <QComboBox>

// The map selection box: a combo box that also reports when its drop-down
// list closes, chosen or not, and when the keyboard focus leaves it.
class TMapComboBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void hidePopup() override;

signals:
    void CloseUp();
    void EnterPressed();
    void Left();

protected:
    void keyPressEvent(QKeyEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
};
