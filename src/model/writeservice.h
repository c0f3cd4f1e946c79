#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// The one door through which the program writes a file. A write goes to a
// temporary file next to the target, unbuffered, so that every failed write
// call is seen at once; only when all bytes were written, flushed to disk and
// closed without error does the temporary file take the target's place. On
// any failure the target stays as it was, byte for byte, and the result
// carries the reason in words for the user.

// The outcome of a write: success, or the reason of the failure.
class TWriteResult
{
public:
    static TWriteResult Success() { return TWriteResult(QString()); }
    static TWriteResult Failure(const QString &Reason) { return TWriteResult(Reason); }

    bool Ok() const { return FReason.isNull(); }
    explicit operator bool() const { return Ok(); }
    // "Cannot write "<path>": <why>"; empty on success.
    const QString &Reason() const { return FReason; }

private:
    explicit TWriteResult(const QString &Reason) : FReason(Reason) {}
    QString FReason;
};

// Fills Device with the file's content. Returns an empty text when it wrote
// everything, else why it could not (an encoder's error, for example).
using TFileWriter = std::function<QString(QIODevice &Device)>;

// Writes FileNamePath atomically with Writer. A symbolic link keeps pointing
// at its target, which receives the new content.
TWriteResult WriteFileAtomically(const QString &FileNamePath, const TFileWriter &Writer);

// Writes Bytes to FileNamePath atomically. A file that already holds exactly
// Bytes is left alone, so an unchanged file keeps its time and inode.
TWriteResult WriteFileAtomically(const QString &FileNamePath, const QByteArray &Bytes);
