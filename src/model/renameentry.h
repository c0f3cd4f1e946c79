#pragma once

#include <QString>

// How a rename of a file or folder went.
enum class TRenameOutcome {
    Renamed, // the entry has its new name (or had it already)
    NameTaken, // something of the new name exists; nothing was changed
    Failed // the entry could not be renamed
};

// Gives the file or folder From the path To, which must lie on the same
// file system. Never replaces anything: an existing file, folder or link
// at To leaves both entries as they were. A symbolic link at From is
// renamed itself, not what it points to.
TRenameOutcome RenameWithoutReplacing(const QString &From, const QString &To);
