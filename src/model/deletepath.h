#pragma once

#include <QString>

// How a deleted file or folder went.
enum class TDeleteOutcome {
    Trashed, // moved to the desktop's trash
    Deleted, // deleted for good: the file system has no trash
    LinkRemoved, // a symbolic link: only the link is gone, its target stays
    Failed // nothing, or not all, could be removed
};

// Deletes the file or folder at Path as the user's delete commands do. A
// symbolic link loses only the link. Anything else goes to the desktop's
// trash where its file system has one, and is deleted for good where it
// has none.
TDeleteOutcome DeleteToTrash(const QString &Path);

// Deletes the file or folder at Path for good, with all its content. A
// symbolic link, at Path or anywhere inside, is removed as a link: what it
// points to is never entered. False when anything could not be removed.
bool DeletePermanently(const QString &Path);
