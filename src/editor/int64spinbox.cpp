/*
 * Keeps a 64-bit number behind the line edit of a spin box. Typed text passes validate and then
 * reaches TakeTypedText, which takes over the number without touching the text; setValue and the
 * end of editing write the number back through ShowValue. Both ways emit valueChanged only when
 * the number really differs.
 */
#include "int64spinbox.h"

#include <QLineEdit>

#include <limits>
#include <optional>

namespace {

constexpr qint64 Lowest = std::numeric_limits<qint64>::min();
constexpr qint64 Highest = std::numeric_limits<qint64>::max();

std::optional<qint64> ParseNumber(const QString &Text)
{
    bool Ok = false;
    const qint64 Number = Text.toLongLong(&Ok);
    // toLongLong ignores blanks around the digits, so " 5" would parse; comparing with the trimmed
    // text turns it away.
    if (!Ok || Text.trimmed() != Text)
        return std::nullopt;
    return Number;
}

bool IsSignAlone(const QString &Text)
{
    return Text.isEmpty() || Text == QLatin1String("-") || Text == QLatin1String("+");
}

} // namespace

TInt64SpinBox::TInt64SpinBox(QWidget *Parent)
    : QAbstractSpinBox(Parent)
{
    connect(lineEdit(), &QLineEdit::textEdited, this, &TInt64SpinBox::TakeTypedText);
    connect(this, &QAbstractSpinBox::editingFinished, this, &TInt64SpinBox::ShowValue);
    ShowValue();
}

void TInt64SpinBox::setValue(qint64 Value)
{
    const bool Changed = Value != FValue;
    FValue = Value;
    ShowValue();
    if (Changed)
        emit valueChanged(FValue);
}

void TInt64SpinBox::stepBy(int Steps)
{
    qint64 Value = 0;
    // Two below Highest, a step of 5 overflows and lands on Highest.
    if (qAddOverflow(FValue, qint64(Steps), &Value))
        Value = Steps > 0 ? Highest : Lowest;
    setValue(Value);
    selectAll();
}

QValidator::State TInt64SpinBox::validate(QString &Input, int &) const
{
    if (ParseNumber(Input))
        return QValidator::Acceptable;
    return IsSignAlone(Input) ? QValidator::Intermediate : QValidator::Invalid;
}

QAbstractSpinBox::StepEnabled TInt64SpinBox::stepEnabled() const
{
    StepEnabled Enabled = StepNone;
    if (FValue < Highest)
        Enabled |= StepUpEnabled;
    if (FValue > Lowest)
        Enabled |= StepDownEnabled;
    return Enabled;
}

void TInt64SpinBox::TakeTypedText(const QString &Text)
{
    const std::optional<qint64> Number = ParseNumber(Text);
    if (!Number || *Number == FValue)
        return;
    // Only the field changes here: "007" counts as 7 at once and is rewritten as "7" when editing
    // ends.
    FValue = *Number;
    emit valueChanged(FValue);
}

void TInt64SpinBox::ShowValue()
{
    // setText does not emit textEdited, so this never comes back through TakeTypedText.
    lineEdit()->setText(QString::number(FValue));
}
