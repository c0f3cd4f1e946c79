/*
 * Makes thumbnails on the threads of the global pool and hands the results to the thread the
 * decoder lives in. Request fills FWaiting; a worker moves an index from there to FDecoding while
 * it decodes, and Finish puts the result into FFinished, which DeliverFinished empties. FMutex is
 * released during the decoding and the callback, so both may overlap with Request and Cancel.
 */
#include "thumbnaildecoder.h"

#include "model/picturereader.h"

#include <QMetaObject>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

TThumbnailResult DecodeThumbnail(const TThumbnailRequest &Request)
{
    TPicture Picture = ReadPicture(Request.Path, TPictureKind::Photo, Request.Size);
    if (!Picture.Ok())
        return { {}, Picture.Error };
    QImage &Image = Picture.Image;
    if (Image.size() != Request.Size)
        Image = Image.scaled(Request.Size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return { Image, {} };
}

TThumbnailDecoder::TThumbnailDecoder(TOnThumbnailDecoded OnThumbnailDecoded)
    : FOnThumbnailDecoded(std::move(OnThumbnailDecoded))
{ }

TThumbnailDecoder::~TThumbnailDecoder()
{
    // With the waiting list emptied, each worker ends after its current thumbnail. The wait is
    // needed because the workers still use the members.
    Cancel();
    QMutexLocker Lock(&FMutex);
    while (FWorkers > 0)
        FChanged.wait(&FMutex);
}

void TThumbnailDecoder::Request(const QList<TThumbnailRequest> &Requests)
{
    QMutexLocker Lock(&FMutex);
    FWaiting.clear();
    for (const TThumbnailRequest &Request : Requests)
        if (!FDecoding.contains(Request.Index))
            FWaiting.append(Request);
    StartWorkers();
}

void TThumbnailDecoder::Cancel()
{
    QMutexLocker Lock(&FMutex);
    ++FGeneration;
    FWaiting.clear();
    // The indices may be requested again at once; a worker still decoding one of them carries the
    // older generation, so Finish drops its result.
    FDecoding.clear();
    FFinished.clear();
}

void TThumbnailDecoder::WaitForFinished()
{
    {
        QMutexLocker Lock(&FMutex);
        while (!FWaiting.isEmpty() || !FDecoding.isEmpty())
            FChanged.wait(&FMutex);
    }
    DeliverFinished();
}

// Called with FMutex held. Each worker takes thumbnails from the waiting
// list until it is empty; there are never more workers than cores.
void TThumbnailDecoder::StartWorkers()
{
    // With 8 cores, 3 waiting thumbnails and 2 workers counted, one more is started. FWorkers
    // counts a worker from here on, before the pool runs it.
    const int Wanted = std::min<qsizetype>(QThread::idealThreadCount(), FWaiting.size());
    for (; FWorkers < Wanted; ++FWorkers)
        QThreadPool::globalInstance()->start([this] { Work(); });
}

void TThumbnailDecoder::Work()
{
    QMutexLocker Lock(&FMutex);
    while (!FWaiting.isEmpty()) {
        const TThumbnailRequest Request = FWaiting.takeFirst();
        const int Generation = FGeneration;
        FDecoding.insert(Request.Index);
        Lock.unlock();
        const TThumbnailResult Result = DecodeThumbnail(Request);
        Lock.relock();
        Finish(Generation, Request, Result);
    }
    --FWorkers;
    FChanged.wakeAll();
}

// Called with FMutex held, on a worker thread.
void TThumbnailDecoder::Finish(int Generation, const TThumbnailRequest &Request, const TThumbnailResult &Result)
{
    if (Generation == FGeneration) {
        FDecoding.remove(Request.Index);
        // Just the first result put into the empty list posts a call, since DeliverFinished goes
        // on until the list is empty.
        if (FFinished.isEmpty())
            QMetaObject::invokeMethod(
                this, [this] { DeliverFinished(); }, Qt::QueuedConnection);
        FFinished.append({ Request, Result });
    }
    FChanged.wakeAll();
}

// Hands the results over one by one, so that a Cancel from within the
// callback drops the rest.
void TThumbnailDecoder::DeliverFinished()
{
    forever
    {
        QMutexLocker Lock(&FMutex);
        if (FFinished.isEmpty())
            return;
        const TFinished Finished = FFinished.takeFirst();
        Lock.unlock();
        FOnThumbnailDecoded(Finished.Request, Finished.Result);
    }
}
