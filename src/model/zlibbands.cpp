#include "zlibbands.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <vector>

namespace {

// Raw deflate (no header or trailer of its own) with a 32 KiB window.
constexpr int RawWindowBits = -15;
constexpr int MemoryLevel = 8;
constexpr qint64 MinGrowth = 64 * 1024;
// zlib takes at most this many bytes in one call.
constexpr qint64 MaxPiece = 1 << 30;

} // namespace

QByteArray ZlibStreamHeader()
{
    // CMF: deflate, 32 KiB window; FLG: no dictionary, with the check bits
    // that make the pair a multiple of 31. The level hint says nothing a
    // reader needs.
    return QByteArray("\x78\x01", 2);
}

QByteArray ZlibStreamTrailer(quint32 Adler)
{
    QByteArray Trailer(4, Qt::Uninitialized);
    qToBigEndian(Adler, Trailer.data());
    return Trailer;
}

quint32 AdlerAfter(quint32 Adler, const uchar *Bytes, qint64 Count)
{
    while (Count > 0) {
        const qint64 Piece = std::min(Count, MaxPiece);
        Adler = quint32(adler32(Adler, Bytes, uInt(Piece)));
        Bytes += Piece;
        Count -= Piece;
    }
    return Adler;
}

quint32 AdlerAfterZeros(quint32 Adler, qint64 Count)
{
    // Over zeros the sum of the bytes stays 1 and the sum of the sums grows
    // by one a byte.
    constexpr qint64 Modulus = 65521;
    const quint32 OfZeros = quint32((Count % Modulus) << 16) | 1u;
    return AdlerOfBoth(Adler, OfZeros, Count);
}

quint32 AdlerOfBoth(quint32 First, quint32 Second, qint64 SecondLength)
{
    return quint32(adler32_combine(First, Second, z_off_t(SecondLength)));
}

struct TBandDeflater::TState
{
    z_stream Stream {};
    bool Ready = false;
    bool Failed = false;
    bool Last = false;
    std::vector<uchar> Out;
    qint64 Used = 0; // bytes of Out that hold deflated data

    // Runs deflate with Flush until it has taken all its input and, for a
    // flush, given all its output: the last block for Z_FINISH.
    void Deflate(int Flush)
    {
        for (;;) {
            if (Stream.avail_out == 0)
                Grow();
            const int Result = deflate(&Stream, Flush);
            Used = qint64(Out.size()) - Stream.avail_out;
            if (Result == Z_STREAM_ERROR) {
                Failed = true;
                return;
            }
            if (Flush == Z_FINISH ? Result == Z_STREAM_END : Stream.avail_out > 0 && Stream.avail_in == 0)
                return;
        }
    }

    void Grow()
    {
        Out.resize(Out.size() + size_t(std::clamp(qint64(Out.size()), MinGrowth, MaxPiece)));
        Stream.next_out = Out.data() + Used;
        Stream.avail_out = uInt(qint64(Out.size()) - Used);
    }
};

TBandDeflater::TBandDeflater(int Level, bool Last)
    : F(std::make_unique<TState>())
{
    F->Last = Last;
    F->Ready = deflateInit2(&F->Stream, Level, Z_DEFLATED, RawWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK;
}

TBandDeflater::~TBandDeflater()
{
    if (F->Ready)
        deflateEnd(&F->Stream);
}

void TBandDeflater::Add(const uchar *Bytes, qint64 Count)
{
    while (F->Ready && !F->Failed && Count > 0) {
        const qint64 Piece = std::min(Count, MaxPiece);
        F->Stream.next_in = const_cast<uchar *>(Bytes);
        F->Stream.avail_in = uInt(Piece);
        F->Deflate(Z_NO_FLUSH);
        Bytes += Piece;
        Count -= Piece;
    }
}

QString TBandDeflater::Finish()
{
    if (!F->Ready)
        return QStringLiteral("not enough memory to compress the picture");
    F->Stream.avail_in = 0;
    F->Deflate(F->Last ? Z_FINISH : Z_SYNC_FLUSH);
    return F->Failed ? QStringLiteral("the picture could not be compressed") : QString();
}

QByteArray TBandDeflater::Deflated() const
{
    return QByteArray(reinterpret_cast<const char *>(F->Out.data()), qsizetype(F->Used));
}
