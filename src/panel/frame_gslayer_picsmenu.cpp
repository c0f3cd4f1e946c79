/*
 * Fills a frame's picture-group popup menu and carries out its commands on the group folders on
 * disk. A command on a list item first finds the item's group again among the offered main layers,
 * because the item carries only a raw pointer. New and moved groups take a detour through the
 * position chooser, which hands the name back later to a callback. Deleting, creating and moving
 * then meet in ReloadPictureGroups, which reads the folders again, brings the list into line and
 * tells the frame's listener.
 */
#include "frame_gslayer_picsmenu.h"

#include "frame_gslayer.h"
#include "frame_gslayer_mainlayermenu.h"
#include "radiolist.h"

#include "model/deletepath.h"
#include "model/dialogseam.h"
#include "model/fileutils.h"
#include "model/gsmainlayer.h"
#include "model/layergroup.h"
#include "model/openinshell.h"
#include "model/renameentry.h"
#include "model/textutils.h"
#include "model/typedname.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QPointer>

namespace {

// The item stores the group's address as a void pointer in its user data. The address can be
// stale, so it has to pass OwnerOf or HoldsGroup before anyone dereferences it.
TPictureGroup *ItemGroup(const QListWidgetItem *Item)
{
    return Item ? static_cast<TPictureGroup *>(Item->data(Qt::UserRole).value<void *>()) : nullptr;
}

QListWidgetItem *SelectedItem(const QListWidget &List)
{
    const QList<QListWidgetItem *> Selected = List.selectedItems();
    return Selected.isEmpty() ? nullptr : Selected.constFirst();
}

// Group is compared and not dereferenced, so the address of a freed group is a valid argument.
bool HoldsGroup(const TGSMainlayer &Mainlayer, const TPictureGroup *Group)
{
    for (int I = 0; I < Mainlayer.PictureGroupCount(); ++I)
        if (Mainlayer.GetPictureGroup(I) == Group)
            return true;
    return false;
}

// What the user is told when Name, an entry of Folder, exists already.
QString NameTakenText(const QString &Folder, const QString &Path, const char *Nothing)
{
    // Cuts the folder and one separator off the path: with Folder "/a/pictures" (11 characters),
    // "/a/pictures/10-20@Lake" loses 12 and leaves "10-20@Lake". Path must therefore lie directly
    // in Folder.
    return QStringLiteral("The name ") + QuotedStr(Path.mid(Folder.size() + 1)) + QStringLiteral(" is taken already; ")
        + QLatin1String(Nothing);
}

} // namespace

TPictureGroupMenu::TPictureGroupMenu(TFrame_GSLayer &Frame)
    : QObject(&Frame)
    , FFrame(Frame)
{
    AddCommands();
    connect(FFrame.PopupMenu_Pics, &QMenu::aboutToShow, this, &TPictureGroupMenu::ApplyEnabling);
}

// The menu's items in order; the enabling rules are applied as it opens.
void TPictureGroupMenu::AddCommands()
{
    QMenu *Menu = FFrame.PopupMenu_Pics;
    FView = AddOnItem("View Picture-Group", &TPictureGroupMenu::ViewPictureGroup);
    Menu->addAction(QStringLiteral("Reload Picture-Groups"), this, &TPictureGroupMenu::ReloadSelected);
    FOpen = AddOnItem("Open Picture-Group-Directory", &TPictureGroupMenu::OpenPictureGroupDirectory);
    Menu->addSeparator();
    FNew = Menu->addAction(QStringLiteral("New Picture-Group"), this, &TPictureGroupMenu::NewPictureGroup);
    FDelete = AddOnItem("Delete Picture-Group", &TPictureGroupMenu::DeletePictureGroup);
    Menu->addAction(QStringLiteral("Change position or name"), this, &TPictureGroupMenu::ChangePositionOrName);
}

// The commands on the selected item need no selected main layer.
QAction *TPictureGroupMenu::AddOnItem(const char *Caption, void (TPictureGroupMenu::*Command)(TPictureGroup &))
{
    // The group is looked up when the action is triggered, not when the menu is built, so an item
    // whose group has gone runs no command.
    return FFrame.PopupMenu_Pics->addAction(QString::fromLatin1(Caption), this, [this, Command] {
        if (TPictureGroup *Group = SelectedGroup())
            (this->*Command)(*Group);
    });
}

void TPictureGroupMenu::ApplyEnabling()
{
    const bool ItemSelected = SelectedItem(*FFrame.ListBox_Pics) != nullptr;
    for (QAction *Action : { FView, FOpen, FDelete })
        Action->setEnabled(ItemSelected);
    // A new group needs a main layer to go into but no selected item, so it has a rule of its own.
    FNew->setEnabled(FFrame.FLayerGroup->SelectedMainlayer() != nullptr);
}

TPictureGroup *TPictureGroupMenu::SelectedGroup() const
{
    TPictureGroup *Group = ItemGroup(SelectedItem(*FFrame.ListBox_Pics));
    return OwnerOf(Group) ? Group : nullptr;
}

// Only the addresses are compared: an item may outlive its group.
TGSMainlayer *TPictureGroupMenu::OwnerOf(const TPictureGroup *Group) const
{
    // The test of Group in the loop condition lets a null group fall through to the null result
    // without a search.
    const TRadioList &Radio = *FFrame.RadioGroup_MainLayers;
    for (int I = 0; Group && I < Radio.Count(); ++I)
        if (HoldsGroup(*Radio.ItemMainlayer(I), Group))
            return Radio.ItemMainlayer(I);
    return nullptr;
}

void TPictureGroupMenu::ViewPictureGroup(TPictureGroup &Group)
{
    if (DoWatchPictureGroup)
        DoWatchPictureGroup(&Group);
}

void TPictureGroupMenu::OpenPictureGroupDirectory(TPictureGroup &Group)
{
    OpenInShell(Group.FileOrDirNamePath());
}

// A symbolic link to a shared photo folder loses only the link.
void TPictureGroupMenu::DeletePictureGroup(TPictureGroup &Group)
{
    // The path is copied while Group still exists, since the reload at the end frees it. Owner is
    // not null here: SelectedGroup passes on only groups that a listed main layer holds.
    const QString Folder = Group.FileOrDirNamePath();
    TGSMainlayer *Owner = OwnerOf(&Group);
    const QString Question = QStringLiteral("Delete Picture-Group ") + QuotedStr(Group.Caption()) + QLatin1Char('?');
    if (Dialogs().MessageDlg(Question, TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo)
        != TMsgDlgBtn::mbYes)
        return;
    // A failed deletion is reported but does not end the command. Part of the folder may be gone,
    // so the groups are read again in either case.
    if (DeleteToTrash(Folder) == TDeleteOutcome::Failed)
        Dialogs().ShowError(QStringLiteral("The folder ") + QuotedStr(QDir::toNativeSeparators(Folder))
            + QStringLiteral(" could not be deleted completely."));
    ReloadPictureGroups(*Owner);
}

void TPictureGroupMenu::ReloadSelected()
{
    if (TGSMainlayer *Mainlayer = FFrame.FLayerGroup->SelectedMainlayer())
        ReloadPictureGroups(*Mainlayer);
}

void TPictureGroupMenu::NewPictureGroup()
{
    TGSMainlayer *Mainlayer = FFrame.FLayerGroup->SelectedMainlayer();
    if (!Mainlayer || !DoStartChoosePGPosition)
        return;
    // The null spot asks for a new group. The chooser can answer after the frame and this menu are
    // gone; the QPointer is null then and the answer is dropped.
    DoStartChoosePGPosition(Mainlayer, TXYSpotType::xyspt_PictureGroup, QString(), nullptr,
        [Menu = QPointer(this)](TGSMainlayer *Chosen, const QString &Name, TXYSpot *, const QString &) {
            if (Menu)
                Menu->PostNewPictureGroup(Chosen, Name);
        });
}

void TPictureGroupMenu::ChangePositionOrName()
{
    TGSMainlayer *Mainlayer = FFrame.FLayerGroup->SelectedMainlayer();
    TPictureGroup *Group = SelectedGroup();
    // SelectedGroup accepts a group of any offered main layer, but the chooser is started for the
    // selected one, so the group must belong to exactly that one.
    if (!Mainlayer || !Group || !HoldsGroup(*Mainlayer, Group) || !DoStartChoosePGPosition)
        return;
    DoStartChoosePGPosition(Mainlayer, TXYSpotType::xyspt_PictureGroup, QString(), Group,
        [Menu = QPointer(this)](TGSMainlayer *Chosen, const QString &Name, TXYSpot *Spot, const QString &) {
            if (Menu)
                Menu->PostPictureGroupMove(Chosen, Name, Spot);
        });
}

// A folder that cannot be created or opened is not reported; a name that
// cannot be one, or is taken, stops before anything is created.
void TPictureGroupMenu::PostNewPictureGroup(TGSMainlayer *Mainlayer, const QString &Name)
{
    if (!Mainlayer)
        return;
    const QString Pictures = PicturesFolder(*Mainlayer);
    const TCheckedName Folder = CheckedNameInFolder(Pictures, Name);
    if (!Folder.Ok()) {
        Dialogs().ShowError(Folder.Refusal);
        return;
    }
    // Tested before anything is made, so that an existing folder is neither opened nor taken for
    // the new group.
    if (EntryExists(Folder.Path)) {
        Dialogs().ShowMessage(NameTakenText(Pictures, Folder.Path, "nothing was created."));
        return;
    }
    // mkpath also makes missing parent folders and accepts an existing one; mkdir then adds just
    // the last level.
    QDir().mkpath(Pictures);
    QDir().mkdir(Folder.Path);
    OpenInShell(Folder.Path);
    ReloadPictureGroups(*Mainlayer);
}

void TPictureGroupMenu::PostPictureGroupMove(TGSMainlayer *Mainlayer, const QString &Name, TXYSpot *Spot)
{
    if (!Mainlayer)
        return;
    // The rename comes before the reload, which frees the groups and with them the spot whose path
    // is needed here. Without a spot there is only the reload.
    if (Spot)
        RenameGroupFolder(Spot->FileOrDirNamePath(), Name);
    ReloadPictureGroups(*Mainlayer);
}

// A rename that fails for another reason than a taken name is not reported.
void TPictureGroupMenu::RenameGroupFolder(const QString &Folder, const QString &Name)
{
    // The parent comes from the folder itself, so "/m/pictures/10-20@Lake" renamed to "30-40@Lake"
    // becomes "/m/pictures/30-40@Lake".
    const QString Parent = QFileInfo(Folder).path();
    const TCheckedName Target = CheckedNameInFolder(Parent, Name);
    if (!Target.Ok()) {
        Dialogs().ShowMessage(Target.Refusal);
        return;
    }
    switch (RenameWithoutReplacing(Folder, Target.Path)) {
    case TRenameOutcome::Renamed:
        Dialogs().ShowMessage(QStringLiteral("Set!"));
        break;
    case TRenameOutcome::NameTaken:
        Dialogs().ShowMessage(NameTakenText(Parent, Target.Path, "nothing was renamed."));
        break;
    case TRenameOutcome::Failed:
        break;
    }
}

// Items that point into Mainlayer's groups are dropped before the groups
// are freed, unless the list is filled again at once.
void TPictureGroupMenu::ReloadPictureGroups(TGSMainlayer &Mainlayer)
{
    QListWidget *List = FFrame.ListBox_Pics;
    // Must be worked out before LoadSpotPictures, while the addresses in the list can still be
    // matched with Mainlayer's groups. The first item speaks for the whole list.
    const bool Listed = List->count() > 0 && HoldsGroup(Mainlayer, ItemGroup(List->item(0)));
    Mainlayer.SetChangeTimeStamp();
    Mainlayer.LoadSpotPictures();
    // Mainlayer need not be the selected one, as the chooser's callback names the layer it was
    // started for. A list showing another layer's groups is left alone.
    if (&Mainlayer == FFrame.FLayerGroup->SelectedMainlayer())
        FFrame.LoadImgsAndPicsToSelectedMainlayer(false, true, false, false);
    else if (Listed)
        List->clear();
    // Comes last, so that the listener meets the new groups and a list without stale items.
    if (FrameChangeHook)
        FrameChangeHook(FFrame.FLayerGroup, true);
}
