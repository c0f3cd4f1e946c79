#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// A zlib stream (RFC 1950) made of bands of its data deflated one apart from
// the other, on different threads. Each band becomes raw deflate blocks with
// a window of its own, the window empty at the band's start; all but the
// last end on a byte boundary (an empty stored block), and the last ends
// with the final block. Laid one after the other, in order, between the
// stream's header and its trailer, they form one standard stream that every
// inflater reads as a whole. The bands cost a little compression at each
// band's start, where the window begins empty.

// The two bytes that begin the stream: deflate with a 32 KiB window.
QByteArray ZlibStreamHeader();
// The four bytes that end it: the Adler-32 checksum of all its data.
QByteArray ZlibStreamTrailer(quint32 Adler);

// The Adler-32 checksum of a band of data; the empty band's is 1.
constexpr quint32 EmptyAdler = 1;
// Adler, the checksum of some data, continued over Count more bytes.
quint32 AdlerAfter(quint32 Adler, const uchar *Bytes, qint64 Count);
// The same over Count bytes 0, in a few steps whatever their number.
quint32 AdlerAfterZeros(quint32 Adler, qint64 Count);
// The checksum of two bands one after the other, from theirs and the
// second one's length.
quint32 AdlerOfBoth(quint32 First, quint32 Second, qint64 SecondLength);

// The deflate blocks of one band, its bytes handed over piece by piece.
class TBandDeflater
{
public:
    // Deflates at zlib's Level (1 to 9); the Last band ends the stream.
    TBandDeflater(int Level, bool Last);
    ~TBandDeflater();

    TBandDeflater(const TBandDeflater &) = delete;
    TBandDeflater &operator=(const TBandDeflater &) = delete;

    // Deflates the band's next Count bytes.
    void Add(const uchar *Bytes, qint64 Count);
    // Ends the band once all its bytes were added: empty when deflated,
    // else why not (too little memory).
    QString Finish();
    // The band's deflate blocks, once finished.
    QByteArray Deflated() const;

private:
    struct TState;
    std::unique_ptr<TState> F;
};
