#include "composedjpeg.h"

#include "bitmap32.h"
#include "jpegstripewriter.h"

#include <optional>
#include <vector>

namespace {

constexpr int JpegQuality = 80;

// Row Y of the composed map Map, which is held whole: Map.Width() pixels
// 0xAARRGGBB, read while the rows below are drawn on other threads.
const QRgb *ComposedRow(const TBitmap32 &Map, int Y)
{
    return reinterpret_cast<const QRgb *>(Map.WholePicture().constScanLine(Y));
}

// Encodes the composed map stripe by stripe on worker threads as it is told
// of the bands, the first one beginning the file.
class TJpegBands
{
public:
    void Write(const TBitmap32 &Map, int Top, int Bottom)
    {
        if (!FWriter)
            FWriter.emplace(Map.WholePicture(), JpegQuality);
        FRows.clear();
        for (int Y = Top; Y < Bottom; ++Y)
            FRows.push_back(ComposedRow(Map, Y));
        FWriter->WriteRows(FRows.data(), int(FRows.size()));
    }

    QString Finish(QIODevice &Device)
    {
        return FWriter ? FWriter->Finish(Device) : QStringLiteral("the picture is empty");
    }

private:
    std::optional<TJpegStripeWriter> FWriter;
    std::vector<const QRgb *> FRows;
};

} // namespace

QString JpegSizeProblem(QSize Size)
{
    if (Size.width() <= 0 || Size.height() <= 0)
        return QStringLiteral("The map is empty (%1 x %2 pixels): there is nothing to save.")
            .arg(Size.width())
            .arg(Size.height());
    if (Size.width() > MaxJpegSide || Size.height() > MaxJpegSide)
        return QStringLiteral("The map is %1 x %2 pixels: a JPEG file holds at most %3 pixels per side.")
            .arg(Size.width())
            .arg(Size.height())
            .arg(MaxJpegSide);
    return QString();
}

TWriteResult WriteComposedMapJpeg(const QString &File, const TBandComposition &Compose)
{
    return WriteFileAtomically(File, [&Compose](QIODevice &Device) {
        TJpegBands Bands;
        Compose([&Bands](const TBitmap32 &Map, int Top, int Bottom) { Bands.Write(Map, Top, Bottom); });
        return Bands.Finish(Device);
    });
}
