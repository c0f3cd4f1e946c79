// How a main layer draws itself: PNG layers, embedded graphics, the markers
// of its picture groups and quick spots, and the labels of its quick spots.
// All positions are map coordinates, which are the pixel positions of the
// map-sized bitmaps drawn on.
#include "gsmainlayer.h"

#include "bitmap32.h"
#include "bitmapio.h"
#include "dm.h"
#include "kivoerror.h"
#include "loaderrorlist.h"
#include "pictureheader.h"
#include "picturememory.h"
#include "picturereader.h"
#include "tiledpng.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <optional>

namespace {

constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Yellow = 0xFFFFFF00;
constexpr QRgb Magenta = 0xFFFF00FF;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Green = 0xFF00FF00;

constexpr int PictureGroupBorder = 2;

// The labels' font: 12 points of the face that stands for the bitmap's
// default. A fixed family, so that labels have the same pixels on every
// machine; fontconfig serves it everywhere the program is installed.
QFont LabelFont()
{
    return QFont(QStringLiteral("DejaVu Sans"), 12);
}

// Markers are drawn for positions from 0 up to the width and the height
// included (a marker on the edge shows clipped); others are left out.
bool MarkerShown(const TBitmap32 &Bitmap, int X, int Y)
{
    return X >= 0 && X <= Bitmap.Width() && Y >= 0 && Y <= Bitmap.Height();
}

// A yellow square with a red border, centred on (X, Y).
void DrawPictureGroupMarker(TBitmap32 &Bitmap, int X, int Y)
{
    constexpr int Half = PictureGroupMarkerSize / 2;
    constexpr int Inner = Half - PictureGroupBorder;
    Bitmap.FillRect(X - Half, Y - Half, X + Half, Y + Half, Red);
    Bitmap.FillRect(X - Inner, Y - Inner, X + Inner, Y + Inner, Yellow);
}

// A magenta square with a white outline and a white cross, centred on (X, Y).
void DrawQuickSpotMarker(TBitmap32 &Bitmap, int X, int Y)
{
    constexpr int Half = QuickSpotMarkerSize / 2;
    const int L = X - Half, T = Y - Half, R = X + Half, B = Y + Half;
    Bitmap.FillRect(L, T, R, B, Magenta);
    Bitmap.Line(L, T, R, T, White);
    Bitmap.Line(R, T, R, B, White);
    Bitmap.Line(R, B, L, B, White);
    Bitmap.Line(L, B, L, T, White);
    Bitmap.Line(L, T, R, B, White);
    Bitmap.Line(L, B, R, T, White);
}

// Whether Left <= x < Right, Top <= y < Bottom, taken in 64 bits, overlaps
// the bitmap.
bool Reaches(const TBitmap32 &Bitmap, qint64 Left, qint64 Top, qint64 Right, qint64 Bottom)
{
    return Left < Bitmap.Width() && Right > 0 && Top < Bitmap.Height() && Bottom > 0;
}

// Caption in green on a black box whose top-left corner lies 3 pixels right
// of and 42 above the spot, with a white line from below the label to the spot.
// The label is left out when nothing of it reaches the bitmap, so that a
// spot near the end of the coordinate range neither overflows nor walks its
// line across billions of pixels.
void DrawQuickSpotLabel(TBitmap32 &Bitmap, int X, int Y, const QString &Caption)
{
    Bitmap.Font = LabelFont();
    const QSize Extent = Bitmap.TextExtent(Caption);
    const int W = Extent.width(), H = Extent.height();
    if (!Reaches(Bitmap, X, qint64(Y) - 42, qint64(X) + W + 7, qint64(Y) + std::max(H - 35, 0) + 1))
        return;
    Bitmap.FillRect(X + 3, Y - 42, X + W + 7, Y + H - 38, Black);
    Bitmap.RenderText(X + 5, Y - 40, Caption, Green);
    Bitmap.Line(X + 5, Y + H - 35, X, Y, White);
}

// An embedded graphic ready to draw: its PNG file and the marker's position.
struct TPlacedGraphic
{
    QString File;
    int X = -1;
    int Y = -1;
};

// Marker "graphic@x-y": the graphic of the program folder and the position;
// nothing without "@" or without the graphic file. Bad coordinates are
// reported in the error list.
std::optional<TPlacedGraphic> PlaceGraphic(const QString &Marker)
{
    const qsizetype At = Marker.indexOf(QLatin1Char('@'));
    if (At < 0)
        return std::nullopt;
    TPlacedGraphic Placed { DM->PrgFile(QStringLiteral("embgraph/") + Marker.left(At) + QStringLiteral(".png")) };
    if (!QFileInfo::exists(Placed.File))
        return std::nullopt;
    if (!GetXYCoordinates(Marker.mid(At + 1), Placed.X, Placed.Y)) {
        AddToLoadErrorList(Marker + QStringLiteral(": Fehlerhafte Koordinaten"));
        return std::nullopt;
    }
    return Placed;
}

// The graphic last read, kept for the next marker of the same graphic.
class TGraphicCache
{
public:
    TGraphicCache() { FGraphic.DrawMode = TDrawMode::dmBlend; }

    // The picture of File, or nullptr when it cannot be read.
    const TBitmap32 *Get(const QString &File)
    {
        if (File == FFile)
            return &FGraphic;
        if (!LoadPNGToBitmap(&FGraphic, File)) {
            FFile.clear();
            return nullptr;
        }
        FFile = File;
        return &FGraphic;
    }

private:
    TBitmap32 FGraphic;
    QString FFile;
};

// Graphic centred on (X, Y); left out when it lies wholly off the bitmap,
// which also keeps positions at the ends of the 32-bit range from overflowing.
void DrawCentred(TBitmap32 &Bitmap, int X, int Y, const TBitmap32 &Graphic)
{
    const qint64 Left = qint64(X) - Graphic.Width() / 2;
    const qint64 Top = qint64(Y) - Graphic.Height() / 2;
    if (Reaches(Bitmap, Left, Top, Left + Graphic.Width(), Top + Graphic.Height()))
        Bitmap.Draw(int(Left), int(Top), Graphic);
}

// The marker names in case-insensitive, locale-aware order.
QStringList SortedMarkers(const TGSLayer &Layer)
{
    QStringList Markers;
    for (int I = 0; I < Layer.EmbGraphsCount(); ++I)
        Markers.append(Layer.GetEmbGraph(I));
    QCollator Collator;
    Collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(Markers.begin(), Markers.end(), Collator);
    return Markers;
}

// Why the PNG layer at Path may not go to the general decoder: its PNG
// header is damaged, or the picture is too large for memory. Empty when it
// may, and for a file that is no PNG, which the decoder then names.
QString PNGLayerProblem(const QString &Path)
{
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    const TPictureHeader Header = ReadPictureHeader(File);
    if (Header.Format != TPictureHeader::TFormat::PNG)
        return {};
    if (!Header.Problem.isEmpty())
        return QStringLiteral("Cannot read the PNG layer \"%1\": %2").arg(Path, Header.Problem);
    return PictureMemoryProblem(Path, Header.Size);
}

} // namespace

void TLayerImg::DrawToBmp32(TBitmap32 &Bmp) const
{
    if (ReadTiledPNG(PNGImageFileNamePath, Bmp, TPNGPixels::AsStored))
        return;
    if (const QString Problem = PNGLayerProblem(PNGImageFileNamePath); !Problem.isEmpty())
        throw EKivoError(Problem);
    QImageReader Reader(PNGImageFileNamePath, "png");
    PreparePictureReader(Reader);
    const QImage Image = Reader.read();
    if (Image.isNull())
        throw EKivoError(
            QStringLiteral("Cannot read the PNG layer \"%1\": %2").arg(PNGImageFileNamePath, Reader.errorString()));
    AssignTiled(Bmp, Image);
}

void TGSMainlayer::DrawToLayer_PNG(TBitmap32 &ABitmap) const
{
    TBitmap32 Layer;
    Layer.DrawMode = TDrawMode::dmBlend;
    for (int I = 0; I < LayerImgCount(); ++I) {
        GetLayerImg(I)->DrawToBmp32(Layer);
        ABitmap.Draw(0, 0, Layer);
    }
}

void TGSMainlayer::DrawToLayer_EmbeddedGraphs(TBitmap32 &ABitmap) const
{
    if (!DM)
        return;
    const QStringList Markers = SortedMarkers(*this);
    TGraphicCache Cache;
    for (auto Marker = Markers.crbegin(); Marker != Markers.crend(); ++Marker) {
        const std::optional<TPlacedGraphic> Placed = PlaceGraphic(*Marker);
        const TBitmap32 *Graphic = Placed ? Cache.Get(Placed->File) : nullptr;
        if (Graphic)
            DrawCentred(ABitmap, Placed->X, Placed->Y, *Graphic);
    }
}

void TGSMainlayer::DrawToLayer_PicturePoints(TBitmap32 &ABitmap) const
{
    for (int I = 0; I < PictureGroupCount(); ++I) {
        const TPictureGroup &Group = *GetPictureGroup(I);
        if (MarkerShown(ABitmap, Group.PosX(), Group.PosY()))
            DrawPictureGroupMarker(ABitmap, Group.PosX(), Group.PosY());
    }
}

void TGSMainlayer::DrawToLayer_QuickSpots(TBitmap32 &ABitmap) const
{
    for (int I = 0; I < QuickSpotPictureCount(); ++I) {
        const TQuickSpotPicture &Spot = *GetQuickSpotPicture(I);
        if (!Spot.NoPicture() && MarkerShown(ABitmap, Spot.PosX(), Spot.PosY()))
            DrawQuickSpotMarker(ABitmap, Spot.PosX(), Spot.PosY());
    }
}

void TGSMainlayer::DrawToLayer_DescribeStuff(TBitmap32 &ABitmap) const
{
    for (int I = 0; I < QuickSpotPictureCount(); ++I) {
        const TQuickSpotPicture &Spot = *GetQuickSpotPicture(I);
        if (Spot.PosX() >= 0 && Spot.PosY() >= 0)
            DrawQuickSpotLabel(ABitmap, Spot.PosX(), Spot.PosY(), Spot.Caption());
    }
}
