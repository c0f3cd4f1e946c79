#include "groupdecoder.h"

#include "blend.h"
#include "gsmainlayer.h"
#include "kivoerror.h"
#include "layerimg.h"
#include "picturememory.h"
#include "picturereader.h"
#include "tiledpng.h"

#include <QImageReader>
#include <QSemaphore>
#include <QThread>
#include <QtConcurrent>

#include <algorithm>
#include <atomic>
#include <optional>

namespace {

// Set when the decoder goes before its readings are handed out: a reading
// then stops at its next row, its layer left unfinished.
using TStopFlag = std::shared_ptr<std::atomic<bool>>;

// Reads the PNG of Img into Layer's tiles, each pixel blended over a
// transparent one, which is Img drawn onto a cleared layer; a PNG of
// another size than Size is then cut or widened to it, without reading it
// again. False, with Layer's pixels undefined, for a PNG the tiled reader
// does not take.
bool ReadStraight(TBitmap32 &Layer, QSize Size, const TLayerImg &Img, const std::atomic<bool> *Stop)
{
    if (!ReadTiledPNG(Img.PNGImageFileNamePath, Layer, TPNGPixels::OverTransparent, Stop))
        return false;
    if (QSize(Layer.Width(), Layer.Height()) == Size)
        return true;
    TBitmap32 Read = Layer;
    Read.DrawMode = TDrawMode::dmOpaque;
    Layer.SetSize(Size.width(), Size.height());
    Layer.Draw(0, 0, Read);
    return true;
}

bool Stopped(const std::atomic<bool> *Stop)
{
    return Stop && Stop->load(std::memory_order_relaxed);
}

// Layer := a transparent bitmap of Size with First, when given, drawn on
// it, read straight where it can be; left unfinished once Stop is set.
void DrawFirstPNGLayer(
    TBitmap32 &Layer, QSize Size, const std::optional<TLayerImg> &First, const std::atomic<bool> *Stop = nullptr)
{
    if ((First && ReadStraight(Layer, Size, *First, Stop)) || Stopped(Stop))
        return;
    Layer.SetSize(Size.width(), Size.height());
    if (!First)
        return;
    TBitmap32 PNGLayer;
    PNGLayer.DrawMode = TDrawMode::dmBlend;
    First->DrawToBmp32(PNGLayer);
    Layer.Draw(0, 0, PNGLayer);
}

std::optional<TLayerImg> FirstLayerImg(const TGSMainlayer &Mainlayer)
{
    if (Mainlayer.LayerImgCount() == 0)
        return std::nullopt;
    return *Mainlayer.GetLayerImg(0);
}

// The readings of a job: one for each PNG layer, and one for a job without
// any, which clears its layer.
int ReadingCount(const TGroupDecodeJob &Job)
{
    return std::max(Job.Mainlayer->LayerImgCount(), 1);
}

TDecodedPNGLayer ReadFirst(TBitmap32 *Layer, QSize Size, std::optional<TLayerImg> First, TStopFlag Stop)
{
    try {
        DrawFirstPNGLayer(*Layer, Size, First, Stop.get());
        return {};
    } catch (const EKivoError &Error) {
        return { {}, Error.Message() };
    }
}

TDecodedPNGLayer ReadOther(TLayerImg Img, TStopFlag Stop)
{
    TDecodedPNGLayer Decoded;
    try {
        if (!ReadTiledPNG(Img.PNGImageFileNamePath, Decoded.Bitmap, TPNGPixels::AsStored, Stop.get())
            && !Stopped(Stop.get()))
            Img.DrawToBmp32(Decoded.Bitmap);
        Decoded.Bitmap.DrawMode = TDrawMode::dmBlend;
    } catch (const EKivoError &Error) {
        Decoded.Error = Error.Message();
    }
    return Decoded;
}

// Readings launched and not yet handed out: twice the cores, so that the
// workers go on reading while the calling thread blends what they read,
// and no more decoded bytes than a quarter of the machine's memory. A
// reading keeps only the tiles its PNG layer fills; each is counted at a
// quarter of the layers' size, more than the overlays of trails, symbols
// and labels that maps have fill.
size_t MaxPending(QSize LayerSize)
{
    const qint64 Budget = PhysicalMemoryBytes() / 4;
    const qint64 PerReading = std::max<qint64>(PictureMemoryBytes(LayerSize) / 4, 1);
    const qint64 ByMemory = std::max<qint64>(Budget / PerReading, 1);
    return size_t(std::min<qint64>(ByMemory, 2 * qint64(std::max(QThread::idealThreadCount(), 1))));
}

// A band of rows for one worker: whole tiles, so that no two workers draw
// on the same tile.
constexpr int BandRows = TBitmap32::TileSize;

// Read(Args...) on a worker thread, then Ended released: the calling
// thread learns of the reading's end without waiting for it unbounded.
template <typename TRead, typename... TArgs>
QFuture<TDecodedPNGLayer> RunReading(const std::shared_ptr<QSemaphore> &Ended, TRead Read, TArgs... Args)
{
    return QtConcurrent::run([Ended, Read, Args...] {
        TDecodedPNGLayer Decoded = Read(Args...);
        Ended->release();
        return Decoded;
    });
}

} // namespace

void DrawPNGLayersOnClearedLayer(TBitmap32 &Layer, QSize Size, const TGSMainlayer &Mainlayer)
{
    DrawFirstPNGLayer(Layer, Size, FirstLayerImg(Mainlayer));
    TBitmap32 PNGLayer;
    PNGLayer.DrawMode = TDrawMode::dmBlend;
    for (int I = 1; I < Mainlayer.LayerImgCount(); ++I) {
        Mainlayer.GetLayerImg(I)->DrawToBmp32(PNGLayer);
        Layer.Draw(0, 0, PNGLayer);
    }
}

void DrawInBands(TBitmap32 &Dest, const TBitmap32 &Source, int MasterAlpha)
{
    const int Rows = std::min(Dest.Height(), Source.Height());
    if (Rows <= BandRows)
        return Dest.Draw(0, 0, Source, MasterAlpha);
    const TRowDrawing Drawing(Dest, Source, MasterAlpha);
    std::vector<int> Tops;
    for (int Top = 0; Top < Rows; Top += BandRows)
        Tops.push_back(Top);
    QtConcurrent::blockingMap(
        Tops, [&Drawing](int Top) { Drawing.DrawRows(Top, std::min(Top + BandRows, Drawing.Rows())); });
}

TRowDrawing::TRowDrawing(TBitmap32 &Dest, const TBitmap32 &Source, int MasterAlpha)
    : FDest(Dest)
    , FSource(Source)
    , FMasterAlpha(MasterAlpha)
    , FRows(std::min(Dest.Height(), Source.Height()))
{
    FDest.PrepareForThreads();
}

void TRowDrawing::DrawRows(int Top, int Bottom) const
{
    FDest.DrawRows(0, 0, FSource, FMasterAlpha, Top, Bottom);
}

TGroupDecoder::TGroupDecoder(std::vector<TGroupDecodeJob> Jobs, QSize LayerSize)
    : FJobs(std::move(Jobs))
    , FLayerSize(LayerSize)
    , FMaxPending(MaxPending(LayerSize))
{
    if (!Sequential())
        LaunchAhead();
}

TGroupDecoder::~TGroupDecoder()
{
    FStop->store(true);
    for (TReading &Reading : FPending)
        Reading.Future.waitForFinished();
}

// A small layer is read faster than a worker could be handed it; a large
// one goes to a worker all the same, so that the progress can be told
// while it is read.
bool TGroupDecoder::Sequential() const
{
    constexpr qint64 SmallLayerPixels = 4000 * 3000;
    return FJobs.size() == 1 && ReadingCount(FJobs.front()) == 1
        && qint64(FLayerSize.width()) * FLayerSize.height() <= SmallLayerPixels;
}

void TGroupDecoder::Next()
{
    const TGroupDecodeJob &Job = FJobs[FDone++];
    if (Sequential())
        return DrawPNGLayersOnClearedLayer(*Job.Layer, FLayerSize, *Job.Mainlayer);
    const QString Error = FinishJob(*Job.Layer);
    ReportProgress(int(FDone));
    if (!Error.isEmpty())
        throw EKivoError(Error);
}

// Takes the readings of the job FDone - 1 as they come, in list order, and
// blends each onto Layer; after the first error the others are dropped.
// The error's text, empty when there is none.
QString TGroupDecoder::FinishJob(TBitmap32 &Layer)
{
    const size_t Job = FDone - 1;
    QString Error;
    for (bool First = true; !FPending.empty() && FPending.front().Job == Job; First = false) {
        const TDecodedPNGLayer Decoded = TakeFront();
        LaunchAhead();
        if (Error.isEmpty() && !Decoded.Error.isEmpty())
            Error = Decoded.Error;
        else if (Error.isEmpty() && !First)
            DrawInBands(Layer, Decoded.Bitmap);
    }
    return Error;
}

// The first pending reading's result, taken off the list once it is there;
// meanwhile the progress is told at intervals, the job being read not yet
// counted. The reading stays listed while it runs, so that the destructor
// waits for it should telling the progress throw.
TDecodedPNGLayer TGroupDecoder::TakeFront()
{
    TReading &Reading = FPending.front();
    if (FOnProgress)
        while (!Reading.Ended->tryAcquire(1, ProgressIntervalMs))
            ReportProgress(int(FDone) - 1);
    TDecodedPNGLayer Decoded = Reading.Future.takeResult();
    FPending.pop_front();
    return Decoded;
}

void TGroupDecoder::ReportProgress(int Done) const
{
    if (FOnProgress)
        FOnProgress(Done, int(FJobs.size()));
}

void TGroupDecoder::LaunchAhead()
{
    while (FLaunchJob < FJobs.size() && FPending.size() < FMaxPending)
        Launch();
}

void TGroupDecoder::Launch()
{
    const TGroupDecodeJob &Job = FJobs[FLaunchJob];
    const auto Ended = std::make_shared<QSemaphore>();
    if (FLaunchIndex == 0)
        FPending.push_back({ RunReading(Ended, ReadFirst, Job.Layer, FLayerSize, FirstLayerImg(*Job.Mainlayer), FStop),
            FLaunchJob, Ended });
    else
        FPending.push_back(
            { RunReading(Ended, ReadOther, *Job.Mainlayer->GetLayerImg(FLaunchIndex), FStop), FLaunchJob, Ended });
    if (++FLaunchIndex == ReadingCount(Job)) {
        FLaunchJob++;
        FLaunchIndex = 0;
    }
}
