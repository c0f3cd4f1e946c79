// The header reader of JPEG and PNG files, on bytes in memory as it reads
// the file stream: it must name a usable size and orientation or say why
// it cannot, and stop inside the bytes whatever their segment lengths say.

#include "common/fuzzsupport.h"

#include "model/pictureheader.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    QByteArray Bytes = FuzzBytes(Data, Size);
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::ReadOnly);
    const TPictureHeader Header = ReadPictureHeader(Buffer);
    FuzzCheck(Buffer.pos() <= Bytes.size(), "the header reader went past the end of the file");
    if (Header.Format == TPictureHeader::TFormat::Unknown) {
        FuzzCheck(Header.Problem.isEmpty(), "a picture of no known format has a header problem");
        return 0;
    }
    FuzzCheck(Header.Orientation >= 1 && Header.Orientation <= 8, "the orientation lies outside 1 to 8");
    FuzzCheck(!Header.NoPixels || !Header.Problem.isEmpty(), "a header without pixels names no problem");
    if (Header.Problem.isEmpty())
        FuzzCheck(Header.Size.width() >= 1 && Header.Size.height() >= 1, "a usable header gives no size");
    return 0;
}
