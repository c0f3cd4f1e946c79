#pragma once

#include <QAbstractSpinBox>

// A spin box for any 64-bit integer: typed in decimal (a sign allowed) or
// stepped by the arrows, which stop at the ends of the range instead of
// wrapping. A text that is not yet a number (empty, a lone sign) shows the
// value again when editing ends.
class TInt64SpinBox : public QAbstractSpinBox
{
    Q_OBJECT

public:
    explicit TInt64SpinBox(QWidget *Parent = nullptr);

    qint64 value() const { return FValue; }
    void setValue(qint64 Value);

    void stepBy(int Steps) override;
    QValidator::State validate(QString &Input, int &Pos) const override;

signals:
    void valueChanged(qint64 Value);

protected:
    StepEnabled stepEnabled() const override;

private:
    void TakeTypedText(const QString &Text);
    void ShowValue();

    qint64 FValue = 0;
};
