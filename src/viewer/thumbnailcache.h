#pragma once

#include <QHash>
#include <QImage>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

// One version of a picture file: its path, byte size and modification time
// (milliseconds since the epoch). A file whose size or time changed is
// another version and is read again.
struct TThumbnailFile
{
    QString Path;
    qint64 Size = -1;
    qint64 Modified = -1;

    // The version on disk now; Size -1 when the file does not exist.
    static TThumbnailFile OnDisk(const QString &Path);
    bool operator==(const TThumbnailFile &) const = default;
};

// What the strip knows of each picture it showed: the picture's size from
// its header and, for the pictures near the visible part, the last thumbnail
// made of it. Entries belong to one file version; a lookup of another
// version finds nothing. The sizes cost a few bytes per picture; the
// thumbnails, which cost their pixels, are dropped by KeepThumbnailsOf.
class TThumbnailCache
{
public:
    // The picture size of File, from the cache or read from its header (the
    // content decides the format, not the extension). An empty size when the
    // file cannot be read; Error then holds the reader's message.
    QSize SourceSize(const TThumbnailFile &File, QString &Error);
    // The thumbnail of File made at exactly Size; a null image when none.
    QImage Thumbnail(const TThumbnailFile &File, QSize Size) const;
    // The thumbnail of File at any size; a null image when none.
    QImage AnyThumbnail(const TThumbnailFile &File) const;
    // Keeps Thumbnail for File when the cache still knows that version.
    void StoreThumbnail(const TThumbnailFile &File, const QImage &Thumbnail);
    // Forgets every file whose path is not in Paths.
    void Retain(const QStringList &Paths);
    // Drops the thumbnail of every file whose path is not in Paths; their
    // sizes stay known.
    void KeepThumbnailsOf(const QSet<QString> &Paths);
    // How many thumbnails are kept.
    int ThumbnailCount() const { return int(FWithThumbnail.size()); }

private:
    struct TEntry
    {
        TThumbnailFile File;
        QSize Source;
        QImage Thumbnail;
    };

    const TEntry *Find(const TThumbnailFile &File) const;

    QHash<QString, TEntry> FEntries;
    QSet<QString> FWithThumbnail; // the paths whose entry holds a thumbnail
};
