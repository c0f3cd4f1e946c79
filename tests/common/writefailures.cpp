#include "writefailures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

namespace {

constexpr qint64 RoomForTheWriters = 1024 * 1024;
const QString FillerName = QStringLiteral(".filler");

qint64 TreeSize(const QString &Folder)
{
    qint64 Size = 0;
    QDirIterator It(Folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (It.hasNext())
        Size += It.nextFileInfo().size();
    return Size;
}

bool CopyTree(const QString &From, const QString &To)
{
    QDirIterator It(From, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (It.hasNext()) {
        const QFileInfo Entry = It.nextFileInfo();
        const QString Copy = To + QLatin1Char('/') + QDir(From).relativeFilePath(Entry.filePath());
        if (Entry.isDir() ? !QDir().mkpath(Copy) : !QFile::copy(Entry.filePath(), Copy))
            return false;
    }
    return true;
}

bool MountTmpfs(const QString &Folder, qint64 Size)
{
    const QByteArray Options = "size=" + QByteArray::number(Size);
    return geteuid() == 0
        && mount("tmpfs", QFile::encodeName(Folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, Options.constData())
        == 0;
}

// Folder with its content on a tmpfs of its own, with room for the content
// and a little more.
bool MoveOntoTmpfs(const QString &Folder)
{
    const QString Aside = Folder + QStringLiteral(".aside");
    if (geteuid() != 0 || !QDir().rename(Folder, Aside))
        return false;
    if (!QDir().mkdir(Folder) || !MountTmpfs(Folder, TreeSize(Aside) + RoomForTheWriters)) {
        QDir(Folder).removeRecursively();
        QDir().rename(Aside, Folder);
        return false;
    }
    if (!CopyTree(Aside, Folder))
        qFatal("cannot copy %s onto its small file system", qPrintable(Folder));
    QDir(Aside).removeRecursively();
    return true;
}

void FillUp(const QString &Folder)
{
    QFile Filler(Folder + QLatin1Char('/') + FillerName);
    if (!Filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        qFatal("cannot fill %s", qPrintable(Folder));
    const QByteArray Chunk(64 * 1024, 'f');
    while (Filler.write(Chunk) == Chunk.size())
        ;
}

TWriteStep StepOf(TWriteFailure Failure)
{
    switch (Failure) {
    case TWriteFailure::OpenTemporary:
        return TWriteStep::OpenTemporary;
    case TWriteFailure::ShortWrite:
        return TWriteStep::ShortWrite;
    case TWriteFailure::Sync:
        return TWriteStep::Sync;
    case TWriteFailure::Close:
        return TWriteStep::Close;
    case TWriteFailure::Rename:
        return TWriteStep::Rename;
    case TWriteFailure::Write:
    case TWriteFailure::FullDisk:
        break;
    }
    return TWriteStep::Write;
}

} // namespace

void AddWriteFailureRows()
{
    AddWriteStepRows();
    QTest::newRow("full disk") << TWriteFailure::FullDisk;
}

void AddWriteStepRows()
{
    QTest::addColumn<TWriteFailure>("Failure");
    QTest::newRow("open of the temporary file") << TWriteFailure::OpenTemporary;
    QTest::newRow("write, no space") << TWriteFailure::Write;
    QTest::newRow("short write") << TWriteFailure::ShortWrite;
    QTest::newRow("sync") << TWriteFailure::Sync;
    QTest::newRow("close") << TWriteFailure::Close;
    QTest::newRow("rename") << TWriteFailure::Rename;
}

TFailingWrites::TFailingWrites(TWriteFailure Failure, const QString &Folder, const QString &TargetEnding)
    : FFailure(Failure)
    , FFolder(QDir::cleanPath(Folder))
    , FTargetEnding(TargetEnding)
{
    if (Failure == TWriteFailure::FullDisk)
        FMounted = MoveOntoTmpfs(FFolder);
}

TFailingWrites::~TFailingWrites()
{
    DisarmWriteFault();
    if (FMounted)
        umount2(QFile::encodeName(FFolder).constData(), MNT_DETACH);
}

TChildOutcome TFailingWrites::Run(const std::function<bool()> &Action) const
{
    if (FFailure == TWriteFailure::FullDisk)
        return FMounted ? RunOnSmallDisk(Action) : RunOnFullDisk(0, Action);
    ArmWriteFault({ StepOf(FFailure), FTargetEnding, 0, true });
    const bool Passed = Action();
    DisarmWriteFault();
    return Passed ? TChildOutcome::ActionTrue : TChildOutcome::ActionFalse;
}

TChildOutcome TFailingWrites::RunOnSmallDisk(const std::function<bool()> &Action) const
{
    FillUp(FFolder);
    const bool Passed = Action();
    QFile::remove(FFolder + QLatin1Char('/') + FillerName);
    return Passed ? TChildOutcome::ActionTrue : TChildOutcome::ActionFalse;
}

QString TFailingWrites::Why() const
{
    if (FFailure != TWriteFailure::FullDisk)
        return WriteFaultReason(StepOf(FFailure));
    return QString::fromLocal8Bit(std::strerror(FMounted ? ENOSPC : EFBIG));
}

QString TFailingWrites::Reason(const QString &FileNamePath) const
{
    return QStringLiteral("Cannot write \"%1\": %2").arg(FileNamePath, Why());
}
