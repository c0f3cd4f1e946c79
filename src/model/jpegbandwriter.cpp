#include "jpegbandwriter.h"

#include <QBuffer>
#include <QColorSpace>
#include <QIODevice>
#include <QImage>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr size_t BufferBytes = 64 * 1024;
constexpr qsizetype MaxMarkerBytes = 65533;

// QRgb in memory, the byte order of the machine.
constexpr J_COLOR_SPACE RgbInMemory = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// The resolution as Qt's writer stores it: in dots per inch, or per
// centimetre when that is nearer to the picture's dots per metre.
void SetDensity(jpeg_compress_struct &Info, const QImage &Picture)
{
    const int X = Picture.dotsPerMeterX();
    const int Y = Picture.dotsPerMeterY();
    const qreal DiffInch
        = qAbs(X * 2.54 / 100. - qRound(X * 2.54 / 100.)) + qAbs(Y * 2.54 / 100. - qRound(Y * 2.54 / 100.));
    const qreal DiffCm = (qAbs(X / 100. - qRound(X / 100.)) + qAbs(Y / 100. - qRound(Y / 100.))) * 2.54;
    if (DiffInch < DiffCm) {
        Info.density_unit = 1;
        Info.X_density = UINT16(qRound(X * 2.54 / 100.));
        Info.Y_density = UINT16(qRound(Y * 2.54 / 100.));
    } else {
        Info.density_unit = 2;
        Info.X_density = UINT16((X + 50) / 100);
        Info.Y_density = UINT16((Y + 50) / 100);
    }
}

// One comment "Key: Value" for each of the picture's texts, in key order
// (as textKeys lists them).
std::vector<QByteArray> Comments(const QImage &Picture)
{
    std::vector<QByteArray> Texts;
    for (const QString &Key : Picture.textKeys())
        if (!Key.isEmpty())
            Texts.push_back((Key + QStringLiteral(": ") + Picture.text(Key)).toUtf8().left(MaxMarkerBytes));
    return Texts;
}

const JOCTET *Bytes(const QByteArray &Data)
{
    return reinterpret_cast<const JOCTET *>(Data.constData());
}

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
    QIODevice *Device = nullptr;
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

    // Writes the buffer's first Bytes to the device; after a failure the
    // encoded bytes are dropped.
    void Send(size_t Bytes)
    {
        if (!Error.isEmpty() || Bytes == 0)
            return;
        const qint64 Written = Device->write(reinterpret_cast<const char *>(Buffer.data()), qint64(Bytes));
        if (Written != qint64(Bytes))
            Error = Written < 0 ? Device->errorString() : QStringLiteral("only part of the data was written");
    }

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

TJpegBandWriter::TJpegBandWriter(QIODevice &Device, const QImage &Picture, int Quality)
    : F(std::make_unique<TState>())
{
    F->Device = &Device;
    F->Info.err = jpeg_std_error(&F->Errors);
    F->Errors.error_exit = TState::ErrorExit;
    F->Info.client_data = F.get();
    F->Destination.init_destination = TState::InitDestination;
    F->Destination.empty_output_buffer = TState::EmptyOutputBuffer;
    F->Destination.term_destination = TState::TermDestination;
    const std::vector<QByteArray> Texts = Comments(Picture);
    const QByteArray Profile = Picture.colorSpace().iccProfile();
    F->Guarded([this, &Picture, Quality, &Texts, &Profile] {
        jpeg_create_compress(&F->Info);
        F->Info.dest = &F->Destination;
        F->Info.image_width = JDIMENSION(Picture.width());
        F->Info.image_height = JDIMENSION(Picture.height());
        F->Info.input_components = 4;
        F->Info.in_color_space = RgbInMemory;
        jpeg_set_defaults(&F->Info);
        SetDensity(F->Info, Picture);
        jpeg_set_quality(&F->Info, Quality, TRUE);
        jpeg_start_compress(&F->Info, TRUE);
        for (const QByteArray &Text : Texts)
            jpeg_write_marker(&F->Info, JPEG_COM, Bytes(Text), unsigned(Text.size()));
        if (!Profile.isEmpty())
            jpeg_write_icc_profile(&F->Info, Bytes(Profile), unsigned(Profile.size()));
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
    QBuffer Buffer(&Jpeg);
    Buffer.open(QIODevice::WriteOnly);
    TJpegBandWriter Writer(Buffer, Pixels, Quality);
    Writer.WriteRows(Rows.data(), int(Rows.size()));
    Error = Writer.Finish();
    return Error.isEmpty() ? Jpeg : QByteArray();
}
