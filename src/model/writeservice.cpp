#include "writeservice.h"

#include "kivoerror.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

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

TWriteResult TWriteResult::Failure(const QString &FileNamePath, const QString &Why)
{
    TWriteResult Result;
    Result.FFileNamePath = FileNamePath;
    Result.FWhy = Why.isEmpty() ? QStringLiteral("unknown error") : Why;
    return Result;
}

QString TWriteResult::Reason() const
{
    if (Ok() || FFileNamePath.isEmpty())
        return FWhy;
    return QStringLiteral("Cannot write \"%1\": %2").arg(FFileNamePath, FWhy);
}

void ThrowOnFailure(const TWriteResult &Result)
{
    if (!Result.Ok())
        throw EKivoError(Result.Reason());
}

// QSaveFile opened buffered hides a failed write of its buffer: commit() then
// still renames the incomplete temporary file over the target. Unbuffered,
// every write call reports its failure at once.
TWriteResult WriteFileAtomically(const QString &FileNamePath, const QByteArray &Bytes)
{
    if (HoldsAlready(FileNamePath, Bytes))
        return TWriteResult::Success();
    QSaveFile File(FileNamePath);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return TWriteResult::Failure(FileNamePath, File.errorString());
    const QString WriteError = WriteAll(File, Bytes);
    if (!WriteError.isEmpty()) {
        File.cancelWriting();
        return TWriteResult::Failure(FileNamePath, WriteError);
    }
    if (!File.commit())
        return TWriteResult::Failure(FileNamePath, File.errorString());
    return TWriteResult::Success();
}

// Encoders (libpng, libjpeg) do not recover well from a device that fails
// half way, so they write into memory and the file is written in one go.
TWriteResult WriteFileAtomically(const QString &FileNamePath, const TFileWriter &Writer)
{
    QBuffer Buffer;
    Buffer.open(QIODevice::WriteOnly);
    const QString WriterError = Writer(Buffer);
    if (!WriterError.isEmpty())
        return TWriteResult::Failure(FileNamePath, WriterError);
    return WriteFileAtomically(FileNamePath, Buffer.data());
}
