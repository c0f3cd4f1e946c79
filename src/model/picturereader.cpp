#include "picturereader.h"

#include "exiforientation.h"
#include "pictureheader.h"
#include "picturememory.h"

#include <QFile>
#include <QImageReader>

namespace {

// A picture's stored size and the orientation it is shown in.
struct THeader
{
    QSize Stored;
    int Orientation = 1;
    QString Error;
};

QString CannotRead(const QString &FileNamePath, const QString &Why)
{
    return QStringLiteral("Cannot read the picture \"%1\": %2").arg(FileNamePath, Why);
}

// A reader that recognised the format but failed on the header gives no
// reason of its own.
QString HeaderProblem(const QImageReader &Reader)
{
    if (Reader.error() != QImageReader::UnknownError)
        return Reader.errorString();
    return QStringLiteral("its header is damaged");
}

THeader HeaderThroughReader(const QString &FileNamePath)
{
    QImageReader Reader(FileNamePath);
    Reader.setDecideFormatFromContent(true);
    PreparePictureReader(Reader);
    const QSize Size = Reader.size();
    if (Size.isEmpty())
        return { {}, 1, CannotRead(FileNamePath, HeaderProblem(Reader)) };
    return { Size, 1, {} };
}

THeader ReadHeader(const QString &FileNamePath, TPictureKind Kind)
{
    // Unbuffered: the header reader asks for a few bytes per segment and
    // seeks over the rest, so a read buffer would only be refilled and dropped.
    QFile File(FileNamePath);
    if (!File.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return { {}, 1, CannotRead(FileNamePath, File.errorString()) };
    const TPictureHeader Header = ReadPictureHeader(File);
    if (Header.Format == TPictureHeader::TFormat::Unknown)
        return HeaderThroughReader(FileNamePath);
    if (!Header.Problem.isEmpty())
        return { {}, 1, CannotRead(FileNamePath, Header.Problem) };
    return { Header.Size, Kind == TPictureKind::Photo ? Header.Orientation : 1, {} };
}

// The header, failing also when the picture would not fit in memory.
THeader CheckedHeader(const QString &FileNamePath, TPictureKind Kind)
{
    THeader Header = ReadHeader(FileNamePath, Kind);
    if (Header.Error.isEmpty())
        Header.Error = PictureMemoryProblem(FileNamePath, Header.Stored);
    return Header;
}

} // namespace

TPictureSize PictureSize(const QString &FileNamePath, TPictureKind Kind)
{
    const THeader Header = CheckedHeader(FileNamePath, Kind);
    if (!Header.Error.isEmpty())
        return { {}, Header.Error };
    return { OrientedSize(Header.Stored, Header.Orientation), {} };
}

// The decoder scales the stored pixels, so a size as shown is turned back
// first (turning by 5..8 swaps the sides, which is its own inverse).
TPicture ReadPicture(const QString &FileNamePath, TPictureKind Kind, QSize ScaledSize)
{
    const THeader Header = CheckedHeader(FileNamePath, Kind);
    if (!Header.Error.isEmpty())
        return { {}, Header.Error };
    QImageReader Reader(FileNamePath);
    Reader.setDecideFormatFromContent(true);
    PreparePictureReader(Reader);
    if (ScaledSize.isValid())
        Reader.setScaledSize(OrientedSize(ScaledSize, Header.Orientation));
    const QImage Image = Reader.read();
    if (Image.isNull())
        return { {}, CannotRead(FileNamePath, Reader.errorString()) };
    return { OrientedImage(Image, Header.Orientation), {} };
}

void PreparePictureReader(QImageReader &Reader)
{
    SetPictureAllocationLimit();
    Reader.setAutoTransform(false);
}
