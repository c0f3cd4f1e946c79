#include "groupdecoder.h"

#include "bitmap32.h"
#include "blend.h"
#include "gsmainlayer.h"
#include "kivoerror.h"
#include "layerimg.h"
#include "picturereader.h"

#include <QImageReader>
#include <QThread>
#include <QtConcurrent>

#include <algorithm>

namespace {

// Every pixel := itself blended by its own alpha over a transparent pixel
// (the blend rule with B = 0): opaque pixels stay, fully transparent ones
// become all four bytes 0, the others have every channel scaled by alpha.
void BlendOverTransparent(QImage &Image)
{
    const int Width = Image.width();
    for (int Y = 0; Y < Image.height(); ++Y) {
        QRgb *Row = reinterpret_cast<QRgb *>(Image.scanLine(Y));
        for (int X = 0; X < Width; ++X)
            if (Row[X] != 0 && Row[X] < 0xFF000000u)
                Row[X] = BlendPixel(Row[X], 0, Row[X] >> 24);
    }
}

// Reads the PNG of Img into Layer's pixels when it has Size and straight
// alpha, so that the layer needs neither clearing nor a second bitmap.
// False, with Layer's pixels undefined, when that does not apply.
bool ReadStraight(TBitmap32 &Layer, QSize Size, const TLayerImg &Img)
{
    QImageReader Reader(Img.PNGImageFileNamePath, "png");
    PreparePictureReader(Reader);
    // canRead first: asking a file that is no PNG for its size has libpng
    // print a warning, which the reading below reports properly instead.
    if (!Reader.canRead() || Reader.size() != Size || Reader.imageFormat() != QImage::Format_ARGB32)
        return false;
    QImage &Pixels = Layer.Image();
    if (!Reader.read(&Pixels) || Pixels.size() != Size || Pixels.format() != QImage::Format_ARGB32)
        return false;
    BlendOverTransparent(Pixels);
    return true;
}

void ClearTo(TBitmap32 &Layer, QSize Size)
{
    if (Layer.Width() == Size.width() && Layer.Height() == Size.height())
        Layer.Clear();
    else
        Layer.SetSize(Size.width(), Size.height());
}

QString RunJob(TGroupDecodeJob Job, QSize Size)
{
    try {
        DrawPNGLayersOnClearedLayer(*Job.Layer, Size, *Job.Mainlayer);
        return {};
    } catch (const EKivoError &Error) {
        return Error.Message();
    }
}

// Enough groups to keep the cores busy. Each running job writes into its
// own layer, so a running job costs little memory beyond that layer.
size_t WindowSize()
{
    return size_t(std::clamp(QThread::idealThreadCount(), 2, 8));
}

} // namespace

void DrawPNGLayersOnClearedLayer(TBitmap32 &Layer, QSize Size, const TGSMainlayer &Mainlayer)
{
    int First = 0;
    if (Mainlayer.LayerImgCount() > 0 && ReadStraight(Layer, Size, *Mainlayer.GetLayerImg(0)))
        First = 1;
    else
        ClearTo(Layer, Size);
    TBitmap32 PNGLayer;
    PNGLayer.DrawMode = TDrawMode::dmBlend;
    for (int I = First; I < Mainlayer.LayerImgCount(); ++I) {
        Mainlayer.GetLayerImg(I)->DrawToBmp32(PNGLayer);
        Layer.Draw(0, 0, PNGLayer);
    }
}

TGroupDecoder::TGroupDecoder(std::vector<TGroupDecodeJob> Jobs, QSize LayerSize)
    : FJobs(std::move(Jobs))
    , FLayerSize(LayerSize)
{
    if (FJobs.size() > 1)
        LaunchAhead();
}

TGroupDecoder::~TGroupDecoder()
{
    for (QFuture<QString> &Future : FPending)
        Future.waitForFinished();
}

void TGroupDecoder::Next()
{
    if (FJobs.size() == 1)
        return DrawPNGLayersOnClearedLayer(*FJobs.front().Layer, FLayerSize, *FJobs.front().Mainlayer);
    const QString Error = FPending.front().result();
    FPending.pop_front();
    LaunchAhead();
    if (!Error.isEmpty())
        throw EKivoError(Error);
}

void TGroupDecoder::LaunchAhead()
{
    while (FLaunched < FJobs.size() && FPending.size() < WindowSize())
        FPending.push_back(QtConcurrent::run(RunJob, FJobs[FLaunched++], FLayerSize));
}
