// The picture loaders as the program calls them on a file: the size from
// the header with the program's memory limit, then the decoding of photos,
// map pictures, scaled thumbnails, JPEG backgrounds, embedded graphics and
// PNG layers (row by row into tiles, else the general way). A picture that
// passes the check decodes to the size the header gave, so that the check
// saw what the decoder allocates.

#include "common/fuzzsupport.h"

#include "model/bitmap32.h"
#include "model/bitmapio.h"
#include "model/kivoerror.h"
#include "model/layerimg.h"
#include "model/picturememory.h"
#include "model/picturereader.h"
#include "model/tiledpng.h"

#include <optional>

namespace {

// The memory the pictures of one input may take here: far below the half
// of the machine's memory that the program allows, so that the fuzzer's
// own allocation limit catches a decoder that allocates more than its
// header said.
constexpr qint64 FuzzPictureBytes = qint64(32) << 20;

// The size from the header when the picture may be decoded here.
std::optional<QSize> DecodableSize(const QString &File, TPictureKind Kind)
{
    const TPictureSize Size = PictureSize(File, Kind);
    if (!Size.Ok() || PictureMemoryBytes(Size.Size) > FuzzPictureBytes)
        return std::nullopt;
    return Size.Size;
}

bool HasSize(const TBitmap32 &Bitmap, QSize Size)
{
    return Bitmap.Width() == Size.width() && Bitmap.Height() == Size.height();
}

void DecodeAs(const QString &File, TPictureKind Kind)
{
    const std::optional<QSize> Size = DecodableSize(File, Kind);
    if (!Size)
        return;
    const TPicture Picture = ReadPicture(File, Kind);
    if (Picture.Ok())
        FuzzCheck(Picture.Image.size() == *Size, "the picture decodes to another size than its header gives");
    const TPicture Thumbnail = ReadPicture(File, Kind, QSize(33, 17));
    if (Thumbnail.Ok())
        FuzzCheck(!Thumbnail.Image.isNull(), "a thumbnail that was read is empty");
}

void LoadAsBitmaps(const QString &File)
{
    const std::optional<QSize> Size = DecodableSize(File, TPictureKind::MapPicture);
    if (!Size)
        return;
    TBitmap32 Background;
    try {
        if (LoadJPEGToBitmap(&Background, File))
            FuzzCheck(HasSize(Background, *Size), "a background decodes to another size than its header gives");
    } catch (const EKivoError &) { }
    TBitmap32 Graphic;
    if (LoadPNGToBitmap(&Graphic, File))
        FuzzCheck(HasSize(Graphic, *Size), "a graphic decodes to another size than its header gives");
    TBitmap32 Tiled;
    if (ReadTiledPNG(File, Tiled, TPNGPixels::OverTransparent))
        FuzzCheck(HasSize(Tiled, *Size), "a PNG layer read into tiles has another size than its header gives");
    TLayerImg Layer;
    Layer.PNGImageFileNamePath = File;
    TBitmap32 Drawn;
    try {
        Layer.DrawToBmp32(Drawn);
        FuzzCheck(HasSize(Drawn, *Size), "a PNG layer decodes to another size than its header gives");
    } catch (const EKivoError &) { }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    static const QString File = ScratchPath(QStringLiteral("pictures/picture"));
    PutFile(File, FuzzBytes(Data, Size));
    DecodeAs(File, TPictureKind::Photo);
    DecodeAs(File, TPictureKind::MapPicture);
    LoadAsBitmaps(File);
    return 0;
}
