#include "thumbnaildecoder.h"

#include "model/picturereader.h"

#include <QtConcurrent/QtConcurrentMap>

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
    if (!FWatcher)
        return;
    FWatcher->disconnect(this);
    FWatcher->cancel();
    FWatcher->waitForFinished();
}

void TThumbnailDecoder::Start(const QList<TThumbnailRequest> &Requests)
{
    Cancel();
    if (Requests.isEmpty())
        return;
    FDelivered.assign(Requests.size(), false);
    auto *Watcher = new QFutureWatcher<TThumbnailResult>(this);
    connect(Watcher, &QFutureWatcherBase::resultReadyAt, this, [this, Watcher](int Index) { Deliver(Watcher, Index); });
    FWatcher = Watcher;
    Watcher->setFuture(QtConcurrent::mapped(Requests, DecodeThumbnail));
}

void TThumbnailDecoder::Cancel()
{
    if (!FWatcher)
        return;
    // Deleted later: Cancel may run from within one of its signals.
    FWatcher->disconnect(this);
    FWatcher->cancel();
    FWatcher->deleteLater();
    FWatcher = nullptr;
    FDelivered.clear();
}

void TThumbnailDecoder::WaitForFinished()
{
    QFutureWatcher<TThumbnailResult> *Watcher = FWatcher;
    if (!Watcher)
        return;
    Watcher->waitForFinished();
    for (int Index = 0; Index < int(FDelivered.size()) && Watcher == FWatcher; ++Index)
        Deliver(Watcher, Index);
}

void TThumbnailDecoder::Deliver(QFutureWatcher<TThumbnailResult> *Watcher, int Index)
{
    if (Watcher != FWatcher || FDelivered.at(Index))
        return;
    FDelivered[Index] = true;
    FOnThumbnailDecoded(Index, Watcher->future().resultAt(Index));
}
