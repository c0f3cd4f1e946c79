#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A decimal 32-bit integer: an optional "+" or "-" and at least one digit,
// nothing else (no blanks). Empty when the text is anything else or the
// number does not fit.
std::optional<int> ParseDecimalInt(QStringView Text);

// Text in single quotes with every single quote inside doubled, as the
// program's messages quote names and paths: O'Hara -> 'O''Hara'.
QString QuotedStr(const QString &Text);
