#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

// One thumbnail to make: the picture at Path decoded at exactly Size.
struct TThumbnailRequest
{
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

// Makes a list of thumbnails on worker threads and hands each result to the
// user-interface thread, in the order they finish, with its index in the
// list. Starting a new list or cancelling drops every result of the list
// before; results of a dropped list never arrive. Destroying the decoder
// cancels it and waits for the thumbnails being decoded at that moment.
class TThumbnailDecoder : public QObject
{
public:
    using TOnThumbnailDecoded = std::function<void(int Index, const TThumbnailResult &Result)>;

    explicit TThumbnailDecoder(TOnThumbnailDecoded OnThumbnailDecoded);
    ~TThumbnailDecoder() override;

    void Start(const QList<TThumbnailRequest> &Requests);
    void Cancel();
    // Blocks until the current list is decoded and hands over every result
    // not handed over yet.
    void WaitForFinished();

private:
    void Deliver(QFutureWatcher<TThumbnailResult> *Watcher, int Index);

    TOnThumbnailDecoded FOnThumbnailDecoded;
    QFutureWatcher<TThumbnailResult> *FWatcher = nullptr; // child; the current list's
    std::vector<bool> FDelivered;
};
