/*
 * Turns a PNG file, a JPEG file or clipboard data into a bitmap ready for blending, or into a
 * message. Sizes are checked first, then the pixels are decoded, and the result leaves through
 * Taken or Refused; a missing file returns an empty result instead. Encoded clipboard data goes
 * through DecodedPicture, which reads one buffer several times and so depends on EncodedSize
 * rewinding it.
 */
#include "editsessionpictures.h"

#include "model/pictureheader.h"
#include "model/picturememory.h"
#include "model/picturereader.h"
#include "model/tiledpng.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>

namespace {

const QString ClipboardName = QStringLiteral("from the clipboard");

TEditorPicture Refused(const QString &Message)
{
    return { TBitmap32(), Message };
}

TEditorPicture Taken(TBitmap32 Bitmap)
{
    Bitmap.DrawMode = TDrawMode::dmBlend;
    return { std::move(Bitmap), QString() };
}

// Whether the JPEG or PNG header of FileName gives a side of 0 pixels.
bool HeaderWithoutPixels(const QString &FileName)
{
    QFile File(FileName);
    // A file that cannot be opened gives false here, which leaves the failure to the reading that
    // follows.
    return File.open(QIODevice::ReadOnly) && ReadPictureHeader(File).NoPixels;
}

// The picture's size from the header of Device, empty when there is none
// or it gives no pixels.
QSize EncodedSize(QIODevice &Device)
{
    const TPictureHeader Header = ReadPictureHeader(Device);
    // The header reading moved the position; whoever reads next, the reader below or the caller,
    // must begin at the first byte.
    Device.seek(0);
    if (Header.Format != TPictureHeader::TFormat::Unknown)
        return Header.Size;
    QImageReader Reader(&Device);
    PreparePictureReader(Reader);
    const QSize Size = Reader.size();
    Device.seek(0);
    return Size;
}

TEditorPicture DecodedPicture(QByteArray Bytes)
{
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::ReadOnly);
    const QSize Size = EncodedSize(Buffer);
    // Also true for the invalid size QImageReader gives when it cannot tell one.
    if (Size.isEmpty())
        return Refused(ConversionErrorMessage());
    const QString Problem = PictureMemoryProblem(ClipboardName, Size);
    if (!Problem.isEmpty())
        return Refused(Problem);
    QImageReader Reader(&Buffer);
    PreparePictureReader(Reader);
    TBitmap32 Bitmap;
    Bitmap.Assign(Reader.read());
    // QImageReader returns a null image when decoding fails, so a good header alone does not prove
    // there are pixels.
    if (Bitmap.Empty())
        return Refused(ConversionErrorMessage());
    return Taken(std::move(Bitmap));
}

// The encoded picture formats of Data that the reader decodes, PNG first.
QStringList PictureFormats(const QMimeData &Data)
{
    QStringList Formats;
    for (const QByteArray &Type : QImageReader::supportedMimeTypes())
        if (Data.hasFormat(QString::fromLatin1(Type)))
            Formats.append(QString::fromLatin1(Type));
    // Moves PNG to the front without listing it twice: BMP, PNG becomes PNG, BMP.
    if (Formats.removeAll(QStringLiteral("image/png")) > 0)
        Formats.prepend(QStringLiteral("image/png"));
    return Formats;
}

} // namespace

QString PNGSizeMismatchMessage()
{
    return QStringLiteral("Grösse der PNG-Datei stimmt nicht überein!");
}

QString ConversionErrorMessage()
{
    return QStringLiteral("Conversion error!");
}

QString NotPictureFormatMessage()
{
    return QStringLiteral("Not picture format!");
}

TEditorPicture ReadPNGForInsert(const QString &FileName, QSize Size)
{
    if (!QFileInfo(FileName).isFile())
        return {};
    if (HeaderWithoutPixels(FileName))
        return Refused(ConversionErrorMessage());
    const TPictureSize Stored = PictureSize(FileName, TPictureKind::MapPicture);
    if (!Stored.Ok())
        return Refused(Stored.Error);
    // Compared before decoding, so a file of the wrong size costs no pixel memory.
    if (Stored.Size != Size)
        return Refused(PNGSizeMismatchMessage());
    TBitmap32 Bitmap;
    // When the tiled reader declines the file, the general reader decodes it as a whole image,
    // which is then put into tiles.
    if (!ReadTiledPNG(FileName, Bitmap, TPNGPixels::AsStored)) {
        const TPicture Picture = ReadPicture(FileName, TPictureKind::MapPicture);
        if (!Picture.Ok())
            return Refused(Picture.Error);
        AssignTiled(Bitmap, Picture.Image);
    }
    // The check above saw only the size reported beforehand; this one holds for the pixels
    // actually decoded by either route.
    if (QSize(Bitmap.Width(), Bitmap.Height()) != Size)
        return Refused(PNGSizeMismatchMessage());
    return Taken(std::move(Bitmap));
}

TEditorPicture ReadJPEGForPaste(const QString &FileName)
{
    if (!QFileInfo(FileName).isFile())
        return {};
    if (HeaderWithoutPixels(FileName))
        return Refused(ConversionErrorMessage());
    TPicture Picture = ReadPicture(FileName, TPictureKind::MapPicture);
    if (!Picture.Ok())
        return Refused(Picture.Error);
    TBitmap32 Bitmap;
    // RGB32 has no transparency, so the picture stays opaque although Taken sets blend mode.
    Bitmap.Assign(std::move(Picture.Image).convertToFormat(QImage::Format_RGB32));
    return Taken(std::move(Bitmap));
}

TEditorPicture PictureFromMimeData(const QMimeData &Data)
{
    const QStringList Formats = PictureFormats(Data);
    // Only the first format is tried: if it fails to decode, its message is returned and neither
    // the other formats nor the image data are consulted.
    if (!Formats.isEmpty())
        return DecodedPicture(Data.data(Formats.first()));
    if (!Data.hasImage())
        return Refused(NotPictureFormatMessage());
    TBitmap32 Bitmap;
    Bitmap.Assign(qvariant_cast<QImage>(Data.imageData()));
    if (Bitmap.Empty())
        return Refused(ConversionErrorMessage());
    return Taken(std::move(Bitmap));
}
