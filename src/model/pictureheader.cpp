#include "pictureheader.h"

#include "exiforientation.h"

#include <QIODevice>
#include <QtEndian>

#include <limits>

namespace {

using TFormat = TPictureHeader::TFormat;

constexpr uchar App1Marker = 0xE1;
constexpr uchar StartOfScan = 0xDA;
constexpr uchar EndOfImage = 0xD9;
const QByteArray PNGSignature("\x89PNG\r\n\x1a\n", 8);

// Frame headers: every marker from C0 to CF except DHT (C4), JPG (C8) and DAC (CC).
bool IsFrameMarker(uchar Marker)
{
    return Marker >= 0xC0 && Marker <= 0xCF && Marker != 0xC4 && Marker != 0xC8 && Marker != 0xCC;
}

// Markers that stand alone, without a length: TEM, RST0..7 and SOI.
bool IsStandalone(uchar Marker)
{
    return Marker == 0x01 || (Marker >= 0xD0 && Marker <= 0xD8);
}

// A size read from a header is usable when both sides lie in 1 .. INT_MAX.
QString SizeProblem(const char *What, quint32 Width, quint32 Height)
{
    constexpr quint32 Max = quint32(std::numeric_limits<int>::max());
    if (Width >= 1 && Width <= Max && Height >= 1 && Height <= Max)
        return {};
    return QStringLiteral("the %1 header gives an impossible size of %2 × %3").arg(What).arg(Width).arg(Height);
}

class TJPEGScanner
{
public:
    explicit TJPEGScanner(QIODevice &Device)
        : FDevice(Device)
    { }

    TPictureHeader Scan();

private:
    bool NextMarker(uchar &Marker);
    bool SegmentLength(int &Length);
    bool ReadFrame(int Length);
    bool ReadApp1(int Length);
    TPictureHeader Damaged();

    QIODevice &FDevice;
    TPictureHeader FHeader { TFormat::JPEG, {}, 1, {}, false };
    bool FOrientationSeen = false;
};

// Walks the segments up to the frame header, keeping the first EXIF
// orientation on the way. Bytes between segments are skipped as the JPEG
// decoder skips them.
TPictureHeader TJPEGScanner::Scan()
{
    for (;;) {
        uchar Marker = 0;
        if (!NextMarker(Marker))
            return Damaged();
        if (Marker == StartOfScan || Marker == EndOfImage) {
            FHeader.Problem = QStringLiteral("the JPEG header holds no picture size before the picture data");
            return Damaged();
        }
        if (IsStandalone(Marker))
            continue;
        int Length = 0;
        if (!SegmentLength(Length))
            return Damaged();
        if (IsFrameMarker(Marker))
            return ReadFrame(Length) ? FHeader : Damaged();
        const bool Read = Marker == App1Marker && !FOrientationSeen ? ReadApp1(Length) : FDevice.skip(Length) == Length;
        if (!Read)
            return Damaged();
    }
}

bool TJPEGScanner::NextMarker(uchar &Marker)
{
    char Byte = 0;
    bool AfterFF = false;
    while (FDevice.getChar(&Byte)) {
        const uchar Value = uchar(Byte);
        if (AfterFF && Value != 0xFF && Value != 0) {
            Marker = Value;
            return true;
        }
        AfterFF = Value == 0xFF;
    }
    return false;
}

// The length of the segment's content after its two length bytes.
bool TJPEGScanner::SegmentLength(int &Length)
{
    uchar Bytes[2];
    if (FDevice.read(reinterpret_cast<char *>(Bytes), 2) != 2)
        return false;
    Length = qFromBigEndian<quint16>(Bytes) - 2;
    if (Length < 0)
        FHeader.Problem
            = QStringLiteral("a JPEG header segment at byte %1 has a length below 2").arg(FDevice.pos() - 4);
    return Length >= 0;
}

// Precision (1 byte), height and width (2 bytes each, big-endian).
bool TJPEGScanner::ReadFrame(int Length)
{
    uchar Frame[5];
    if (Length < 5 || FDevice.read(reinterpret_cast<char *>(Frame), 5) != 5)
        return false;
    const quint32 Height = qFromBigEndian<quint16>(Frame + 1);
    const quint32 Width = qFromBigEndian<quint16>(Frame + 3);
    FHeader.Problem = SizeProblem("JPEG", Width, Height);
    FHeader.NoPixels = Width == 0 || Height == 0;
    FHeader.Size = QSize(int(Width), int(Height));
    return FHeader.Problem.isEmpty();
}

bool TJPEGScanner::ReadApp1(int Length)
{
    const QByteArray Payload = FDevice.read(Length);
    if (Payload.size() != Length)
        return false;
    if (Payload.startsWith(QByteArray("Exif\0", 5))) {
        FHeader.Orientation = ExifOrientation(Payload);
        FOrientationSeen = true;
    }
    return true;
}

// The header without a size; the problem found, else the end of the file.
TPictureHeader TJPEGScanner::Damaged()
{
    FHeader.Size = QSize();
    if (FHeader.Problem.isEmpty())
        FHeader.Problem = QStringLiteral("the file ends inside the JPEG header");
    return FHeader;
}

// Why a chunk from Start on runs past the end of the file; empty when every
// chunk up to IEND ends inside it. A decoder reserves the memory a chunk
// claims before it reads the chunk, so a few damaged bytes could make it
// ask for gigabytes. Only the lengths are read, the contents are skipped;
// a stream of unknown size is not checked.
QString ChunkProblem(QIODevice &Device, qint64 Start)
{
    if (Device.isSequential())
        return {};
    const qint64 End = Device.size();
    for (qint64 At = Start; At < End;) {
        uchar Bytes[8];
        if (!Device.seek(At) || Device.read(reinterpret_cast<char *>(Bytes), 8) != 8)
            return {};
        const qint64 Next = At + 12 + qint64(qFromBigEndian<quint32>(Bytes));
        if (Next > End)
            return QStringLiteral("the PNG chunk at byte %1 runs past the end of the file").arg(At);
        if (QByteArrayView(reinterpret_cast<const char *>(Bytes) + 4, 4) == "IEND")
            return {};
        At = Next;
    }
    return {};
}

// The IHDR chunk follows the signature: length 13, "IHDR", width, height.
TPictureHeader ReadPNGHeader(QIODevice &Device)
{
    TPictureHeader Header { TFormat::PNG, {}, 1, {}, false };
    const qint64 ChunksStart = Device.pos();
    const QByteArray Chunk = Device.read(16);
    if (Chunk.size() < 16) {
        Header.Problem = QStringLiteral("the file ends inside the PNG header");
        return Header;
    }
    if (Chunk.mid(4, 4) != "IHDR") {
        Header.Problem = QStringLiteral("the PNG header does not start with its IHDR chunk");
        return Header;
    }
    const uchar *Bytes = reinterpret_cast<const uchar *>(Chunk.constData());
    const quint32 Width = qFromBigEndian<quint32>(Bytes + 8);
    const quint32 Height = qFromBigEndian<quint32>(Bytes + 12);
    Header.Problem = SizeProblem("PNG", Width, Height);
    Header.NoPixels = Width == 0 || Height == 0;
    if (Header.Problem.isEmpty())
        Header.Problem = ChunkProblem(Device, ChunksStart);
    if (Header.Problem.isEmpty())
        Header.Size = QSize(int(Width), int(Height));
    return Header;
}

} // namespace

TPictureHeader ReadPictureHeader(QIODevice &Device)
{
    const QByteArray Start = Device.peek(PNGSignature.size());
    if (Start.startsWith(PNGSignature)) {
        Device.skip(PNGSignature.size());
        return ReadPNGHeader(Device);
    }
    if (Start.startsWith("\xFF\xD8")) {
        Device.skip(2);
        return TJPEGScanner(Device).Scan();
    }
    return {};
}
