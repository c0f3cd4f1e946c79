#include "photometadata.h"

#include "jpegbandwriter.h"

#include <QFile>
#include <QFileInfo>

#include <exiv2/exiv2.hpp>

#include <mutex>

struct TPhotoMetadata::TData
{
    Exiv2::ExifData Exif;
    Exiv2::IptcData Iptc;
    Exiv2::XmpData Xmp;
    QByteArray ColourProfile;
};

namespace {

// The EXIF standard's thumbnail: at most 160 pixels on its longer side.
constexpr int ThumbnailSide = 160;
constexpr int ThumbnailQuality = 80;

// Where exiv2's messages go while it works for this thread. It warns of
// damaged metadata that it skips rather than throwing.
thread_local QString *Messages = nullptr;

void KeepFirst(QString &Problem, const QString &Message)
{
    if (Problem.isEmpty())
        Problem = Message.trimmed();
}

void CollectMessage(int, const char *Message)
{
    if (Messages)
        KeepFirst(*Messages, QString::fromUtf8(Message));
}

// exiv2's one-time set-up: its XMP toolkit is not set up safely by the
// threads that first use it, and its warnings come to CollectMessage
// rather than to the standard error.
void PrepareExiv2()
{
    static std::once_flag Once;
    std::call_once(Once, [] {
        Exiv2::XmpParser::initialize();
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::warn);
        Exiv2::LogMsg::setHandler(CollectMessage);
    });
}

// Runs Call, which uses exiv2, keeping the first warning or error in
// Problem. False when it was stopped by an error. exiv2 throws its own
// errors, the standard library's, and from its XMP toolkit errors of no
// standard type: nothing of them gets past here.
template <typename TCall> bool Guarded(QString &Problem, TCall Call)
{
    PrepareExiv2();
    Messages = &Problem;
    bool Done = false;
    try {
        Call();
        Done = true;
    } catch (const std::exception &Error) {
        KeepFirst(Problem, QString::fromLocal8Bit(Error.what()));
    } catch (...) {
        KeepFirst(Problem, QStringLiteral("the metadata library failed"));
    }
    Messages = nullptr;
    return Done;
}

QByteArray ToBytes(const Exiv2::byte *Data, long Size)
{
    return QByteArray(reinterpret_cast<const char *>(Data), qsizetype(Size));
}

template <typename TMetadata, typename TKey, typename TValue>
void ReplaceIfPresent(TMetadata &Metadata, const char *Key, const TValue &Value)
{
    const auto Found = Metadata.findKey(TKey(Key));
    if (Found != Metadata.end())
        *Found = Value;
}

// Picture as a small JPEG of nothing but its pixels, for the EXIF thumbnail.
QByteArray Thumbnail(const QImage &Picture)
{
    const QImage Small = Picture.width() > ThumbnailSide || Picture.height() > ThumbnailSide
        ? Picture.scaled(ThumbnailSide, ThumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        : Picture;
    // Only the pixels: a thumbnail with texts or a colour profile would
    // take room from the EXIF segment, which is at most 64 KB.
    const QImage Pixels(Small.constBits(), Small.width(), Small.height(), Small.bytesPerLine(), Small.format());
    QString Error;
    const QByteArray Jpeg = EncodeJpeg(Pixels, ThumbnailQuality, Error);
    if (!Error.isEmpty())
        throw std::runtime_error(Error.toStdString());
    return Jpeg;
}

bool HasThumbnail(const Exiv2::ExifData &Exif)
{
    for (const Exiv2::Exifdatum &Datum : Exif)
        if (Datum.groupName() == "Thumbnail")
            return true;
    return false;
}

Exiv2::ExifData UprightExif(Exiv2::ExifData Exif, const QImage &Picture)
{
    if (Exif.empty())
        return Exif;
    const auto Width = uint32_t(Picture.width());
    const auto Height = uint32_t(Picture.height());
    ReplaceIfPresent<Exiv2::ExifData, Exiv2::ExifKey>(Exif, "Exif.Image.Orientation", uint16_t(1));
    ReplaceIfPresent<Exiv2::ExifData, Exiv2::ExifKey>(Exif, "Exif.Image.ImageWidth", Width);
    ReplaceIfPresent<Exiv2::ExifData, Exiv2::ExifKey>(Exif, "Exif.Image.ImageLength", Height);
    Exif["Exif.Photo.PixelXDimension"] = Width;
    Exif["Exif.Photo.PixelYDimension"] = Height;
    const bool HadThumbnail = HasThumbnail(Exif);
    Exiv2::ExifThumb Thumb(Exif);
    Thumb.erase();
    if (HadThumbnail) {
        const QByteArray Jpeg = Thumbnail(Picture);
        Thumb.setJpegThumbnail(reinterpret_cast<const Exiv2::byte *>(Jpeg.constData()), long(Jpeg.size()),
            Exiv2::URational(72, 1), Exiv2::URational(72, 1), 2);
    }
    return Exif;
}

Exiv2::XmpData UprightXmp(Exiv2::XmpData Xmp, QSize Size)
{
    ReplaceIfPresent<Exiv2::XmpData, Exiv2::XmpKey>(Xmp, "Xmp.tiff.Orientation", 1);
    ReplaceIfPresent<Exiv2::XmpData, Exiv2::XmpKey>(Xmp, "Xmp.tiff.ImageWidth", Size.width());
    ReplaceIfPresent<Exiv2::XmpData, Exiv2::XmpKey>(Xmp, "Xmp.tiff.ImageLength", Size.height());
    ReplaceIfPresent<Exiv2::XmpData, Exiv2::XmpKey>(Xmp, "Xmp.exif.PixelXDimension", Size.width());
    ReplaceIfPresent<Exiv2::XmpData, Exiv2::XmpKey>(Xmp, "Xmp.exif.PixelYDimension", Size.height());
    return Xmp;
}

} // namespace

TPhotoMetadata TPhotoMetadata::Read(const QString &FileNamePath)
{
    TPhotoMetadata Metadata;
    if (FileNamePath.isEmpty())
        return Metadata;
    auto Data = std::make_shared<TData>();
    // An absolute path, which exiv2 cannot take for an address ("http:...").
    const std::string Path = QFile::encodeName(QFileInfo(FileNamePath).absoluteFilePath()).toStdString();
    if (Guarded(Metadata.FProblem, [&Data, &Path] {
            const auto Image = Exiv2::ImageFactory::open(Path, false);
            Image->readMetadata();
            Data->Exif = Image->exifData();
            Data->Iptc = Image->iptcData();
            Data->Xmp = Image->xmpData();
            if (Image->iccProfileDefined())
                Data->ColourProfile = ToBytes(Image->iccProfile()->pData_, Image->iccProfile()->size_);
        }))
        Metadata.F = std::move(Data);
    return Metadata;
}

bool TPhotoMetadata::Empty() const
{
    return !F || (F->Exif.empty() && F->Iptc.empty() && F->Xmp.empty() && F->ColourProfile.isEmpty());
}

QByteArray TPhotoMetadata::WrittenInto(const QByteArray &Jpeg, const QImage &Picture, QString &Problem) const
{
    if (Empty())
        return Jpeg;
    QByteArray Written;
    const bool Done = Guarded(Problem, [this, &Jpeg, &Picture, &Written] {
        const auto Image
            = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(Jpeg.constData()), long(Jpeg.size()));
        Image->readMetadata();
        Image->setExifData(UprightExif(F->Exif, Picture));
        Image->setIptcData(F->Iptc);
        Image->setXmpData(UprightXmp(F->Xmp, Picture.size()));
        if (!Image->iccProfileDefined() && !F->ColourProfile.isEmpty()) {
            Exiv2::DataBuf Profile(
                reinterpret_cast<const Exiv2::byte *>(F->ColourProfile.constData()), long(F->ColourProfile.size()));
            Image->setIccProfile(Profile, false);
        }
        Image->writeMetadata();
        Exiv2::BasicIo &Io = Image->io();
        Io.seek(0, Exiv2::BasicIo::beg);
        Exiv2::DataBuf Bytes = Io.read(long(Io.size()));
        Written = ToBytes(Bytes.pData_, Bytes.size_);
    });
    return Done ? Written : Jpeg;
}
