#include "frame_gslayer_embmenu.h"

#include "frame_gslayer.h"

#include "model/deletepath.h"
#include "model/dialogseam.h"
#include "model/editpath.h"
#include "model/fileutils.h"
#include "model/gsmainlayer.h"
#include "model/layergroup.h"
#include "model/textutils.h"
#include "model/typedname.h"
#include "model/writeservice.h"
#include "symbols/form_selectemeddedgraphic.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QPointer>

namespace {

QString MarkerFolder(const TGSMainlayer &Mainlayer)
{
    return FindEntryIgnoringCase(Mainlayer.LayerDir(), QStringLiteral("embgraph"));
}

QListWidgetItem *SelectedItem(const QListWidget &List)
{
    const QList<QListWidgetItem *> Selected = List.selectedItems();
    return Selected.isEmpty() ? nullptr : Selected.constFirst();
}

// The path of the marker of Graphic at Position in Folder; empty after
// telling the user why there can be none.
QString CheckedMarkerPath(const QString &Folder, const QString &Graphic, const QString &Position)
{
    const QString Refusal = MarkerGraphicRefusal(Graphic);
    const TCheckedName Marker = CheckedNameInFolder(Folder, Graphic + QLatin1Char('@') + Position);
    if (Refusal.isEmpty() && Marker.Ok())
        return Marker.Path;
    Dialogs().ShowError(Refusal.isEmpty() ? Marker.Refusal : Refusal);
    return {};
}

// The picture the user picks, without folder and extension; empty when the
// picker is cancelled or the program has none.
QString PickedGraphic()
{
    TForm_SelectEmeddedGraphic *Picker = Form_SelectEmeddedGraphic;
    if (!Picker || Picker->exec() != QDialog::Accepted)
        return {};
    return QFileInfo(Picker->SelectedFileNamePath()).completeBaseName();
}

} // namespace

TEmbeddedGraphicMenu::TEmbeddedGraphicMenu(TFrame_GSLayer &Frame)
    : QObject(&Frame)
    , FFrame(Frame)
{
    QMenu *Menu = FFrame.PopupMenu_EmbeddedGraph;
    Menu->addAction(QStringLiteral("Set Graphic"), this, &TEmbeddedGraphicMenu::SetGraphic);
    Menu->addAction(QStringLiteral("Delete Graphic"), this, &TEmbeddedGraphicMenu::DeleteGraphic);
}

// A graphic whose file name has a "." or "@" before ".png" would give a
// marker that is never drawn; it is refused before choosing starts.
void TEmbeddedGraphicMenu::SetGraphic()
{
    if (!FFrame.FLayerGroup->SelectedMainlayer())
        return;
    const QString Graphic = PickedGraphic();
    TGSMainlayer *Mainlayer = FFrame.FLayerGroup->SelectedMainlayer();
    if (Graphic.isEmpty() || !Mainlayer)
        return;
    const QString Refusal = MarkerGraphicRefusal(Graphic);
    if (!Refusal.isEmpty()) {
        Dialogs().ShowMessage(Refusal);
        return;
    }
    if (!DoStartChoosePGPosition)
        return;
    DoStartChoosePGPosition(Mainlayer, TXYSpotType::xyspt_EmbeddedGraphics, Graphic, nullptr,
        [Menu = QPointer(this)](TGSMainlayer *Chosen, const QString &Name, TXYSpot *Spot, const QString &Value) {
            if (Menu)
                Menu->PostEmbeddedGraphic(Chosen, Name, Spot, Value);
        });
}

// The marker is written through the edit path: only a written marker
// touches the main layer and reads the markers again.
void TEmbeddedGraphicMenu::PostEmbeddedGraphic(
    TGSMainlayer *Mainlayer, const QString &Name, TXYSpot *, const QString &Value)
{
    if (!Mainlayer)
        return;
    const QString Folder = MarkerFolder(*Mainlayer);
    const QString Marker = CheckedMarkerPath(Folder, Value, Name);
    if (Marker.isEmpty())
        return;
    QDir().mkpath(Folder);
    const TWriteResult Written = CommitContentEdit(
        *Mainlayer, [&Marker] { return WriteFileAtomically(Marker, QByteArray()); }, { FFrame.FLayerGroup, true },
        [this, Mainlayer](TLayerGroupBase *LayerGroup, bool Refresh) {
            RereadMarkers(*Mainlayer);
            if (FrameChangeHook)
                FrameChangeHook(LayerGroup, Refresh);
        });
    if (!Written.Ok())
        Dialogs().ShowError(Written.Reason());
}

// Without confirmation: a marker file is empty.
void TEmbeddedGraphicMenu::DeleteGraphic()
{
    TGSMainlayer *Mainlayer = FFrame.FLayerGroup->SelectedMainlayer();
    const QListWidgetItem *Item = SelectedItem(*FFrame.ListBox_EmbeddedGraph);
    if (!Mainlayer || !Item)
        return;
    const QString Refusal = PlainNameRefusal(Item->text());
    if (!Refusal.isEmpty()) {
        Dialogs().ShowMessage(Refusal);
        return;
    }
    DeleteMarker(MarkerFolder(*Mainlayer) + QLatin1Char('/') + Item->text());
    ReloadEmbeddedGraphs(*Mainlayer);
}

void TEmbeddedGraphicMenu::DeleteMarker(const QString &Marker)
{
    if (QFileInfo::exists(Marker) && DeleteToTrash(Marker) == TDeleteOutcome::Failed)
        Dialogs().ShowError(QStringLiteral("The marker ") + QuotedStr(QDir::toNativeSeparators(Marker))
            + QStringLiteral(" could not be deleted."));
}

void TEmbeddedGraphicMenu::ReloadEmbeddedGraphs(TGSMainlayer &Mainlayer)
{
    Mainlayer.SetChangeTimeStamp();
    RereadMarkers(Mainlayer);
    if (FrameChangeHook)
        FrameChangeHook(FFrame.FLayerGroup, true);
}

void TEmbeddedGraphicMenu::RereadMarkers(TGSMainlayer &Mainlayer)
{
    Mainlayer.LoadEmbGraphs();
    if (&Mainlayer == FFrame.FLayerGroup->SelectedMainlayer())
        FFrame.LoadImgsAndPicsToSelectedMainlayer(false, false, false, true);
}
