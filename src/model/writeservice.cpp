#include "writeservice.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

TWriteResult Failed(const QString &FileNamePath, const QString &Why)
{
    return TWriteResult::Failure(QStringLiteral("Cannot write \"%1\": %2").arg(FileNamePath, Why));
}

bool HoldsAlready(const QString &FileNamePath, const QByteArray &Bytes)
{
    QFile File(FileNamePath);
    if (File.size() != Bytes.size() || !File.open(QIODevice::ReadOnly))
        return false;
    return File.readAll() == Bytes;
}

QString WriteAll(QIODevice &Device, const QByteArray &Bytes)
{
    const qint64 Written = Device.write(Bytes);
    if (Written == Bytes.size())
        return QString();
    return Written < 0 ? Device.errorString() : QStringLiteral("only part of the data was written");
}

} // namespace

// QSaveFile opened buffered hides a failed write of its buffer: commit() then
// still renames the incomplete temporary file over the target. Unbuffered,
// every write call reports its failure, and the device's error state is
// checked once more before the commit.
TWriteResult WriteFileAtomically(const QString &FileNamePath, const TFileWriter &Writer)
{
    QSaveFile File(FileNamePath);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failed(FileNamePath, File.errorString());
    const QString WriterError = Writer(File);
    if (!WriterError.isEmpty() || File.error() != QFileDevice::NoError) {
        const QString Why = File.error() != QFileDevice::NoError ? File.errorString() : WriterError;
        File.cancelWriting();
        return Failed(FileNamePath, Why);
    }
    if (!File.commit())
        return Failed(FileNamePath, File.errorString());
    return TWriteResult::Success();
}

TWriteResult WriteFileAtomically(const QString &FileNamePath, const QByteArray &Bytes)
{
    if (HoldsAlready(FileNamePath, Bytes))
        return TWriteResult::Success();
    return WriteFileAtomically(FileNamePath, [&Bytes](QIODevice &Device) { return WriteAll(Device, Bytes); });
}
