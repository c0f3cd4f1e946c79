/*
 * Compares an open file's size with the caller's limit and words the refusal with both sizes in
 * MB.
 */
#include "filesizelimit.h"

#include <QFile>

namespace {

QString InMB(qint64 Bytes)
{
    // 1 << 20 bytes count as one MB: 1572864 bytes give "1.5 MB".
    return QString::number(double(Bytes) / double(qint64(1) << 20), 'f', 1) + QStringLiteral(" MB");
}

} // namespace

QString WholeReadSizeProblem(const QFile &File, const QString &FileNamePath, qint64 Limit)
{
    const qint64 Size = File.size();
    if (Size <= Limit)
        return {};
    return QStringLiteral("\"%1\" is not read: it is %2, more than the %3 such a file may have.")
        .arg(FileNamePath, InMB(Size), InMB(Limit));
}
