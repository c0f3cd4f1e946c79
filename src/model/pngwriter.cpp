#include "pngwriter.h"

#include "bitmap32.h"
#include "zlibbands.h"

#include <QFutureSynchronizer>
#include <QIODevice>
#include <QtConcurrent>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Chosen by measurement (bench/bench_pngsave and bench/README.md) on a
// 16000 x 12000 layer about 95 % transparent, against every filter and the
// levels and strategies of zlib: filter None at level 1 writes fastest,
// makes the smallest file of level 1 and reads fastest, several times
// faster than level 6, whose matches over the long transparent runs are a
// byte apart and slow the inflater down. Level 6 made the file about half
// as large at three times the writing time.
constexpr int CompressionLevel = 1;
constexpr uchar FilterNone = 0;
// A band of about this many bytes of rows is deflated as one task: many
// tasks share the threads evenly, and each costs a few bytes of the file.
constexpr qint64 BandBytes = 4 * 1024 * 1024;

constexpr char Signature[] = "\x89PNG\r\n\x1a\n";

qint64 RowBytes(int Width)
{
    return 1 + 4 * qint64(Width);
}

int RowsPerBand(int Width)
{
    return int(std::clamp<qint64>(BandBytes / RowBytes(Width), 1, std::numeric_limits<int>::max()));
}

// The pixel 0xAARRGGBB as PNG stores it: the bytes R, G, B, A.
quint32 ToRGBA(QRgb Pixel)
{
    return qToLittleEndian((Pixel & 0xFF00FF00u) | ((Pixel >> 16) & 0xFFu) | ((Pixel & 0xFFu) << 16));
}

// Row Y of Bitmap as the PNG stores it, after its filter type, into Row;
// returns Adler continued over the row's bytes.
quint32 MakeRow(const TBitmap32 &Bitmap, int Y, uchar *Row, quint32 Adler)
{
    Row[0] = FilterNone;
    qint64 Zeros = 1; // bytes 0 not yet counted into Adler
    int Count = 0;
    for (int X = 0; X < Bitmap.Width(); X += Count) {
        const QRgb *Run = Bitmap.ConstRun(X, Y, Count);
        uchar *To = Row + RowBytes(X);
        const size_t Bytes = 4 * size_t(Count);
        if (!Run) {
            std::memset(To, 0, Bytes);
            Zeros += qint64(Bytes);
            continue;
        }
        for (int I = 0; I < Count; ++I) {
            const quint32 Pixel = ToRGBA(Run[I]);
            std::memcpy(To + 4 * I, &Pixel, 4);
        }
        Adler = AdlerAfter(AdlerAfterZeros(Adler, Zeros), To, qint64(Bytes));
        Zeros = 0;
    }
    return AdlerAfterZeros(Adler, Zeros);
}

// The rows First <= y < Last deflated as one band of the stream, with the
// CRC-32 of its deflated bytes for the chunk that carries them.
struct TBand
{
    QByteArray Deflated;
    quint32 Adler = EmptyAdler;
    qint64 Length = 0; // of its data before deflating
    quint32 Crc = 0;
    QString Error;
};

TBand DeflateBand(const TBitmap32 &Bitmap, int First, int Last)
{
    TBand Band;
    TBandDeflater Deflater(CompressionLevel, Last == Bitmap.Height());
    std::vector<uchar> Row(size_t(RowBytes(Bitmap.Width())));
    for (int Y = First; Y < Last; ++Y) {
        Band.Adler = MakeRow(Bitmap, Y, Row.data(), Band.Adler);
        Deflater.Add(Row.data(), qint64(Row.size()));
    }
    Band.Length = qint64(Row.size()) * (Last - First);
    Band.Error = Deflater.Finish();
    Band.Deflated = Deflater.Deflated();
    Band.Crc
        = quint32(crc32(0, reinterpret_cast<const Bytef *>(Band.Deflated.constData()), uInt(Band.Deflated.size())));
    return Band;
}

QByteArray BigEndian(quint32 Value)
{
    QByteArray Bytes(4, Qt::Uninitialized);
    qToBigEndian(Value, Bytes.data());
    return Bytes;
}

quint32 CrcAfter(quint32 Crc, const QByteArray &Bytes)
{
    return quint32(crc32(Crc, reinterpret_cast<const Bytef *>(Bytes.constData()), uInt(Bytes.size())));
}

// Writes the chunks of the file to Device; the first failed write stops
// the writing, and Error tells why.
class TChunkWriter
{
public:
    explicit TChunkWriter(QIODevice &Device)
        : FDevice(Device)
    { }

    void Put(const QByteArray &Bytes)
    {
        if (!FError.isEmpty() || Bytes.isEmpty())
            return;
        const qint64 Written = FDevice.write(Bytes);
        if (Written != Bytes.size())
            FError = Written < 0 ? FDevice.errorString() : QStringLiteral("only part of the data was written");
    }

    void Chunk(const QByteArray &Type, const QByteArray &Data)
    {
        Put(BigEndian(quint32(Data.size())) + Type);
        Put(Data);
        Put(BigEndian(CrcAfter(CrcAfter(0, Type), Data)));
    }

    // An IDAT chunk of Band's deflated bytes between Before and After, its
    // CRC taken from the band's.
    void DataChunk(const QByteArray &Before, const TBand &Band, const QByteArray &After)
    {
        static const QByteArray Type = QByteArrayLiteral("IDAT");
        Put(BigEndian(quint32(Before.size() + Band.Deflated.size() + After.size())) + Type);
        Put(Before);
        Put(Band.Deflated);
        Put(After);
        quint32 Crc = CrcAfter(CrcAfter(0, Type), Before);
        Crc = quint32(crc32_combine(Crc, Band.Crc, z_off_t(Band.Deflated.size())));
        Put(BigEndian(CrcAfter(Crc, After)));
    }

    const QString &Error() const { return FError; }

private:
    QIODevice &FDevice;
    QString FError;
};

QByteArray Header(const TBitmap32 &Bitmap)
{
    // Bit depth 8, colour type 6 (RGBA); compression and filter method 0,
    // the only ones; not interlaced.
    return BigEndian(quint32(Bitmap.Width())) + BigEndian(quint32(Bitmap.Height())) + QByteArray("\x08\x06\0\0\0", 5);
}

} // namespace

QString WritePNG(QIODevice &Device, const TBitmap32 &Bitmap)
{
    TChunkWriter Writer(Device);
    Writer.Put(QByteArray(Signature, sizeof(Signature) - 1));
    Writer.Chunk(QByteArrayLiteral("IHDR"), Header(Bitmap));
    const int Rows = RowsPerBand(Bitmap.Width());
    QFutureSynchronizer<TBand> Running; // waits for every band before Bitmap may go
    for (int Top = 0; Top < Bitmap.Height(); Top += Rows)
        Running.addFuture(
            QtConcurrent::run(DeflateBand, std::cref(Bitmap), Top, std::min(Top + Rows, Bitmap.Height())));
    QList<QFuture<TBand>> Bands = Running.futures();
    quint32 Adler = EmptyAdler;
    for (qsizetype I = 0; I < Bands.size() && Writer.Error().isEmpty(); ++I) {
        Bands[I].waitForFinished();
        const TBand Band = Bands[I].result();
        if (!Band.Error.isEmpty())
            return Band.Error;
        Adler = AdlerOfBoth(Adler, Band.Adler, Band.Length);
        const bool Last = I + 1 == Bands.size();
        Writer.DataChunk(
            I == 0 ? ZlibStreamHeader() : QByteArray(), Band, Last ? ZlibStreamTrailer(Adler) : QByteArray());
    }
    Writer.Chunk(QByteArrayLiteral("IEND"), QByteArray());
    return Writer.Error();
}
