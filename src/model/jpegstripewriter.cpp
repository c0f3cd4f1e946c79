#include "jpegstripewriter.h"

#include "jpegsetup.h"

#include <QFuture>
#include <QIODevice>
#include <QImage>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <csetjmp>
#include <deque>
#include <new>
#include <vector>

#include <jerror.h>

namespace {

constexpr int BlockSide = 16; // the blocks of 4:2:0 colour
constexpr size_t FirstBufferBytes = 64 * 1024;
constexpr char Marker = char(0xFF);
constexpr int FirstRestart = 0xD0; // RST0; RST0 to RST7 follow one another in turn
constexpr int EndOfImage = 0xD9;
constexpr int StartOfScan = 0xDA;

// libjpeg compressing into memory. A libjpeg error ends in a jump back into
// the call that met it (Run), past libjpeg's own frames only, its message kept.
class TMemoryCompression
{
public:
    TMemoryCompression()
    {
        Info.err = jpeg_std_error(&FErrors);
        FErrors.error_exit = ErrorExit;
        Info.client_data = this;
        FDestination.init_destination = InitDestination;
        FDestination.empty_output_buffer = EmptyOutputBuffer;
        FDestination.term_destination = [](j_compress_ptr) {};
    }
    ~TMemoryCompression() { jpeg_destroy_compress(&Info); }

    TMemoryCompression(const TMemoryCompression &) = delete;
    TMemoryCompression &operator=(const TMemoryCompression &) = delete;

    // Info created with its destination, then Call(), unless a failure came
    // before. Call must own no object with a destructor.
    template <typename TCall> void Run(TCall Call)
    {
        if (!Error.isEmpty() || setjmp(FJump) != 0)
            return;
        if (!Info.mem) {
            jpeg_create_compress(&Info);
            Info.dest = &FDestination;
        }
        Call();
    }

    // The bytes encoded so far.
    QByteArray Bytes() const
    {
        const size_t Count = Info.dest ? FBuffer.size() - FDestination.free_in_buffer : 0;
        return QByteArray(reinterpret_cast<const char *>(FBuffer.data()), qsizetype(Count));
    }

    jpeg_compress_struct Info {};
    QString Error;

private:
    static TMemoryCompression &Of(j_common_ptr Info) { return *static_cast<TMemoryCompression *>(Info->client_data); }
    static TMemoryCompression &Of(j_compress_ptr Info) { return *static_cast<TMemoryCompression *>(Info->client_data); }

    static void ErrorExit(j_common_ptr Info)
    {
        char Message[JMSG_LENGTH_MAX];
        (*Info->err->format_message)(Info, Message);
        Of(Info).Error = QString::fromLocal8Bit(Message);
        std::longjmp(Of(Info).FJump, 1);
    }

    static void InitDestination(j_compress_ptr Info) { Of(Info).Grow(0, FirstBufferBytes); }

    // The buffer is full, whatever free_in_buffer says.
    static boolean EmptyOutputBuffer(j_compress_ptr Info)
    {
        TMemoryCompression &Compression = Of(Info);
        Compression.Grow(Compression.FBuffer.size(), 2 * Compression.FBuffer.size());
        return TRUE;
    }

    // The buffer enlarged to Bytes, its first Used bytes kept, the rest free.
    void Grow(size_t Used, size_t Bytes)
    {
        bool Failed = false;
        try {
            FBuffer.resize(Bytes);
        } catch (const std::bad_alloc &) {
            Failed = true;
        }
        if (Failed)
            ERREXIT1(&Info, JERR_OUT_OF_MEMORY, 0);
        FDestination.next_output_byte = FBuffer.data() + Used;
        FDestination.free_in_buffer = FBuffer.size() - Used;
    }

    jpeg_error_mgr FErrors {};
    jpeg_destination_mgr FDestination {};
    std::jmp_buf FJump;
    std::vector<JOCTET> FBuffer;
};

// The scan's data of a file libjpeg encoded: after its scan header, before
// its end marker.
QByteArray ScanData(const QByteArray &File)
{
    for (qsizetype At = 2; At + 4 <= File.size();) { // past the start marker, one marker segment a step
        const int Code = uchar(File[At + 1]);
        At += 2 + (uchar(File[At + 2]) << 8 | uchar(File[At + 3]));
        if (Code == StartOfScan)
            return File.mid(At, File.size() - 2 - At);
    }
    return QByteArray();
}

// Rows of a picture Width wide, and what they became.
struct TStripe
{
    std::vector<QRgb> Pixels;
    int Rows = 0;
    int Handed = 0;
    QByteArray Data; // the stripe's part of the scan
    QString Error;
    QFuture<void> Encoded;
};

// Stripe encoded alone: the scan of a picture of its rows in the whole
// picture's settings, without the header.
void Encode(TStripe &Stripe, int Width, int Quality)
{
    std::vector<JSAMPROW> Rows;
    for (int Y = 0; Y < Stripe.Rows; ++Y)
        Rows.push_back(reinterpret_cast<JSAMPROW>(Stripe.Pixels.data() + size_t(Y) * size_t(Width)));
    TMemoryCompression Compression;
    jpeg_compress_struct &Info = Compression.Info;
    Compression.Run([&Info, &Rows, &Stripe, Width, Quality] {
        SetUpCompression(Info, Width, Stripe.Rows, Quality);
        Info.write_JFIF_header = FALSE;
        jpeg_suppress_tables(&Info, TRUE);
        jpeg_start_compress(&Info, FALSE);
        jpeg_write_scanlines(&Info, Rows.data(), JDIMENSION(Rows.size()));
        jpeg_finish_compress(&Info);
    });
    Stripe.Error = Compression.Error;
    if (Stripe.Error.isEmpty())
        Stripe.Data = ScanData(Compression.Bytes());
}

// The file's header up to its scan header, with the restart interval of a
// stripe: libjpeg writes it when the first rows come, so none are given.
QByteArray Header(const QImage &Picture, int Quality, QString &Error)
{
    const TPictureMarkers Markers(Picture);
    TMemoryCompression Compression;
    jpeg_compress_struct &Info = Compression.Info;
    Compression.Run([&Info, &Picture, &Markers, Quality] {
        SetUpCompression(Info, Picture.width(), Picture.height(), Quality);
        SetDensity(Info, Picture);
        const unsigned BlocksPerRow = (unsigned(Picture.width()) + BlockSide - 1) / BlockSide;
        Info.restart_interval = BlocksPerRow * (TJpegStripeWriter::StripeRows / BlockSide);
        jpeg_start_compress(&Info, TRUE);
        Markers.Write(Info);
        jpeg_write_scanlines(&Info, nullptr, 0);
    });
    Error = Compression.Error;
    return Error.isEmpty() ? Compression.Bytes() : QByteArray();
}

// The two bytes of the marker Code.
QByteArray MarkerBytes(int Code)
{
    const char Bytes[] = { Marker, char(Code) };
    return QByteArray(Bytes, 2);
}

QString WriteTo(QIODevice &Device, const QByteArray &Bytes)
{
    const qint64 Written = Device.write(Bytes);
    if (Written == Bytes.size())
        return QString();
    return Written < 0 ? Device.errorString() : QStringLiteral("only part of the data was written");
}

} // namespace

struct TJpegStripeWriter::TState
{
    int Width = 0;
    int Height = 0;
    int Quality = 0;
    QByteArray Header;
    QString Error;
    int Handed = 0;
    std::deque<TStripe> Stripes; // its elements stay where they are while the deque grows
    size_t Waited = 0; // the stripes before it are encoded
    size_t Reused = 0; // the stripes before it gave their pixels to later ones
    size_t MaxRunning = 1;

    // The stripe taking the next row, begun when the last one is full, in
    // the pixels of the first stripe encoded when there is one.
    TStripe &Filling()
    {
        if (Stripes.empty() || Stripes.back().Handed == Stripes.back().Rows) {
            std::vector<QRgb> Pixels;
            if (Reused < Stripes.size() && Stripes[Reused].Encoded.isFinished())
                Pixels = std::move(Stripes[Reused++].Pixels);
            TStripe &Stripe = Stripes.emplace_back();
            Stripe.Rows = std::min(StripeRows, Height - Handed);
            Stripe.Pixels = std::move(Pixels);
            Stripe.Pixels.resize(size_t(Stripe.Rows) * size_t(Width));
        }
        return Stripes.back();
    }

    // Stripe encoded on a worker once the ones before have room.
    void Launch(TStripe &Stripe)
    {
        for (; Stripes.size() - 1 - Waited >= MaxRunning; ++Waited)
            Stripes[Waited].Encoded.waitForFinished();
        Stripe.Encoded
            = QtConcurrent::run([&Stripe, Width = Width, Quality = Quality] { Encode(Stripe, Width, Quality); });
    }

    void WaitForAll()
    {
        for (; Waited < Stripes.size(); ++Waited)
            Stripes[Waited].Encoded.waitForFinished();
    }

    QString Write(QIODevice &Device) const
    {
        QString Problem = WriteTo(Device, Header);
        for (size_t I = 0; I < Stripes.size() && Problem.isEmpty(); ++I) {
            Problem = WriteTo(Device, Stripes[I].Data);
            const bool More = I + 1 < Stripes.size();
            if (More && Problem.isEmpty())
                Problem = WriteTo(Device, MarkerBytes(FirstRestart + int(I % 8)));
        }
        return Problem.isEmpty() ? WriteTo(Device, MarkerBytes(EndOfImage)) : Problem;
    }
};

TJpegStripeWriter::TJpegStripeWriter(const QImage &Picture, int Quality)
    : F(std::make_unique<TState>())
{
    F->Width = Picture.width();
    F->Height = Picture.height();
    F->Quality = Quality;
    F->MaxRunning = size_t(std::max(1, QThreadPool::globalInstance()->maxThreadCount() + 2));
    F->Header = Header(Picture, Quality, F->Error);
}

TJpegStripeWriter::~TJpegStripeWriter()
{
    F->WaitForAll();
}

void TJpegStripeWriter::WriteRows(const QRgb *const *Rows, int Count)
{
    if (!F->Error.isEmpty())
        return;
    for (int I = 0; I < Count && F->Handed < F->Height; ++I, ++F->Handed) {
        TStripe &Stripe = F->Filling();
        std::copy_n(Rows[I], F->Width, Stripe.Pixels.data() + size_t(Stripe.Handed) * size_t(F->Width));
        if (++Stripe.Handed == Stripe.Rows)
            F->Launch(Stripe);
    }
}

QString TJpegStripeWriter::Finish(QIODevice &Device)
{
    F->WaitForAll();
    if (!F->Error.isEmpty())
        return F->Error;
    if (F->Handed < F->Height)
        return QStringLiteral("only %1 of the picture's %2 rows were encoded").arg(F->Handed).arg(F->Height);
    for (const TStripe &Stripe : F->Stripes)
        if (!Stripe.Error.isEmpty())
            return Stripe.Error;
    return F->Write(Device);
}
