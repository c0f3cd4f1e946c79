#pragma once

#include <QLatin1String>
#include <QRgb>
#include <QString>
#include <QStringView>

#include <optional>
#include <span>

// Colours as the editor's settings and presets write them: the name from the
// colour-name table when the value is one of its values, else "$" and the
// value in eight upper-case hexadecimal digits ("$FFFA7F71"). A name stands
// for the number listed, taken as the slot's 32-bit ARGB value as it is:
// "clRed" is $000000FF, which draws blue.

struct TColorName
{
    QLatin1String Name;
    QRgb Value;
};

// Every name with its value, in the table's order.
std::span<const TColorName> ColorNames();

// The text that stores Value: its name, or "$" and eight hexadecimal digits.
QString ColorText(QRgb Value);

// The value of a colour text: a name (letter case ignored) or an integer as
// ReadIntegerText reads it, taken as its unsigned 32-bit pattern; empty when
// the text is neither.
std::optional<QRgb> ReadColorText(QStringView Text);

// An integer as the settings and presets store it, surrounding white space
// ignored: decimal with an optional sign, within 32 signed bits, or "$" and
// one to eight hexadecimal digits, read as that 32-bit pattern ("$FFFFFFFF"
// is -1). Empty for any other text.
std::optional<qint32> ReadIntegerText(QStringView Text);
