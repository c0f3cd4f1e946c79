#pragma once

#include <QString>

// The folder picker, titled Caption and kept to folders below Root, with
// Directory preselected when it exists (otherwise Directory is emptied
// first). EditBox, ShowFiles and NewFolderButton switch the name field, the
// listing of files and the creation of new folders. Modal: the other windows
// are disabled while it is open. True with the chosen folder in Directory.
bool PickFolder(const QString &Caption, const QString &Root, QString &Directory, bool EditBox, bool ShowFiles,
    bool NewFolderButton);
