#pragma once

#include <QFuture>
#include <QSize>
#include <QString>

#include "bitmap32.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QSemaphore;

class TGSMainlayer;

// Layer := a transparent bitmap of Size with Mainlayer's PNG layers drawn
// on it as DrawToLayer_PNG draws them onto a cleared bitmap. A first PNG
// layer of exactly Size is read straight into Layer's pixels, which is what
// makes a redraw cost little more than reading the PNG. Reads files and
// touches Layer only, so it may run on a worker thread. Throws EKivoError
// naming the file when a PNG layer cannot be read; Layer then holds the PNG
// layers before that one.
void DrawPNGLayersOnClearedLayer(TBitmap32 &Layer, QSize Size, const TGSMainlayer &Mainlayer);

// Dest.Draw(0, 0, Source, MasterAlpha), with the rows split into bands that
// are drawn on worker threads and on the calling thread at once. Every pixel
// gets the same value as with Draw, as the rows do not depend on each other.
void DrawInBands(TBitmap32 &Dest, const TBitmap32 &Source, int MasterAlpha = 255);

// Dest.Draw(0, 0, Source, MasterAlpha) a few rows at a time, each row getting the same
// pixels as with Draw. Made on the calling thread, it readies Dest for
// drawing on several threads, so that bands of whole tiles may be drawn on
// different threads at once. Both bitmaps must keep their size while it is
// used, and nothing else may share Dest's pixels meanwhile.
class TRowDrawing
{
public:
    TRowDrawing(TBitmap32 &Dest, const TBitmap32 &Source, int MasterAlpha = 255);

    // The rows that both bitmaps share.
    int Rows() const { return FRows; }
    // Draws the rows Top <= y < Bottom, which lie within Rows.
    void DrawRows(int Top, int Bottom) const;

private:
    TBitmap32 &FDest;
    const TBitmap32 &FSource;
    int FMasterAlpha;
    int FRows;
};

// One PNG layer read on a worker thread: its pixels (none for a job's
// first PNG layer, which lies on the job's layer) or the error that names
// its file.
struct TDecodedPNGLayer
{
    TBitmap32 Bitmap;
    QString Error;
};

// One base layer to draw: the main layer whose PNG layers go onto Layer.
// Neither is owned; both must outlive the decoder.
struct TGroupDecodeJob
{
    const TGSMainlayer *Mainlayer = nullptr;
    TBitmap32 *Layer = nullptr;
};

// Draws the PNG layers of several groups' main layers onto their layers
// (DrawPNGLayersOnClearedLayer) ahead of their use, and hands them out in
// list order. Every PNG layer is read on a worker thread of its own, as
// many at a time as the machine has cores and its memory allows; a job's
// first PNG layer goes onto its layer there, the others are blended onto
// it in list order by Next. The caller blends, places markers and shows
// errors on its own thread in the order a sequential run uses, so the
// pixels are the same. A single job of at most one PNG layer on a layer of
// up to 4000 x 3000 runs on the calling thread, without any thread
// hand-over.
class TGroupDecoder
{
public:
    // Told on the calling thread, while Next waits for readings, about
    // every ProgressIntervalMs and once more after each job: Done of Total
    // jobs have their layers drawn.
    using TOnProgress = std::function<void(int Done, int Total)>;
    static constexpr int ProgressIntervalMs = 50;

    TGroupDecoder(std::vector<TGroupDecodeJob> Jobs, QSize LayerSize);
    // Stops the readings still running at their next row and waits for
    // them; their layers may be partly drawn.
    ~TGroupDecoder();

    TGroupDecoder(const TGroupDecoder &) = delete;
    TGroupDecoder &operator=(const TGroupDecoder &) = delete;

    // Waits for the next job in list order, whose layer is then drawn;
    // throws EKivoError when one of its PNG layers cannot be read.
    void Next();
    // Without one, Next waits without a word.
    void SetOnProgress(TOnProgress OnProgress) { FOnProgress = std::move(OnProgress); }

private:
    struct TReading
    {
        QFuture<TDecodedPNGLayer> Future;
        size_t Job = 0;
        // Released by the reading when it ends, so that waiting for it can
        // stop to tell the progress.
        std::shared_ptr<QSemaphore> Ended;
    };

    bool Sequential() const;
    QString FinishJob(TBitmap32 &Layer);
    TDecodedPNGLayer TakeFront();
    void ReportProgress(int Done) const;
    void LaunchAhead();
    void Launch();

    std::vector<TGroupDecodeJob> FJobs;
    QSize FLayerSize;
    size_t FMaxPending;
    size_t FDone = 0;
    size_t FLaunchJob = 0; // the next reading to launch: its job
    int FLaunchIndex = 0; // and its PNG layer
    std::deque<TReading> FPending; // in list order
    TOnProgress FOnProgress;
    std::shared_ptr<std::atomic<bool>> FStop = std::make_shared<std::atomic<bool>>(false);
};
