/*
 * Decodes in the two steps of libpng's simplified API: reading the header supplies the size for
 * Reserve, then the pixels go into the kept buffer.
 */
#include "png_decode.h"

#include <QFile>

#include <png.h>

#include <cstdio>

void TPngDecoder::Reserve(int Width, int Height)
{
    // Widened before multiplying, so that a large picture does not overflow int.
    const std::size_t Bytes = std::size_t(Width) * std::size_t(Height) * 4;
    if (FPixels.size() < Bytes)
        FPixels.assign(Bytes, 0);
}

bool TPngDecoder::Decode(const QString &File)
{
    png_image Image {};
    Image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&Image, QFile::encodeName(File).constData())) {
        std::fprintf(stderr, "libpng: %s\n", Image.message);
        return false;
    }
    Image.format = PNG_FORMAT_BGRA;
    Reserve(int(Image.width), int(Image.height));
    // Row stride 0 means tightly packed rows, which matches the size Reserve computed.
    const bool Ok = png_image_finish_read(&Image, nullptr, FPixels.data(), 0, nullptr) != 0;
    if (!Ok)
        std::fprintf(stderr, "libpng: %s\n", Image.message);
    png_image_free(&Image);
    return Ok;
}
