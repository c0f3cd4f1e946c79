/*
 * Lets a list widget take a file dropped from outside and passes its path to a callback. The enter
 * and move handlers decide by the kind of data alone; the name and the existence of the file are
 * checked at the drop.
 */
#include "dragdroplistbox.h"

#include "model/dialogseam.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace {

// Whether Data carries files, as the file manager drags them ("text/uri-list").
bool CarriesFiles(const QMimeData *Data)
{
    return Data && Data->hasUrls();
}

} // namespace

TDragDropListBox::TDragDropListBox(QWidget *AOwner, TLayerGroupBase *LayerGroup)
    : QListWidget(AOwner)
    , FLayerGroup(LayerGroup)
{
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
}

void TDragDropListBox::dragEnterEvent(QDragEnterEvent *Event)
{
    if (CarriesFiles(Event->mimeData()))
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TDragDropListBox::dragMoveEvent(QDragMoveEvent *Event)
{
    // Decided here without the base class, whose item view would ask its model whether it can take
    // the data.
    if (CarriesFiles(Event->mimeData()))
        Event->acceptProposedAction();
    else
        Event->ignore();
}

// The extension is compared as it is written: "photo.JPG" is refused.
void TDragDropListBox::dropEvent(QDropEvent *Event)
{
    if (!FQSPFileDropped || !CarriesFiles(Event->mimeData())) {
        Event->ignore();
        return;
    }
    Event->acceptProposedAction();
    // A URL that is not a local file gives an empty path, which then fails the extension test and
    // brings up the message.
    const QString FileNamePath = Event->mimeData()->urls().constFirst().toLocalFile();
    if (!FileNamePath.endsWith(QLatin1String(".jpg"), Qt::CaseSensitive)) {
        Dialogs().ShowMessage(QStringLiteral("file must be a jpeg-file!"));
        return;
    }
    if (QFileInfo::exists(FileNamePath))
        FQSPFileDropped(FileNamePath);
}
