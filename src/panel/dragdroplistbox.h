#pragma once

#include <QListWidget>

#include <functional>

class TLayerGroupBase;

// The frame's quick-spot list. It takes files dragged from the desktop's
// file manager: of the files dropped only the first counts, and it must be
// a JPEG named "*.jpg" (lower case) that exists; it is then handed to the
// drop callback. The list also keeps the file waiting to become a quick
// spot while the user chooses its position.
class TDragDropListBox : public QListWidget
{
    Q_OBJECT

public:
    // Called with the path of an accepted dropped file.
    using TQSPFileDropped = std::function<void(const QString &JPEGFileNamePath)>;

    TDragDropListBox(QWidget *AOwner, TLayerGroupBase *LayerGroup);

    TLayerGroupBase *LayerGroup() const { return FLayerGroup; }
    void SetQSPFileDropped(TQSPFileDropped QSPFileDropped) { FQSPFileDropped = std::move(QSPFileDropped); }

    // The file waiting to be placed; "LeereTextdatei" for a quick spot
    // without picture, empty when none waits.
    const QString &NewFileNamePath() const { return FNewFileNamePath; }
    void SetNewFileNamePath(const QString &NewFileNamePath) { FNewFileNamePath = NewFileNamePath; }

protected:
    void dragEnterEvent(QDragEnterEvent *Event) override;
    void dragMoveEvent(QDragMoveEvent *Event) override;
    void dropEvent(QDropEvent *Event) override;

private:
    TLayerGroupBase *FLayerGroup;
    QString FNewFileNamePath;
    TQSPFileDropped FQSPFileDropped;
};
