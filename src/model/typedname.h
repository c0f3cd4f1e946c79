#pragma once

#include <QString>

// Names that become file or folder names never leave their folder. A name
// typed by the user, or an entry of a map's lists that names a file or a
// folder, must be a plain name: not empty after trimming, not "." or "..",
// without a path separator ("/" or "\"), without control characters
// (a NUL would cut the path short) and not longer than a file name may be.

// The longest file name the file system takes, in bytes of its encoding.
constexpr int MaxNameBytes = 255;

// The outcome of checking a typed name: the path inside the folder, or the
// text that tells the user why the name cannot be used.
struct TCheckedName
{
    // Folder, "/", the trimmed name; empty when the name was refused.
    QString Path;
    // The message for the user; empty when the name was accepted.
    QString Refusal;

    bool Ok() const { return Refusal.isEmpty(); }
};

// Checks TypedName (surrounding blanks removed) as a new entry of Folder.
// Every dialog that asks for a file or folder name takes its path from here.
TCheckedName CheckedNameInFolder(const QString &Folder, const QString &TypedName);

// Empty when Name, taken as it stands, is a plain name; else why it is not.
QString PlainNameRefusal(const QString &Name);

// Empty when GraphicName can start an embedded-graphic marker's name; else
// the message why not. A marker is "graphic@x-y" without extension, so the
// graphic's name must be a plain name without "." and "@".
QString MarkerGraphicRefusal(const QString &GraphicName);

// Empty when Caption may follow the "@" of a quick spot without picture;
// else the message why not. Such a spot is a file without extension, so a
// "." in its name would be taken for one and the spot never listed again.
QString NoPictureCaptionRefusal(const QString &Caption);
