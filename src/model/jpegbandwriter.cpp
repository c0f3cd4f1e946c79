#include "jpegbandwriter.h"

#include "jpegsetup.h"

#include <QByteArray>
#include <QImage>

#include <csetjmp>
#include <vector>

namespace {

constexpr size_t BufferBytes = 64 * 1024;

} // namespace

// libjpeg's state, its callbacks' data and the first failure. libjpeg ends
// an error by a jump back into the call that met it (Guarded), past its own
// frames only.
struct TJpegBandWriter::TState
{
    jpeg_compress_struct Info {};
    jpeg_error_mgr Errors {};
    jpeg_destination_mgr Destination {};
    std::jmp_buf Jump;
    QByteArray *Output = nullptr;
    std::vector<JOCTET> Buffer = std::vector<JOCTET>(BufferBytes);
    QString Error;

    // Call(), unless a failure came before; a libjpeg error ends it early
    // with its message in Error. Call must own no object with a destructor.
    template <typename TCall> void Guarded(TCall Call)
    {
        if (!Error.isEmpty() || setjmp(Jump) != 0)
            return;
        Call();
    }

    // Appends the buffer's first Bytes to the output.
    void Send(size_t Bytes) { Output->append(reinterpret_cast<const char *>(Buffer.data()), qsizetype(Bytes)); }

    static TState &Of(j_common_ptr Info) { return *static_cast<TState *>(Info->client_data); }
    static TState &Of(j_compress_ptr Info) { return *static_cast<TState *>(Info->client_data); }

    static void ErrorExit(j_common_ptr Info)
    {
        char Message[JMSG_LENGTH_MAX];
        (*Info->err->format_message)(Info, Message);
        Of(Info).Error = QString::fromLocal8Bit(Message);
        std::longjmp(Of(Info).Jump, 1);
    }

    static void InitDestination(j_compress_ptr Info)
    {
        Info->dest->next_output_byte = Of(Info).Buffer.data();
        Info->dest->free_in_buffer = Of(Info).Buffer.size();
    }

    static boolean EmptyOutputBuffer(j_compress_ptr Info)
    {
        Of(Info).Send(Of(Info).Buffer.size());
        InitDestination(Info);
        return TRUE;
    }

    static void TermDestination(j_compress_ptr Info)
    {
        Of(Info).Send(Of(Info).Buffer.size() - Info->dest->free_in_buffer);
    }
};

TJpegBandWriter::TJpegBandWriter(QByteArray &Output, const QImage &Picture, int Quality)
    : F(std::make_unique<TState>())
{
    F->Output = &Output;
    F->Info.err = jpeg_std_error(&F->Errors);
    F->Errors.error_exit = TState::ErrorExit;
    F->Info.client_data = F.get();
    F->Destination.init_destination = TState::InitDestination;
    F->Destination.empty_output_buffer = TState::EmptyOutputBuffer;
    F->Destination.term_destination = TState::TermDestination;
    const TPictureMarkers Markers(Picture);
    F->Guarded([this, &Picture, Quality, &Markers] {
        jpeg_create_compress(&F->Info);
        F->Info.dest = &F->Destination;
        SetUpCompression(F->Info, Picture.width(), Picture.height(), Quality);
        SetDensity(F->Info, Picture);
        jpeg_start_compress(&F->Info, TRUE);
        Markers.Write(F->Info);
    });
}

TJpegBandWriter::~TJpegBandWriter()
{
    jpeg_destroy_compress(&F->Info);
}

void TJpegBandWriter::WriteRows(const QRgb *const *Rows, int Count)
{
    // libjpeg only reads the rows; a destination that never suspends takes all of them.
    auto *Samples = reinterpret_cast<JSAMPARRAY>(const_cast<QRgb **>(Rows));
    F->Guarded([this, Samples, Count] { jpeg_write_scanlines(&F->Info, Samples, JDIMENSION(Count)); });
}

QString TJpegBandWriter::Finish()
{
    F->Guarded([this] { jpeg_finish_compress(&F->Info); });
    return F->Error;
}

QByteArray EncodeJpeg(const QImage &Picture, int Quality, QString &Error)
{
    const QImage Pixels = Picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<const QRgb *> Rows;
    Rows.reserve(size_t(Pixels.height()));
    for (int Y = 0; Y < Pixels.height(); ++Y)
        Rows.push_back(reinterpret_cast<const QRgb *>(Pixels.constScanLine(Y)));
    QByteArray Jpeg;
    TJpegBandWriter Writer(Jpeg, Pixels, Quality);
    Writer.WriteRows(Rows.data(), int(Rows.size()));
    Error = Writer.Finish();
    return Error.isEmpty() ? Jpeg : QByteArray();
}
