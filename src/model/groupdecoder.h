#pragma once

#include <QFuture>
#include <QSize>
#include <QString>

#include <deque>
#include <vector>

class TBitmap32;
class TGSMainlayer;

// Layer := a transparent bitmap of Size with Mainlayer's PNG layers drawn
// on it as DrawToLayer_PNG draws them onto a cleared bitmap. A first PNG
// layer of exactly Size is read straight into Layer's pixels, which is what
// makes a redraw cost little more than reading the PNG. Reads files and
// touches Layer only, so it may run on a worker thread. Throws EKivoError
// naming the file when a PNG layer cannot be read; Layer then holds the PNG
// layers before that one.
void DrawPNGLayersOnClearedLayer(TBitmap32 &Layer, QSize Size, const TGSMainlayer &Mainlayer);

// One base layer to draw: the main layer whose PNG layers go onto Layer.
// Neither is owned; both must outlive the decoder.
struct TGroupDecodeJob
{
    const TGSMainlayer *Mainlayer = nullptr;
    TBitmap32 *Layer = nullptr;
};

// Draws the PNG layers of several groups' main layers onto their layers
// (DrawPNGLayersOnClearedLayer) ahead of their use, a few groups at a time
// on worker threads, and hands them out in list order. Reading dominates
// drawing, so the caller blends, places markers and shows errors on its own
// thread in the order a sequential run uses, and the pixels are the same.
// A single job runs on the calling thread, without any thread hand-over.
class TGroupDecoder
{
public:
    TGroupDecoder(std::vector<TGroupDecodeJob> Jobs, QSize LayerSize);
    // Waits for the jobs still running; their layers may have been drawn.
    ~TGroupDecoder();

    TGroupDecoder(const TGroupDecoder &) = delete;
    TGroupDecoder &operator=(const TGroupDecoder &) = delete;

    // Waits for the next job in list order, whose layer is then drawn;
    // throws EKivoError when one of its PNG layers cannot be read.
    void Next();

private:
    void LaunchAhead();

    std::vector<TGroupDecodeJob> FJobs;
    QSize FLayerSize;
    size_t FLaunched = 0;
    size_t FDone = 0;
    std::deque<QFuture<QString>> FPending; // error text of each running job, empty on success
};
