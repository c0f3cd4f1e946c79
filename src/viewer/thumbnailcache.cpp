#include "thumbnailcache.h"

#include "model/picturereader.h"

#include <QFileInfo>
#include <QSet>

TThumbnailFile TThumbnailFile::OnDisk(const QString &Path)
{
    const QFileInfo Info(Path);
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
    FEntries.insert(File.Path, { File, Source.Size, {} });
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
    if (Found != FEntries.end() && Found->File == File)
        Found->Thumbnail = Thumbnail;
}

void TThumbnailCache::Retain(const QStringList &Paths)
{
    const QSet<QString> Kept(Paths.begin(), Paths.end());
    FEntries.removeIf([&Kept](const auto &Entry) { return !Kept.contains(Entry.key()); });
}

const TThumbnailCache::TEntry *TThumbnailCache::Find(const TThumbnailFile &File) const
{
    const auto Found = FEntries.constFind(File.Path);
    return Found != FEntries.cend() && Found->File == File ? &*Found : nullptr;
}
