/*
 * Removes files, folders and links, testing for a link before any step that would follow it.
 * DeletePermanently and DeleteFolderContent call each other down the tree, and DeleteToTrash falls
 * back on them.
 */
#include "deletepath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool IsFolder(const QFileInfo &Info)
{
    // isDir() is also true for a link to a folder, hence the second test.
    return Info.isDir() && !Info.isSymLink();
}

bool DeleteFolderContent(const QString &Folder)
{
    bool AllGone = true;
    const QFileInfoList Entries
        = QDir(Folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    // The call stands left of &&, so the remaining entries are still deleted after one fails.
    for (const QFileInfo &Entry : Entries)
        AllGone = DeletePermanently(Entry.filePath()) && AllGone;
    return AllGone;
}

} // namespace

bool DeletePermanently(const QString &Path)
{
    const QFileInfo Info(QDir::cleanPath(Path));
    if (!IsFolder(Info))
        return QFile::remove(Info.filePath());
    return DeleteFolderContent(Info.filePath()) && QDir().rmdir(Info.filePath());
}

// A link is removed rather than moved to the trash, so that nothing but the
// link itself can be touched.
TDeleteOutcome DeleteToTrash(const QString &Path)
{
    const QFileInfo Info(QDir::cleanPath(Path));
    // Tested before exists(), which follows links and is false for a dangling one.
    if (Info.isSymLink())
        return QFile::remove(Info.filePath()) ? TDeleteOutcome::LinkRemoved : TDeleteOutcome::Failed;
    if (!Info.exists())
        return TDeleteOutcome::Failed;
    if (QFile::moveToTrash(Info.filePath()))
        return TDeleteOutcome::Trashed;
    return DeletePermanently(Info.filePath()) ? TDeleteOutcome::Deleted : TDeleteOutcome::Failed;
}
