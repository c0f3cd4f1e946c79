#pragma once

#include <QString>

// Opens the file or folder at Path with the desktop's default program (a
// folder in the file manager). When the desktop cannot open it (no file
// manager or launcher installed), says so in a message box naming Path.
// True when the desktop took it.
bool OpenInShell(const QString &Path);
