#include "frame_gslayer_quickspotmenu.h"

#include "dragdroplistbox.h"
#include "frame_gslayer.h"

#include "model/deletepath.h"
#include "model/dialogseam.h"
#include "model/editpath.h"
#include "model/fileutils.h"
#include "model/gsmainlayer.h"
#include "model/layergroup.h"
#include "model/openinshell.h"
#include "model/renameentry.h"
#include "model/textutils.h"
#include "model/typedname.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

// What waits on the list for a quick spot without picture: a name without
// extension.
const QString WaitingEmptyFile = QStringLiteral("LeereTextdatei");

QString QuickSpotFolder(const TGSMainlayer &Mainlayer)
{
    return Mainlayer.LayerDir() + QStringLiteral("/quickspot");
}

// The extension of the spot's file with its dot, in the letter case it is
// written in; empty for a spot without picture.
QString PresentExtension(const TXYSpot &Spot)
{
    const QString Suffix = QFileInfo(Spot.FileOrDirNamePath()).suffix();
    return Suffix.isEmpty() ? QString() : QLatin1Char('.') + Suffix;
}

// Why Caption cannot follow the "@" of Spot's name; empty when it can.
QString CaptionRefusal(const TXYSpot &Spot, const QString &Caption)
{
    const QString Refusal = PlainNameRefusal(Caption);
    return Refusal.isEmpty() && Spot.NoPicture() ? NoPictureCaptionRefusal(Caption) : Refusal;
}

// Gives Spot's file the name Name with its present extension, in its
// folder, and never replaces a file; true when the file has that name now.
// A name taken already is told to the user, another failure is not.
bool RenameSpotFile(const TXYSpot &Spot, const QString &Name)
{
    const QString Folder = QFileInfo(Spot.FileOrDirNamePath()).path();
    const TCheckedName Checked = CheckedNameInFolder(Folder, Name + PresentExtension(Spot));
    if (!Checked.Ok()) {
        Dialogs().ShowMessage(Checked.Refusal);
        return false;
    }
    const TRenameOutcome Outcome = RenameWithoutReplacing(Spot.FileOrDirNamePath(), Checked.Path);
    if (Outcome == TRenameOutcome::NameTaken)
        Dialogs().ShowMessage(QStringLiteral("The name ") + QuotedStr(LastPathComponent(Checked.Path))
            + QStringLiteral(" is taken already; nothing was renamed."));
    return Outcome == TRenameOutcome::Renamed;
}

// A change that was not made ends the edit path without a stamp or report;
// the user has been told already where there is anything to tell.
TWriteResult Made(bool Done)
{
    return Done ? TWriteResult::Success() : TWriteResult::Failure(QString(), QStringLiteral("not changed"));
}

} // namespace

TQuickSpotMenu::TQuickSpotMenu(TFrame_GSLayer &Frame)
    : QObject(&Frame)
    , FFrame(Frame)
{
    AddCommands();
    connect(FFrame.PopupMenu_QuickSpot, &QMenu::aboutToShow, this, &TQuickSpotMenu::ApplyEnabling);
}

// The menu's items in order; the enabling rules are applied as it opens.
void TQuickSpotMenu::AddCommands()
{
    QMenu *Menu = FFrame.PopupMenu_QuickSpot;
    FNeedItem.push_back(AddOnSpot("Show Picture", &TQuickSpotMenu::ShowQuickSpot));
    FNeedItem.push_back(AddOnSpot("Show Location", &TQuickSpotMenu::ShowQuickSpot));
    Menu->addSeparator();
    Add("Open Quickspot-Directory", &TQuickSpotMenu::OpenQuickspotDirectory);
    Menu->addSeparator();
    Add("Add Quick-Spot", &TQuickSpotMenu::AddQuickSpot);
    FAddPicture = Add("Add Quick-Spot-Picture", &TQuickSpotMenu::AddQuickSpotPicture);
    Menu->addSeparator();
    FNeedItem.push_back(AddOnSpot("Delete Quick-Spot", &TQuickSpotMenu::DeleteQuickSpot));
    FNeedItem.push_back(AddOnSpot("Change position or name", &TQuickSpotMenu::ChangePositionOrName));
    FNeedItem.push_back(AddOnSpot("Rename Quickspot-Picture", &TQuickSpotMenu::RenameQuickspotPicture));
    Menu->addSeparator();
    Add("Reload QuickSpot-Pictures", &TQuickSpotMenu::ReloadQuickSpotPictures);
}

// A command on the selected main layer; nothing without one.
QAction *TQuickSpotMenu::Add(const char *Caption, TCommand Command)
{
    return FFrame.PopupMenu_QuickSpot->addAction(QString::fromLatin1(Caption), this, [this, Command] {
        if (TGSMainlayer *Mainlayer = FFrame.FLayerGroup->SelectedMainlayer())
            (this->*Command)(*Mainlayer);
    });
}

// A command on the selected main layer's selected quick spot; nothing
// without both.
QAction *TQuickSpotMenu::AddOnSpot(const char *Caption, TSpotCommand Command)
{
    return FFrame.PopupMenu_QuickSpot->addAction(QString::fromLatin1(Caption), this, [this, Command] {
        TGSMainlayer *Mainlayer = FFrame.FLayerGroup->SelectedMainlayer();
        TQuickSpotPicture *Spot = SelectedQuickSpot();
        if (Mainlayer && Spot)
            (this->*Command)(*Mainlayer, *Spot);
    });
}

void TQuickSpotMenu::ApplyEnabling()
{
    const bool ItemSelected = SelectedQuickSpot() != nullptr;
    for (QAction *Action : FNeedItem)
        Action->setEnabled(ItemSelected);
    FAddPicture->setEnabled(FFrame.FLayerGroup->SelectedMainlayer() != nullptr);
}

// The list is sorted: each item carries its quick spot.
TQuickSpotPicture *TQuickSpotMenu::SelectedQuickSpot() const
{
    const QListWidgetItem *Item = FFrame.FQuickSpotPicsListBox->currentItem();
    if (!Item || !Item->isSelected())
        return nullptr;
    return static_cast<TQuickSpotPicture *>(Item->data(Qt::UserRole).value<void *>());
}

void TQuickSpotMenu::ShowQuickSpot(TGSMainlayer &, TQuickSpotPicture &Spot)
{
    if (DoShowQuickSpotPicture)
        DoShowQuickSpotPicture(&Spot);
}

// A folder that cannot be created is not reported; opening it then fails
// with the desktop's message.
void TQuickSpotMenu::OpenQuickspotDirectory(TGSMainlayer &Mainlayer)
{
    const QString Folder = QuickSpotFolder(Mainlayer);
    QDir().mkpath(Folder);
    OpenInShell(Folder);
}

void TQuickSpotMenu::AddQuickSpot(TGSMainlayer &Mainlayer)
{
    FFrame.FQuickSpotPicsListBox->SetNewFileNamePath(WaitingEmptyFile);
    FFrame.StartPlacingQuickSpot(&Mainlayer);
}

// The extension is checked in any letter case here, unlike a drop's.
void TQuickSpotMenu::AddQuickSpotPicture(TGSMainlayer &Mainlayer)
{
    TDragDropListBox *List = FFrame.FQuickSpotPicsListBox;
    List->SetNewFileNamePath(QString());
    const QString Chosen = Dialogs().OpenFileName(QStringLiteral("Add Quick-Spot-Picture"), QuickSpotFolder(Mainlayer),
        QStringLiteral("Quick-Spot-Picture (*.jpg)"));
    if (Chosen.isEmpty())
        return;
    if (QFileInfo(Chosen).suffix().toLower() != QLatin1String("jpg")) {
        Dialogs().ShowMessage(QStringLiteral("Only JPEG-pictures allowed!"));
        return;
    }
    List->SetNewFileNamePath(Chosen);
    FFrame.StartPlacingQuickSpot(&Mainlayer);
}

void TQuickSpotMenu::DeleteQuickSpot(TGSMainlayer &Mainlayer, TQuickSpotPicture &Spot)
{
    const QString Question = QStringLiteral("Delete Spot-Picture ") + QuotedStr(Spot.Caption()) + QLatin1Char('?');
    if (Dialogs().MessageDlg(Question, TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo)
        != TMsgDlgBtn::mbYes)
        return;
    const QString File = Spot.FileOrDirNamePath();
    const TWriteResult Result = CommitQuickSpotChange(Mainlayer, [&File] {
        if (DeleteToTrash(File) != TDeleteOutcome::Failed)
            return TWriteResult::Success();
        return TWriteResult::Failure(QString(),
            QStringLiteral("The file ") + QuotedStr(QDir::toNativeSeparators(File))
                + QStringLiteral(" could not be deleted."));
    });
    if (!Result.Ok())
        Dialogs().ShowError(Result.Reason());
}

void TQuickSpotMenu::ChangePositionOrName(TGSMainlayer &Mainlayer, TQuickSpotPicture &Spot)
{
    if (!DoStartChoosePGPosition)
        return;
    DoStartChoosePGPosition(&Mainlayer, TXYSpotType::xyspt_QuickSpotPicture, QString(), &Spot,
        [this](TGSMainlayer *Chosen, const QString &Name, TXYSpot *Moved, const QString &) {
            PostQuickSpotMove(Chosen, Name, Moved);
        });
}

// The lists are read again even when the rename failed; a failure other
// than a taken name is not reported.
void TQuickSpotMenu::PostQuickSpotMove(TGSMainlayer *Mainlayer, const QString &Name, TXYSpot *Spot)
{
    if (!Mainlayer)
        return;
    if (Spot && RenameSpotFile(*Spot, Name))
        Dialogs().ShowMessage(QStringLiteral("Set!"));
    ReadQuickSpotsAgain(*Mainlayer);
    Mainlayer->SetChangeTimeStamp();
    if (FrameChangeHook)
        FrameChangeHook(nullptr, false);
}

// The answer as typed follows the spot's position, or, for a spot whose
// position does not parse, the part of its name before the "@".
void TQuickSpotMenu::RenameQuickspotPicture(TGSMainlayer &Mainlayer, TQuickSpotPicture &Spot)
{
    QString Answer = Spot.Caption();
    if (!Dialogs().InputQuery(QStringLiteral("Name of Picture-Group"), QStringLiteral("Enter Name:"), Answer)
        || Answer.trimmed().isEmpty() || Answer == Spot.Caption())
        return;
    const QString Refusal = CaptionRefusal(Spot, Answer);
    if (!Refusal.isEmpty()) {
        Dialogs().ShowMessage(Refusal);
        return;
    }
    const QString Name = SpotNameWithCaption(Spot, Answer);
    CommitQuickSpotChange(Mainlayer, [&Spot, &Name] { return Made(RenameSpotFile(Spot, Name)); });
}

void TQuickSpotMenu::ReloadQuickSpotPictures(TGSMainlayer &Mainlayer)
{
    Mainlayer.SetChangeTimeStamp();
    ReadQuickSpotsAgain(Mainlayer);
    if (FrameChangeHook)
        FrameChangeHook(FFrame.FLayerGroup, true);
}

void TQuickSpotMenu::ReadQuickSpotsAgain(TGSMainlayer &Mainlayer)
{
    Mainlayer.LoadQuickSpotPictures();
    if (FFrame.FLayerGroup->SelectedMainlayer() == &Mainlayer)
        FFrame.LoadImgsAndPicsToSelectedMainlayer(false, false, true, false);
}

// Write changes the files; once it succeeded, the main layer is stamped,
// its quick spots are read again and the map is redrawn. A quick spot that
// Write used is freed by then.
TWriteResult TQuickSpotMenu::CommitQuickSpotChange(TGSMainlayer &Mainlayer, const TContentWrite &Write)
{
    return CommitContentEdit(
        Mainlayer, Write, { nullptr, false }, [this, &Mainlayer](TLayerGroupBase *LayerGroup, bool Refresh) {
            ReadQuickSpotsAgain(Mainlayer);
            if (FrameChangeHook)
                FrameChangeHook(LayerGroup, Refresh);
        });
}
