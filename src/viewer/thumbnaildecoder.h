#pragma once

#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QWaitCondition>

#include <functional>
#include <utility>

// One thumbnail to make: the picture at Path decoded at exactly Size, for
// the strip's item Index.
struct TThumbnailRequest
{
    int Index = -1;
    QString Path;
    QSize Size;
};

// A made thumbnail, or a null image and the reader's message.
struct TThumbnailResult
{
    QImage Image;
    QString Error;
};

// Decodes the picture at Request.Path directly at the reduced size (JPEG
// scales while decoding). Pure: runs on any thread.
TThumbnailResult DecodeThumbnail(const TThumbnailRequest &Request);

// Makes thumbnails on worker threads, one waiting list at a time, and hands
// each result to the user-interface thread in the order they finish.
//
// Request replaces the waiting list: thumbnails not started yet are dropped,
// the ones being decoded finish and arrive, and an index already being
// decoded is not started twice. Cancel drops the waiting list and every
// result not handed over yet; results of the thumbnails being decoded then
// never arrive. Destroying the decoder cancels it and waits for the
// thumbnails being decoded at that moment.
class TThumbnailDecoder : public QObject
{
public:
    using TOnThumbnailDecoded = std::function<void(const TThumbnailRequest &Request, const TThumbnailResult &Result)>;

    explicit TThumbnailDecoder(TOnThumbnailDecoded OnThumbnailDecoded);
    ~TThumbnailDecoder() override;

    void Request(const QList<TThumbnailRequest> &Requests);
    void Cancel();
    // Blocks until the waiting list is decoded and hands over every result
    // not handed over yet.
    void WaitForFinished();

private:
    struct TFinished
    {
        TThumbnailRequest Request;
        TThumbnailResult Result;
    };

    void StartWorkers();
    void Work();
    void Finish(int Generation, const TThumbnailRequest &Request, const TThumbnailResult &Result);
    void DeliverFinished();

    TOnThumbnailDecoded FOnThumbnailDecoded;
    // Everything below is shared with the workers and guarded by FMutex.
    QMutex FMutex;
    QWaitCondition FChanged;
    int FGeneration = 0; // counts the cancels; older results are dropped
    QList<TThumbnailRequest> FWaiting;
    QSet<int> FDecoding; // indices of this generation being decoded
    QList<TFinished> FFinished; // of this generation, not handed over yet
    int FWorkers = 0;
};
