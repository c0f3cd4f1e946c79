/*
 * Builds the main-layer menu, enables its items each time it opens, and carries out creating,
 * editing and deleting a main layer. New and edit share one path: FreshDialog replaces any dialog
 * still open, ShowDialog hands over a callback, and PostNewLayer takes up the result when the
 * dialog closes. A light change only renames the radio item; otherwise the whole group is
 * reloaded. Because a reload frees the group's main layers, the folder name, not a pointer, is
 * what finds the main layer again afterwards.
 */
#include "frame_gslayer_mainlayermenu.h"

#include "dragdroplistbox.h"
#include "frame_gslayer.h"
#include "frame_gslayers.h"
#include "itemtexts.h"
#include "radiolist.h"

#include "dialogs/form_newlayer.h"
#include "model/deletepath.h"
#include "model/dialogseam.h"
#include "model/fileutils.h"
#include "model/layergroup.h"
#include "model/textutils.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

#include <memory>

namespace {

// The program's one main-layer dialog.
QPointer<TForm_NewLayer> &OpenDialog()
{
    // The QPointer turns null by itself when the dialog is destroyed some other way, for example
    // together with its parent frame, so FreeOpenDialog cannot delete it twice.
    static QPointer<TForm_NewLayer> Dialog;
    return Dialog;
}

void FreeOpenDialog()
{
    delete OpenDialog().data();
}

// The group before Group in the map's chain, from which a change cascades;
// null for a group outside the chain.
TLayerGroupBase *PreviousGroup(TLayerGroupBase *Group)
{
    auto *Chained = dynamic_cast<TLayerGroup *>(Group);
    return Chained ? Chained->FPrevLayerGroup : nullptr;
}

} // namespace

QString PicturesFolder(const TGSMainlayer &Mainlayer)
{
    return FindEntryIgnoringCase(Mainlayer.LayerDir(), QStringLiteral("pictures"));
}

TMainlayerMenu::TMainlayerMenu(TFrame_GSLayer &Frame)
    : QObject(&Frame)
    , FFrame(Frame)
{
    // The commands are added to menus the frame owns, so the frame must have created its menus
    // before it constructs this object.
    AddCommands();
    AddGroupCommands();
    connect(FFrame.PopupMenu_Mainlayer, &QMenu::aboutToShow, this, &TMainlayerMenu::ApplyEnabling);
}

TMainlayerMenu::~TMainlayerMenu()
{
    // The dialog's callback holds a bare pointer to this object, so the dialog must not live
    // longer than it.
    FreeOpenDialog();
}

// The menu's items in order; the enabling rules are applied as it opens.
void TMainlayerMenu::AddCommands()
{
    QMenu *Menu = FFrame.PopupMenu_Mainlayer;
    // Actions put into FNeedChecked share one rule, a checked main layer; those kept in members of
    // their own get separate rules in ApplyEnabling. "New Layer" is in neither and stays enabled.
    FNeedChecked.push_back(Add("Open Layer-Directory", &TMainlayerMenu::OpenLayerDirectory));
    FShowPicture = Add("Show Picture", &TMainlayerMenu::ShowPicture);
    FNeedChecked.push_back(Add("Link Picture", &TMainlayerMenu::LinkPicture));
    FUnlinkPicture = Add("Unlink Picture", &TMainlayerMenu::UnlinkPicture);
    Menu->addSeparator();
    Menu->addAction(QStringLiteral("New Layer"), this, &TMainlayerMenu::NewLayer);
    FNeedChecked.push_back(Menu->addAction(QStringLiteral("Edit Layer"), this, &TMainlayerMenu::EditLayer));
    FNeedChecked.push_back(Menu->addAction(QStringLiteral("Delete Layer"), this, &TMainlayerMenu::DeleteLayer));
    Menu->addSeparator();
    FNeedChecked.push_back(Add("Show Conditional-Expression", &TMainlayerMenu::ShowConditionalExpression));
    FNeedChecked.push_back(
        Add("Conditional-Expression to Clipboard", &TMainlayerMenu::ConditionalExpressionToClipboard));
    Menu->addSeparator();
    FCreateNote = Add("Create Layer-Note", &TMainlayerMenu::CreateLayerNote);
    FDeleteNote = Add("Delete Note", &TMainlayerMenu::DeleteNote);
    Menu->addSeparator();
    FShowMainlayerPictures = Add("Show Mainlayer-Pictures", &TMainlayerMenu::ShowMainlayerPictures);
    FCreatePictureDirectory = Add("Create Mainlayer-Picture Directory", &TMainlayerMenu::CreatePictureDirectory);
    FReloadLayerPictures = Add("Reload Layer-Pictures", &TMainlayerMenu::ReloadLayerPictures);
}

QAction *TMainlayerMenu::Add(const char *Caption, void (TMainlayerMenu::*Command)(TGSMainlayer &))
{
    // The main layer is looked up when the action is triggered, not when the menu is built, so no
    // pointer is kept that a reload could make stale.
    return FFrame.PopupMenu_Mainlayer->addAction(
        QString::fromLatin1(Caption), this, [this, Command] { RunOnSelected(Command); });
}

void TMainlayerMenu::RunOnSelected(void (TMainlayerMenu::*Command)(TGSMainlayer &))
{
    if (TGSMainlayer *Mainlayer = FFrame.FLayerGroup->SelectedMainlayer())
        (this->*Command)(*Mainlayer);
}

// Without a selected main layer only "New Layer" is offered.
void TMainlayerMenu::ApplyEnabling()
{
    const TGSMainlayer *Mainlayer = FFrame.FLayerGroup->SelectedMainlayer();
    const bool Checked = Mainlayer && FFrame.RadioGroup_MainLayers->ItemIndex() >= 0;
    for (QAction *Action : FNeedChecked)
        Action->setEnabled(Checked);
    // All of these are turned off first, so the return below leaves them disabled when nothing is
    // selected.
    for (QAction *Action : { FShowPicture, FUnlinkPicture, FShowMainlayerPictures, FCreateNote, FDeleteNote,
             FCreatePictureDirectory, FReloadLayerPictures })
        Action->setEnabled(false);
    if (!Mainlayer)
        return;
    // isHidden tells only whether the button itself was hidden. isVisible would also be false
    // while another tab covers it, and would make an existing note look missing.
    const bool NoteShown = !FFrame.SpeedButton_Note->isHidden();
    const bool Linked = !Mainlayer->MainlayerPictureRelPathFileName().isEmpty();
    FShowPicture->setEnabled(Linked);
    FUnlinkPicture->setEnabled(Linked);
    FShowMainlayerPictures->setEnabled(Mainlayer->LayerPictureCount() > 0);
    FCreateNote->setEnabled(!NoteShown);
    FDeleteNote->setEnabled(NoteShown);
    // Creating and reloading exclude each other: one needs the folder missing, the other needs it
    // present.
    const bool PicturesExist = QFileInfo(PicturesFolder(*Mainlayer)).isDir();
    FCreatePictureDirectory->setEnabled(!PicturesExist);
    FReloadLayerPictures->setEnabled(PicturesExist);
}

// The conditions of the groups before this one in the panel's chain; empty
// for a group the panel does not show.
QString TMainlayerMenu::ConditionString() const
{
    // The frame may sit several widgets below the panel, so the search climbs the parents until it
    // meets one.
    for (QObject *Owner = FFrame.parent(); Owner; Owner = Owner->parent())
        if (auto *Panel = qobject_cast<TFrame_GSLayers *>(Owner))
            return Panel->GetCustomizeConditionString(*FFrame.FLayerGroup);
    return {};
}

TForm_NewLayer *TMainlayerMenu::FreshDialog()
{
    // A dialog still open is deleted without its entries being taken over, so there is at most one
    // at a time.
    FreeOpenDialog();
    auto *Dialog = new TForm_NewLayer(&FFrame);
    OpenDialog() = Dialog;
    return Dialog;
}

void TMainlayerMenu::ShowDialog(TForm_NewLayer *Dialog, TGSMainlayer *Edited)
{
    FEditedWatch.Release();
    // The callback and the watch share this cell. If the main layer is freed while the dialog is
    // open, for instance by a reload, the watch sets the cell to null and PostNewLayer receives
    // null instead of a dangling pointer. A new layer has nothing to watch.
    auto EditedNow = std::make_shared<TGSMainlayer *>(Edited);
    if (Edited)
        FEditedWatch = TFreeWatch(Edited->FreeNotice(), [EditedNow] { *EditedNow = nullptr; });
    Dialog->Show([this, EditedNow](TForm_NewLayer *Closed, TCloseAction &) { PostNewLayer(Closed, *EditedNow); },
        FFrame.FLayerGroup, Edited);
}

void TMainlayerMenu::NewLayer()
{
    TForm_NewLayer *Dialog = FreshDialog();
    Dialog->Edit_DirName->setToolTip(FFrame.FLayerGroup->DirPrefix);
    Dialog->Edit_EntryCond->clear();
    const QString Conditions = ConditionString();
    if (!Conditions.isEmpty())
        Dialog->ListBox_Conditions->addItem(Conditions);
    ShowDialog(Dialog, nullptr);
}

void TMainlayerMenu::EditLayer()
{
    TGSMainlayer *Mainlayer = FFrame.FLayerGroup->SelectedMainlayer();
    if (!Mainlayer)
        return;
    TForm_NewLayer *Dialog = FreshDialog();
    // PostNewLayer opens the layer editor when this box is checked, so for an edit it is both
    // hidden and unchecked.
    Dialog->CheckBox_NewLayerEdit->hide();
    Dialog->CheckBox_NewLayerEdit->setChecked(false);
    Dialog->Edit_EntryCond->setText(ConditionString());
    ShowDialog(Dialog, Mainlayer);
}

void TMainlayerMenu::PostNewLayer(TForm_NewLayer *Dialog, TGSMainlayer *Edited)
{
    // Edited has already been read from the shared cell, so the watch has done its work.
    FEditedWatch.Release();
    if (!Dialog->Saved())
        return;
    // A light change keeps the main layer objects alive, so setting the caption and the item's
    // text is enough. If Edited is null, the main layer is gone and there is nothing to rename.
    if (Dialog->LightChange()) {
        if (!Edited)
            return;
        Edited->SetCaption(Dialog->Edit_LayerCaption->text());
        TRadioList *Radio = FFrame.RadioGroup_MainLayers;
        for (int I = 0; I < Radio->Count(); ++I)
            if (Radio->ItemMainlayer(I) == Edited)
                Radio->SetItemText(I, MainlayerItemText(*Edited));
        return;
    }
    const QString DirName = Dialog->Edit_DirName->text();
    ReloadGroup();
    // Checking the item acts like a click and selects the main layer in the group, so the
    // selection is read only after this.
    SelectByDirName(DirName);
    TGSMainlayer *Selected = FFrame.FLayerGroup->SelectedMainlayer();
    // The name is compared because the radio list may not offer the saved main layer; the group's
    // selection could then be another one, and the editor would open on that.
    if (Dialog->CheckBox_NewLayerEdit->isChecked() && Selected && Selected->LayerDirName() == DirName)
        ContinueWithNewPNGLayer();
    // With no selection this call shows the prompt to choose and hides the tabs of the lists that
    // were just emptied.
    if (!Selected)
        FFrame.LoadImgsAndPicsToSelectedMainlayer(true, true, true, true);
}

// Reloading frees every main layer of the group: the frame lets go of its
// items and lists before the change is reported.
void TMainlayerMenu::ReloadGroup()
{
    FFrame.FLayerGroup->Reload();
    FFrame.FillGroup();
    for (QListWidget *List : std::initializer_list<QListWidget *> { FFrame.ListBox_LayerImgs, FFrame.ListBox_Pics,
             FFrame.FQuickSpotPicsListBox, FFrame.ListBox_EmbeddedGraph })
        List->clear();
    // The report starts at the group before this one, so the cascade passes through the reloaded
    // group too.
    if (FrameChangeHook)
        FrameChangeHook(PreviousGroup(FFrame.FLayerGroup), true);
}

void TMainlayerMenu::SelectByDirName(const QString &DirName)
{
    TRadioList *Radio = FFrame.RadioGroup_MainLayers;
    // The comparison is exact, including case. When no item matches, the checked item stays as it
    // is.
    for (int I = 0; I < Radio->Count(); ++I)
        if (Radio->ItemMainlayer(I)->LayerDirName() == DirName) {
            Radio->SetItemIndex(I);
            return;
        }
}

void TMainlayerMenu::ContinueWithNewPNGLayer()
{
    FFrame.EditPNGLayer(FFrame.FLayerGroup->SelectedMainlayer(), nullptr);
}

void TMainlayerMenu::DeleteLayer()
{
    TGSMainlayer *Mainlayer = FFrame.FLayerGroup->SelectedMainlayer();
    if (!Mainlayer)
        return;
    const QString Question = QStringLiteral("Delete Layer? ") + QuotedStr(Mainlayer->Caption()) + QLatin1Char('?');
    if (Dialogs().MessageDlg(Question, TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo)
        != TMsgDlgBtn::mbYes)
        return;
    // The path is copied now because ReloadGroup frees Mainlayer.
    const QString Folder = Mainlayer->LayerDir();
    if (DeleteToTrash(Folder) == TDeleteOutcome::Failed)
        Dialogs().ShowError(QStringLiteral("The folder ") + QuotedStr(QDir::toNativeSeparators(Folder))
            + QStringLiteral(" could not be deleted completely."));
    // The reload follows a failed deletion as well, since part of the folder may already be gone.
    ReloadGroup();
    FFrame.LoadImgsAndPicsToSelectedMainlayer(true, true, true, true);
}
