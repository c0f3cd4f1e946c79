#include "imageoutput.h"

#include "clifailure.h"
#include "composedrows.h"

#include "model/bitmap32.h"
#include "model/jpegbandwriter.h"
#include "model/textutils.h"
#include "model/writeservice.h"

#include <QImageWriter>

#include <optional>
#include <vector>

namespace {

constexpr int JpegQuality = 80;

[[noreturn]] void NotWritten(const QString &File, const QString &Reason)
{
    throw ECliFailure(ExitOutputNotWritten, QStringLiteral("cannot write %1: %2").arg(QuotedStr(File), Reason));
}

// Encodes the composed map band by band as it is told of the bands, the
// first one beginning the file.
class TJpegBands
{
public:
    explicit TJpegBands(QIODevice &Device)
        : FDevice(Device)
    { }

    void Write(const TBitmap32 &Map, int Top, int Bottom)
    {
        if (!FWriter)
            FWriter.emplace(FDevice, Map.WholePicture(), JpegQuality);
        FRows.clear();
        for (int Y = Top; Y < Bottom; ++Y)
            FRows.push_back(ComposedRow(Map, Y));
        FWriter->WriteRows(FRows.data(), int(FRows.size()));
    }

    QString Finish() { return FWriter ? FWriter->Finish() : QStringLiteral("the picture is empty"); }

private:
    QIODevice &FDevice;
    std::optional<TJpegBandWriter> FWriter;
    std::vector<const QRgb *> FRows;
};

} // namespace

void SaveComposedPng(const TBitmap32 &Map, const QString &File)
{
    const TWriteResult Result = WriteFileAtomically(File, [&Map](QIODevice &Device) {
        QImageWriter Writer(&Device, "png");
        return Writer.write(Map.Image().convertToFormat(QImage::Format_RGB32)) ? QString() : Writer.errorString();
    });
    if (!Result.Ok())
        NotWritten(File, Result.Why());
}

void WriteComposedJpeg(const QString &File, const TBandComposition &Compose)
{
    const TWriteResult Result = WriteFileAtomically(File, [&Compose](QIODevice &Device) {
        TJpegBands Bands(Device);
        Compose([&Bands](const TBitmap32 &Map, int Top, int Bottom) { Bands.Write(Map, Top, Bottom); });
        return Bands.Finish();
    });
    if (!Result.Ok())
        NotWritten(File, Result.Why());
}
