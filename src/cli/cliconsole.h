#pragma once

#include <QByteArray>
#include <QString>

// Standard output and standard error of kivo-cli, UTF-8.

// "kivo-cli: " followed by Text and a line end, on standard error.
void PrintError(const QString &Text);

// Text and a line end on standard error, without the program's name.
void PrintErrorLine(const QString &Text);

// Bytes as they stand on standard output, flushed.
void PrintOutput(const QByteArray &Bytes);
