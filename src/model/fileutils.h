#pragma once

#include <QString>
#include <QStringList>

class QMimeData;

// Folder listings, deleting, paths and list splitting shared by the whole
// program. None of them keeps state. Paths inside the program always use "/".

enum TListFilesMode {
    lfmFullPath = 1, // Folder, "/", name
    lfmName = 2, // the bare name
};

// The last component of Path, a trailing "/" ignored: "/maps/Alps/" gives "Alps".
QString LastPathComponent(const QString &Path);

// Whether Name matches Mask: "*" and "?" wildcards, letter case ignored;
// "*." matches names without any ".", "*.*" matches every name.
bool MatchesMask(const QString &Name, const QString &Mask);

// The path of the entry Name inside Folder, found as a Windows copy of a map
// may spell it: the entry of exactly that name when there is one, else the
// first (by character code) whose name differs only in letter case, so the
// name on disk is kept as it is. Without either, Folder, "/", Name as given.
QString FindEntryIgnoringCase(const QString &Folder, const QString &Name);

// Empties List, then adds every entry of Folder (files and sub-folders alike)
// whose name matches Mask, sorted by character code. A folder
// that does not exist gives an empty list.
void ListFiles(const QString &Folder, const QString &Mask, QStringList &List, TListFilesMode Mode);

// Empties List, then adds the full path of every sub-folder of Folder,
// sorted by name as ListFiles sorts; returns their number.
int ListSubFolders(const QString &Folder, QStringList &List);

// Deletes the file, or the folder with all its content, at Path at once,
// without asking and without undo. A symbolic link is removed, never what
// it points to. True on success.
bool DeleteToShell(const QString &Path);

// Adds the local path of every file in a drop, in drop order; true when
// there was at least one.
bool DroppedFilesToList(const QMimeData *Drop, QStringList &List);

// The local date and time as 14 digits without separators: 20190313142501.
QString TimeStampText();

// Target relative to the folder BaseFolder, with ".." steps where needed
// ("maps/Alps/pic.jpg", "../photos/pic.jpg"). Both paths may use "\" or "/".
QString RelativePath(const QString &Target, const QString &BaseFolder);

// BaseFolder, "/", Relative with "." and ".." steps resolved. Relative may
// use "\" separators, as paths stored by the program on Windows do.
QString AbsolutePath(const QString &Relative, const QString &BaseFolder);

// Removes and returns the first field of a Separator-separated Text. When
// Text does not end with Separator, one is appended first, so repeated calls
// until Text is empty yield every field, empty ones included ("a++b" gives
// "a", "", "b"). An empty Text gives an empty field and stays empty.
QString SplitFirstToken(QString &Text, const QString &Separator);

// Whether anything is at Path: a file, a folder, or a link, even one whose
// target is gone.
bool EntryExists(const QString &Path);

// Whether A and B name one existing file, links resolved.
bool SameFile(const QString &A, const QString &B);
