#include "renameentry.h"

#include "fileutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

// The kernel refuses an existing target itself (RENAME_NOREPLACE), so no
// other program can slip a file in between a check and the rename.
TRenameOutcome RenameWithoutReplacing(const QString &From, const QString &To)
{
    const QString Source = QDir::cleanPath(From);
    const QString Target = QDir::cleanPath(To);
    if (Source == Target)
        return EntryExists(Source) ? TRenameOutcome::Renamed : TRenameOutcome::Failed;
    if (!EntryExists(Source))
        return TRenameOutcome::Failed;
    if (EntryExists(Target))
        return TRenameOutcome::NameTaken;
    const QByteArray SourceName = QFile::encodeName(Source);
    const QByteArray TargetName = QFile::encodeName(Target);
    if (::renameat2(AT_FDCWD, SourceName.constData(), AT_FDCWD, TargetName.constData(), RENAME_NOREPLACE) == 0)
        return TRenameOutcome::Renamed;
    return errno == EEXIST ? TRenameOutcome::NameTaken : TRenameOutcome::Failed;
}
