/*
 * Fills a tiled bitmap row by row, either from a PNG file through libpng or from an image already
 * in memory. ReadTiledPNG checks the signature, sets up libpng and owns everything that must be
 * released; DecodeRows does the reading. A libpng error jumps from Fail back into DecodeRows,
 * which then returns false like any other refusal, so the cleanup has a single path.
 */
#include "tiledpng.h"

#include "bitmap32.h"
#include "blend.h"
#include "picturememory.h"

#include <QFile>
#include <QImage>

#include <png.h>

#include <csetjmp>
#include <vector>

namespace {

void ReadFromFile(png_structp Png, png_bytep Data, png_size_t Length)
{
    auto *File = static_cast<QFile *>(png_get_io_ptr(Png));
    // A short read counts as an error. png_error does not return: it ends up in Fail.
    if (File->read(reinterpret_cast<char *>(Data), qint64(Length)) != qint64(Length))
        png_error(Png, "unexpected end of file");
}

// The general reader tells the user what is wrong; this one stays silent.
void Fail(png_structp Png, png_const_charp)
{
    // libpng requires that an error handler never return to it.
    std::longjmp(png_jmpbuf(Png), 1);
}

// With no warning handler of its own, libpng would print warnings to the error output.
void Ignore(png_structp, png_const_charp) { }

void ToPixels(QRgb *Row, int Count, TPNGPixels Pixels)
{
    if (Pixels == TPNGPixels::AsStored)
        return;
    // Opaque pixels (0xFF000000 and up) and all-zero ones stay as they are; the rest are blended
    // with their own alpha, the top byte: 128 for 0x80FF0000.
    for (int X = 0; X < Count; ++X)
        if (Row[X] != 0 && Row[X] < 0xFF000000u)
            Row[X] = BlendPixel(Row[X], 0, Row[X] >> 24);
}

// The file's size, when it is a PNG this reader takes and memory allows it.
bool Taken(png_structp Png, png_infop Info, const QString &FileNamePath)
{
    // A tRNS chunk marks one RGB colour as transparent, which the constant opaque filler in
    // DecodeRows would lose, so such files are refused.
    const int ColorType = png_get_color_type(Png, Info);
    const QSize Size(int(png_get_image_width(Png, Info)), int(png_get_image_height(Png, Info)));
    return png_get_bit_depth(Png, Info) == 8 && png_get_interlace_type(Png, Info) == PNG_INTERLACE_NONE
        && (ColorType == PNG_COLOR_TYPE_RGB_ALPHA
            || (ColorType == PNG_COLOR_TYPE_RGB && !png_get_valid(Png, Info, PNG_INFO_tRNS)))
        && !Size.isEmpty() && PictureMemoryProblem(FileNamePath, Size).isEmpty();
}

// Only trivially destructible locals live here, between setjmp and the
// longjmp of a failing libpng call.
bool DecodeRows(png_structp Png, png_infop Info, const QString &FileNamePath, TBitmap32 &Bitmap, std::vector<QRgb> &Row,
    TPNGPixels Pixels, const std::atomic<bool> *Stop)
{
    // Has to come before the first reading call, as errors land here. Bitmap and Row belong to the
    // caller, so the jump skips no destructor of theirs.
    if (setjmp(png_jmpbuf(Png)))
        return false;
    png_read_info(Png, Info);
    if (!Taken(Png, Info, FileNamePath))
        return false;
    // Brings the rows into the byte order of QRgb on little-endian machines: blue, green, red,
    // alpha. RGB files get 0xFF as a fourth byte, so that every row fits Width QRgb values.
    png_set_bgr(Png);
    if (png_get_color_type(Png, Info) == PNG_COLOR_TYPE_RGB)
        png_set_filler(Png, 0xFF, PNG_FILLER_AFTER);
    // Puts the conversions chosen above into effect, so it must follow them and precede the first
    // row.
    png_read_update_info(Png, Info);
    const int Width = int(png_get_image_width(Png, Info));
    const int Height = int(png_get_image_height(Png, Info));
    Bitmap.SetSize(Width, Height);
    Row.resize(size_t(Width));
    for (int Y = 0; Y < Height; ++Y) {
        if (Stop && Stop->load(std::memory_order_relaxed))
            return false;
        png_read_row(Png, reinterpret_cast<png_bytep>(Row.data()), nullptr);
        ToPixels(Row.data(), Width, Pixels);
        Bitmap.DrawPixels(0, Y, Row.data(), Width, TDrawMode::dmOpaque);
    }
    // Reads on to the end of the PNG, so a file cut off after its last row also gives false.
    png_read_end(Png, nullptr);
    return true;
}

} // namespace

bool ReadTiledPNG(const QString &FileNamePath, TBitmap32 &Bitmap, TPNGPixels Pixels, const std::atomic<bool> *Stop)
{
    QFile File(FileNamePath);
    png_byte Signature[8];
    if (!File.open(QIODevice::ReadOnly) || File.read(reinterpret_cast<char *>(Signature), 8) != 8
        || png_sig_cmp(Signature, 0, 8) != 0)
        return false;
    png_structp Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
    png_infop Info = Png ? png_create_info_struct(Png) : nullptr;
    if (!Info) {
        png_destroy_read_struct(&Png, nullptr, nullptr);
        return false;
    }
    png_set_read_fn(Png, &File, ReadFromFile);
    // The signature has already been read from File; libpng must be told, or it would look for it
    // again.
    png_set_sig_bytes(Png, 8);
    std::vector<QRgb> Row;
    const bool Read = DecodeRows(Png, Info, FileNamePath, Bitmap, Row, Pixels, Stop);
    png_destroy_read_struct(&Png, &Info, nullptr);
    return Read;
}

void AssignTiled(TBitmap32 &Bitmap, const QImage &Image)
{
    // In this format each scan line is an array of QRgb with straight alpha, which makes the cast
    // below valid.
    const QImage Converted = Image.convertToFormat(QImage::Format_ARGB32);
    Bitmap.SetSize(Converted.width(), Converted.height());
    for (int Y = 0; Y < Converted.height(); ++Y)
        Bitmap.DrawPixels(
            0, Y, reinterpret_cast<const QRgb *>(Converted.constScanLine(Y)), Converted.width(), TDrawMode::dmOpaque);
}
