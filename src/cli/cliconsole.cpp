/*
 * Writes messages to standard error as UTF-8 lines and raw bytes to standard output, flushed after
 * each write.
 */
#include "cliconsole.h"

#include <cstdio>

void PrintError(const QString &Text)
{
    PrintErrorLine(QStringLiteral("kivo-cli: ") + Text);
}

void PrintErrorLine(const QString &Text)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(Text));
}

void PrintOutput(const QByteArray &Bytes)
{
    std::fwrite(Bytes.constData(), 1, size_t(Bytes.size()), stdout);
    std::fflush(stdout);
}
