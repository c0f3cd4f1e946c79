#include "writeservice.h"

#include "kivoerror.h"
#include "writefault.h"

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

// The failure a test armed for one write, if it hits this one.
class TInjectedFault
{
public:
    explicit TInjectedFault(const QString &Target)
        : FHit(TakeWriteFault(Target, FStep))
    { }

    bool Hits(TWriteStep Step) const { return FHit && FStep == Step; }
    QString Reason() const { return WriteFaultReason(FStep); }

    // The steps that commit() takes after the last write call.
    bool HitsCommit() const { return Hits(TWriteStep::Sync) || Hits(TWriteStep::Close) || Hits(TWriteStep::Rename); }

private:
    TWriteStep FStep {};
    bool FHit;
};

QString WriteAll(QIODevice &Device, const QByteArray &Bytes, const TInjectedFault &Fault)
{
    if (Fault.Hits(TWriteStep::ShortWrite))
        Device.write(Bytes.left(Bytes.size() / 2));
    if (Fault.Hits(TWriteStep::Write) || Fault.Hits(TWriteStep::ShortWrite))
        return Fault.Reason();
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
// every write call reports its failure at once. A failure injected into
// one of commit()'s steps abandons the temporary file the way commit() does
// when that step fails.
TWriteResult WriteFileAtomically(const QString &FileNamePath, const QByteArray &Bytes)
{
    if (HoldsAlready(FileNamePath, Bytes))
        return TWriteResult::Success();
    const TInjectedFault Fault(FileNamePath);
    if (Fault.Hits(TWriteStep::OpenTemporary))
        return TWriteResult::Failure(FileNamePath, Fault.Reason());
    QSaveFile File(FileNamePath);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return TWriteResult::Failure(FileNamePath, File.errorString());
    QString WriteError = WriteAll(File, Bytes, Fault);
    if (WriteError.isEmpty() && Fault.HitsCommit())
        WriteError = Fault.Reason();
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
