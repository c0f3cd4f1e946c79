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
// carries the reason in words for the user. A file that already holds
// exactly the new content is left alone, so an unchanged file keeps its time
// and inode.

// The outcome of a write: success, or the reason of the failure.
class TWriteResult
{
public:
    static TWriteResult Success() { return TWriteResult(); }
    static TWriteResult Failure(const QString &FileNamePath, const QString &Why);

    bool Ok() const { return FWhy.isNull(); }
    // The file that was not written; empty on success.
    const QString &FileNamePath() const { return FFileNamePath; }
    // Why it was not written ("No space left on device"); empty on success.
    const QString &Why() const { return FWhy; }
    // The sentence for the user: "Cannot write "<path>": <why>"; just Why
    // when the failure names no file (an error that already names it).
    QString Reason() const;

private:
    TWriteResult() = default;
    QString FFileNamePath;
    QString FWhy;
};

// Fills Device (a buffer in memory) with the file's content. Returns an
// empty text when it wrote everything, else why it could not (an encoder's
// error, for example).
using TFileWriter = std::function<QString(QIODevice &Device)>;

// Throws EKivoError with the reason when Result is a failure; for callers
// whose write errors reach their own caller.
void ThrowOnFailure(const TWriteResult &Result);

// Writes Bytes to FileNamePath atomically. A symbolic link keeps pointing at
// its target, which receives the new content.
TWriteResult WriteFileAtomically(const QString &FileNamePath, const QByteArray &Bytes);

// Writes what Writer produces to FileNamePath atomically.
TWriteResult WriteFileAtomically(const QString &FileNamePath, const TFileWriter &Writer);
