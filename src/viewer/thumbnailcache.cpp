/*
 * Keeps picture sizes and thumbnails by path and matches them by file version. SourceSize has to
 * run first for a file, as StoreThumbnail only fills an existing entry. FWithThumbnail mirrors
 * which entries hold a thumbnail, so dropping them visits just those paths.
 */
#include "thumbnailcache.h"

#include "model/picturereader.h"

#include <QFileInfo>

TThumbnailFile TThumbnailFile::OnDisk(const QString &Path)
{
    const QFileInfo Info(Path);
    // A directory counts as missing too.
    if (!Info.isFile())
        return { Path, -1, -1 };
    return { Path, Info.size(), Info.lastModified().toMSecsSinceEpoch() };
}

QSize TThumbnailCache::SourceSize(const TThumbnailFile &File, QString &Error)
{
    if (const TEntry *Entry = Find(File))
        return Entry->Source;
    const TPictureSize Source = PictureSize(File.Path, TPictureKind::Photo);
    if (!Source.Ok()) {
        Error = Source.Error;
        return {};
    }
    // Replaces the entry of an older version together with its thumbnail, so the path must leave
    // FWithThumbnail as well.
    FEntries.insert(File.Path, { File, Source.Size, {} });
    FWithThumbnail.remove(File.Path);
    return Source.Size;
}

QImage TThumbnailCache::Thumbnail(const TThumbnailFile &File, QSize Size) const
{
    const TEntry *Entry = Find(File);
    return Entry && Entry->Thumbnail.size() == Size ? Entry->Thumbnail : QImage();
}

QImage TThumbnailCache::AnyThumbnail(const TThumbnailFile &File) const
{
    const TEntry *Entry = Find(File);
    return Entry ? Entry->Thumbnail : QImage();
}

void TThumbnailCache::StoreThumbnail(const TThumbnailFile &File, const QImage &Thumbnail)
{
    const auto Found = FEntries.find(File.Path);
    // An unknown path or another version is ignored, so a thumbnail never joins the size of a
    // different file version.
    if (Found == FEntries.end() || Found->File != File)
        return;
    Found->Thumbnail = Thumbnail;
    FWithThumbnail.insert(File.Path);
}

void TThumbnailCache::Retain(const QStringList &Paths)
{
    const QSet<QString> Kept(Paths.begin(), Paths.end());
    FEntries.removeIf([&Kept](const auto &Entry) { return !Kept.contains(Entry.key()); });
    FWithThumbnail.intersect(Kept);
}

void TThumbnailCache::KeepThumbnailsOf(const QSet<QString> &Paths)
{
    for (auto Path = FWithThumbnail.begin(); Path != FWithThumbnail.end();) {
        if (Paths.contains(*Path)) {
            ++Path;
            continue;
        }
        // The path has an entry here, so operator[] adds none.
        FEntries[*Path].Thumbnail = QImage();
        Path = FWithThumbnail.erase(Path);
    }
}

const TThumbnailCache::TEntry *TThumbnailCache::Find(const TThumbnailFile &File) const
{
    const auto Found = FEntries.constFind(File.Path);
    return Found != FEntries.cend() && Found->File == File ? &*Found : nullptr;
}
