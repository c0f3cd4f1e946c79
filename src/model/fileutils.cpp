/*
 * Stateless helpers for listing folders, matching names, deleting, and handling paths and
 * separated text. ListFiles, ListSubFolders and FindEntryIgnoringCase share FolderEntries, so they
 * see hidden entries and the same order; ListFiles filters the names through MatchesMask. The path
 * functions turn "\" into "/" before Qt resolves anything.
 */
#include "fileutils.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace {

bool MatchFrom(QStringView Name, QStringView Mask)
{
    while (!Mask.isEmpty()) {
        const QChar M = Mask.front();
        if (M == QLatin1Char('*')) {
            Mask = Mask.mid(1);
            // Tries each length the "*" may cover, the whole rest of Name included, so a trailing
            // "*" also matches nothing. For "abc" and "a*c", the rest "c" fails against "bc" and
            // matches after one skip.
            for (qsizetype Skip = 0; Skip <= Name.size(); ++Skip)
                if (MatchFrom(Name.mid(Skip), Mask))
                    return true;
            return false;
        }
        if (Name.isEmpty())
            return false;
        if (M != QLatin1Char('?') && M.toCaseFolded() != Name.front().toCaseFolded())
            return false;
        Name = Name.mid(1);
        Mask = Mask.mid(1);
    }
    // With the mask used up, leftover characters mean no match: the mask "ab" does not match
    // "abc".
    return Name.isEmpty();
}

// The names of Folder's entries of the given kinds, sorted by character
// code, so that every listing of the program (and of the command-line tool)
// comes in the same order on every file system.
QStringList FolderEntries(const QString &Folder, QDir::Filters Kinds)
{
    QStringList Names
        = QDir(Folder).entryList(Kinds | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    // Compares character codes without regard to locale or case, so "B" comes before "a".
    std::sort(Names.begin(), Names.end(), [](const QString &A, const QString &B) { return A.compare(B) < 0; });
    return Names;
}

QString WithForwardSlashes(QString Path)
{
    return Path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

QString LastPathComponent(const QString &Path)
{
    QStringView Trimmed(Path);
    // Stops at one character, so that "/" is not trimmed away; its last component is empty.
    while (Trimmed.size() > 1 && Trimmed.endsWith(QLatin1Char('/')))
        Trimmed.chop(1);
    return Trimmed.mid(Trimmed.lastIndexOf(QLatin1Char('/')) + 1).toString();
}

bool MatchesMask(const QString &Name, const QString &Mask)
{
    // Taken before the wildcard matching, which would demand a "." in the name: "README" matches
    // here.
    if (Mask == QLatin1String("*.*"))
        return true;
    if (Mask == QLatin1String("*."))
        return !Name.contains(QLatin1Char('.'));
    return MatchFrom(Name, Mask);
}

QString FindEntryIgnoringCase(const QString &Folder, const QString &Name)
{
    const QString Exact = Folder + QLatin1Char('/') + Name;
    if (QFileInfo::exists(Exact))
        return Exact;
    for (const QString &Entry : FolderEntries(Folder, QDir::AllEntries))
        if (Entry.compare(Name, Qt::CaseInsensitive) == 0)
            return Folder + QLatin1Char('/') + Entry;
    return Exact;
}

void ListFiles(const QString &Folder, const QString &Mask, QStringList &List, TListFilesMode Mode)
{
    List.clear();
    const QString Prefix = Folder.endsWith(QLatin1Char('/')) ? Folder : Folder + QLatin1Char('/');
    for (const QString &Name : FolderEntries(Folder, QDir::AllEntries))
        if (MatchesMask(Name, Mask))
            List.append(Mode == lfmFullPath ? Prefix + Name : Name);
}

int ListSubFolders(const QString &Folder, QStringList &List)
{
    List.clear();
    for (const QString &Name : FolderEntries(Folder, QDir::Dirs))
        List.append(Folder + QLatin1Char('/') + Name);
    return int(List.size());
}

bool DeleteToShell(const QString &Path)
{
    const QFileInfo Info(Path);
    // A link to a folder must not reach removeRecursively, which would empty the folder it points
    // to; QFile::remove takes away just the link.
    if (Info.isDir() && !Info.isSymLink())
        return QDir(Path).removeRecursively();
    return QFile::remove(Path);
}

bool DroppedFilesToList(const QMimeData *Drop, QStringList &List)
{
    if (!Drop || !Drop->hasUrls())
        return false;
    bool Any = false;
    for (const QUrl &Url : Drop->urls()) {
        if (!Url.isLocalFile())
            continue;
        List.append(Url.toLocalFile());
        Any = true;
    }
    return Any;
}

QString TimeStampText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString RelativePath(const QString &Target, const QString &BaseFolder)
{
    return QDir(WithForwardSlashes(BaseFolder)).relativeFilePath(WithForwardSlashes(Target));
}

QString AbsolutePath(const QString &Relative, const QString &BaseFolder)
{
    // Relative is joined to BaseFolder even when it starts with "/". "..\photos\pic.jpg" under
    // "/maps/Alps" gives "/maps/photos/pic.jpg".
    return QDir::cleanPath(WithForwardSlashes(BaseFolder) + QLatin1Char('/') + WithForwardSlashes(Relative));
}

QString SplitFirstToken(QString &Text, const QString &Separator)
{
    if (Text.isEmpty())
        return {};
    // The closing separator lets the last field be cut like the others: "a+b" becomes "a+b+",
    // gives "a" and leaves "b+", which gives "b" and leaves nothing. Separator must not be empty,
    // or Text would never get shorter.
    if (!Text.endsWith(Separator))
        Text += Separator;
    const qsizetype At = Text.indexOf(Separator);
    const QString Field = Text.left(At);
    Text.remove(0, At + Separator.size());
    return Field;
}

bool EntryExists(const QString &Path)
{
    const QFileInfo Info(Path);
    // exists() follows links and is false for a link whose target is gone; isSymLink catches that
    // case.
    return Info.exists() || Info.isSymLink();
}

bool SameFile(const QString &A, const QString &B)
{
    const QString CanonicalA = QFileInfo(A).canonicalFilePath();
    // The canonical path of a missing file is empty, so without this check two missing files would
    // count as the same.
    return !CanonicalA.isEmpty() && CanonicalA == QFileInfo(B).canonicalFilePath();
}
