#pragma once

#include "fulldisk.h"

#include "model/writefault.h"

#include <QMetaType>
#include <QString>

#include <functional>

// The ways a write fails in the tables of the writers' tests: each step of
// the write service made to fail, and a real file system without room.
enum class TWriteFailure { OpenTemporary, Write, ShortWrite, Sync, Close, Rename, FullDisk };
Q_DECLARE_METATYPE(TWriteFailure)

// Adds the column "Failure" with one row for each way.
void AddWriteFailureRows();
// The same without the full disk, for a test whose other writes must succeed.
void AddWriteStepRows();

// Makes writes fail one way while Run's action runs. A step fails for every
// write whose target ends with TargetEnding. The full disk is a tmpfs of its
// own that Folder (with its content) is moved onto, when the test may mount
// one (as root); else the action runs in a child process whose files cannot
// grow. The action's effects on memory are then lost with the child, so it
// checks what it needs itself and returns the verdict; what it wrote to disk
// the test inspects afterwards, before this object goes.
class TFailingWrites
{
public:
    TFailingWrites(TWriteFailure Failure, const QString &Folder, const QString &TargetEnding);
    ~TFailingWrites();
    TFailingWrites(const TFailingWrites &) = delete;
    TFailingWrites &operator=(const TFailingWrites &) = delete;

    // Unavailable when neither a small file system nor a file size limit
    // could be had; the test then skips.
    TChildOutcome Run(const std::function<bool()> &Action) const;

    // The words the failure gives, which the user is to read.
    QString Why() const;
    // The write service's sentence for the failed write of FileNamePath.
    QString Reason(const QString &FileNamePath) const;

private:
    TChildOutcome RunOnSmallDisk(const std::function<bool()> &Action) const;

    TWriteFailure FFailure;
    QString FFolder;
    QString FTargetEnding;
    bool FMounted = false;
};

// Skips the test when Outcome says that the failure could not be had.
#define SKIP_WITHOUT_FAILING_WRITES(Outcome)                                                                           \
    if ((Outcome) == TChildOutcome::Unavailable)                                                                       \
    QSKIP("neither a small file system nor a file size limit is available")
