#pragma once

#include <QString>

// Whether the file at Path may be replaced: nothing is there (no file,
// folder or link), or the user answered "File already exists! Override?"
// with Yes.
bool MayReplace(const QString &Path);
