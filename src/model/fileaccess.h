#pragma once

#include <QString>

// Tells a file or folder that is not there from one that is there but may
// not be read, so that a permission problem is never reported as missing.

enum class TEntryKind { File, Folder };

// Empty when Path is a file the program may read (Kind File) or a folder it
// may list (Kind Folder). Otherwise the text for the user: MissingText when
// nothing of that kind is there, or a text that names Path and says that
// reading it is not permitted (the path itself, or a folder on its way).
QString ReadProblemText(const QString &Path, TEntryKind Kind, const QString &MissingText);
