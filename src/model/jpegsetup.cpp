/*
 * Gives a libjpeg compressor the settings, resolution and header markers of a picture.
 * SetUpCompression comes first, then SetDensity, both before jpeg_start_compress; TPictureMarkers
 * collects its texts and profile beforehand, and Write puts them out between that call and the
 * first row.
 */
#include "jpegsetup.h"

#include <QColorSpace>
#include <QImage>

namespace {

// A marker's 16-bit length counts its own two bytes, which leaves 65535 - 2 for the text.
constexpr qsizetype MaxMarkerBytes = 65533;

const JOCTET *Bytes(const QByteArray &Data)
{
    return reinterpret_cast<const JOCTET *>(Data.constData());
}

} // namespace

void SetUpCompression(jpeg_compress_struct &Info, int Width, int Height, int Quality)
{
    Info.image_width = JDIMENSION(Width);
    Info.image_height = JDIMENSION(Height);
    Info.input_components = 4;
    Info.in_color_space = RgbInMemory;
    // Reads in_color_space, so that must be set by now. It also resets the density, so SetDensity
    // has to come later.
    jpeg_set_defaults(&Info);
    jpeg_set_quality(&Info, Quality, TRUE);
}

void SetDensity(jpeg_compress_struct &Info, const QImage &Picture)
{
    const int X = Picture.dotsPerMeterX();
    const int Y = Picture.dotsPerMeterY();
    // The rounding error of both axes in dots per inch; DiffCm is brought to the same unit by
    // 2.54. At 3780 dots per metre each way, 96.012 per inch is off by 0.024 in all and 37.8 per
    // centimetre by 0.4 x 2.54 = 1.016, so 96 per inch is stored.
    const qreal DiffInch
        = qAbs(X * 2.54 / 100. - qRound(X * 2.54 / 100.)) + qAbs(Y * 2.54 / 100. - qRound(Y * 2.54 / 100.));
    const qreal DiffCm = (qAbs(X / 100. - qRound(X / 100.)) + qAbs(Y / 100. - qRound(Y / 100.))) * 2.54;
    if (DiffInch < DiffCm) {
        Info.density_unit = 1;
        Info.X_density = UINT16(qRound(X * 2.54 / 100.));
        Info.Y_density = UINT16(qRound(Y * 2.54 / 100.));
    } else {
        Info.density_unit = 2;
        Info.X_density = UINT16((X + 50) / 100);
        Info.Y_density = UINT16((Y + 50) / 100);
    }
}

TPictureMarkers::TPictureMarkers(const QImage &Picture)
    : FProfile(Picture.colorSpace().iccProfile())
{
    for (const QString &Key : Picture.textKeys())
        if (!Key.isEmpty())
            FTexts.push_back((Key + QStringLiteral(": ") + Picture.text(Key)).toUtf8().left(MaxMarkerBytes));
}

void TPictureMarkers::Write(jpeg_compress_struct &Info) const
{
    for (const QByteArray &Text : FTexts)
        jpeg_write_marker(&Info, JPEG_COM, Bytes(Text), unsigned(Text.size()));
    if (!FProfile.isEmpty())
        jpeg_write_icc_profile(&Info, Bytes(FProfile), unsigned(FProfile.size()));
}
