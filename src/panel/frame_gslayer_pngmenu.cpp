/*
 * Fills a frame's PNG-layer popup menu, connects the buttons beside the list and carries out their
 * commands. Commands that change files or the layer list are packed into a write function and
 * handed to Commit, which passes it to CommitContentEdit together with a report that refills the
 * list. The writes for a blank layer, a deletion, a config reload and a saved order all end in
 * RebuildPNGLayerList, so the main layer's images are rebuilt after the files have changed. Moving
 * an item touches nothing but the list widget until the order is saved.
 */
#include "frame_gslayer_pngmenu.h"

#include "frame_gslayer.h"
#include "radiolist.h"

#include "model/deletepath.h"
#include "model/dialogseam.h"
#include "model/kivoerror.h"
#include "model/layergroup.h"
#include "model/openinshell.h"
#include "model/overridequestion.h"
#include "model/textutils.h"
#include "model/typedname.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

// Item must be a real list item that carries a layer image's address; neither is checked here.
TLayerImg *LayerImgOf(const QListWidgetItem &Item)
{
    return static_cast<TLayerImg *>(Item.data(Qt::UserRole).value<void *>());
}

// The save dialog's default extension: a name without one gets ".png".
QString WithPNGSuffix(const QString &FileName)
{
    return QFileInfo(FileName).suffix().isEmpty() ? FileName + QStringLiteral(".png") : FileName;
}

// Why the checked name cannot be a PNG layer's file; empty when it can.
// The layer's name in the list is the file name without ".png".
QString PNGLayerRefusal(const TCheckedName &Checked)
{
    // The refusal has to be asked for first, because the path below is meaningful only for an
    // accepted name.
    if (!Checked.Ok())
        return Checked.Refusal;
    const QFileInfo File(Checked.Path);
    if (File.suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("The name of a PNG layer's file ends in \".png\".");
    // completeBaseName cuts only the last suffix: "a.b.png" is judged as "a.b". A bare ".png"
    // leaves an empty name for this check to judge.
    return PlainNameRefusal(File.completeBaseName());
}

// The file the user chose for a new blank PNG layer. A PNG layer is a file
// of the main layer's own folder: of a path in another folder only the file
// name is taken. Empty when the user cancelled or declined to replace a
// file, or when the name cannot be a PNG layer's (the user is told why).
QString ChosenBlankLayerPath(const TGSMainlayer &Mainlayer)
{
    const QString Chosen = Dialogs().SaveFileName(QStringLiteral("Save PNG-File"), Mainlayer.LayerDir(),
        QStringLiteral("MainLayer.png"), QStringLiteral("PNG-File (*.png)"));
    if (Chosen.isEmpty())
        return {};
    // With the layer folder "/maps/L1", the choice "/tmp/Lake" becomes "/maps/L1/Lake.png". A name
    // such as "Lake.v2" already has a suffix, gets no ".png" and is refused below.
    const TCheckedName Checked = CheckedNameInFolder(Mainlayer.LayerDir(), WithPNGSuffix(QFileInfo(Chosen).fileName()));
    const QString Refusal = PNGLayerRefusal(Checked);
    if (!Refusal.isEmpty()) {
        Dialogs().ShowMessage(Refusal);
        return {};
    }
    // Asked about the final path, which can differ in folder and suffix from the one the save
    // dialog saw.
    if (!MayReplace(Checked.Path))
        return {};
    return Checked.Path;
}

} // namespace

// Does no work itself but returns the function that does. Mainlayer is held by reference and must
// outlive that function, while Order is copied. An EKivoError turns into a failed result carrying
// its message; other exceptions pass through.
TContentWrite RebuildPNGLayerList(TGSMainlayer &Mainlayer, const std::optional<QStringList> &Order)
{
    return [&Mainlayer, Order] {
        try {
            Mainlayer.RebuildPNGLayerImages(Order);
        } catch (const EKivoError &Error) {
            return TWriteResult::Failure(QString(), Error.Message());
        }
        return TWriteResult::Success();
    };
}

TPNGLayerMenu::TPNGLayerMenu(TFrame_GSLayer &Frame)
    : QObject(&Frame)
    , FFrame(Frame)
{
    AddCommands();
    ConnectButtons();
    connect(FFrame.PopupMenu_PNGLayer, &QMenu::aboutToShow, this, &TPNGLayerMenu::ApplyEnabling);
}

// The menu's items in order; the enabling rules are applied as it opens.
void TPNGLayerMenu::AddCommands()
{
    QMenu *Menu = FFrame.PopupMenu_PNGLayer;
    // The command's signature picks the overload of Add, and the enabling list has to match it:
    // commands that take an item go into FNeedItem, those that take just the main layer into
    // FNeedChecked.
    FNeedItem.push_back(Add("Open PNG-Layer-Directory", &TPNGLayerMenu::OpenPNGLayerDirectory));
    FNeedItem.push_back(Add("Copy Path to Clipboard", &TPNGLayerMenu::CopyPathToClipboard));
    Menu->addSeparator();
    FNeedChecked.push_back(Add("New PNG-Layer *Edit*", &TPNGLayerMenu::NewPNGLayerEdit));
    FNeedChecked.push_back(Add("New PNG-Layer *Blank*", &TPNGLayerMenu::NewPNGLayerBlank));
    FNeedItem.push_back(Add("Delete PNG-Layer", &TPNGLayerMenu::DeletePNGLayer));
    Menu->addSeparator();
    FNeedChecked.push_back(Add("PNG-files reload config", &TPNGLayerMenu::ReloadConfig));
    Menu->addSeparator();
    FNeedItem.push_back(Add("Edit PNG-Layer", &TPNGLayerMenu::EditPNGLayer));
}

void TPNGLayerMenu::ConnectButtons()
{
    connect(FFrame.SpeedButton_Up, &QToolButton::clicked, this, [this] { MoveSelected(-1); });
    connect(FFrame.SpeedButton_Down, &QToolButton::clicked, this, [this] { MoveSelected(1); });
    // The buttons do not pass through ApplyEnabling. RunOnSelected is what keeps them from running
    // without a selected main layer.
    connect(FFrame.SpeedButton_LayerOrderSave, &QToolButton::clicked, this,
        [this] { RunOnSelected(&TPNGLayerMenu::SaveOrder); });
    connect(FFrame.Button_NewPNGLayerEdit, &QPushButton::clicked, this,
        [this] { RunOnSelected(&TPNGLayerMenu::NewPNGLayerEdit); });
}

QAction *TPNGLayerMenu::Add(const char *Caption, TMainlayerCommand Command)
{
    return FFrame.PopupMenu_PNGLayer->addAction(
        QString::fromLatin1(Caption), this, [this, Command] { RunOnSelected(Command); });
}

QAction *TPNGLayerMenu::Add(const char *Caption, TItemCommand Command)
{
    return FFrame.PopupMenu_PNGLayer->addAction(
        QString::fromLatin1(Caption), this, [this, Command] { RunOnSelectedItem(Command); });
}

void TPNGLayerMenu::RunOnSelected(TMainlayerCommand Command)
{
    if (TGSMainlayer *Mainlayer = FFrame.FLayerGroup->SelectedMainlayer())
        (this->*Command)(*Mainlayer);
}

// Main layer and item are both looked up at the moment of the click, and the command gets
// references, so it needs no null checks of its own.
void TPNGLayerMenu::RunOnSelectedItem(TItemCommand Command)
{
    TGSMainlayer *Mainlayer = FFrame.FLayerGroup->SelectedMainlayer();
    QListWidgetItem *Item = SelectedItem();
    if (Mainlayer && Item)
        (this->*Command)(*Mainlayer, *Item);
}

QListWidgetItem *TPNGLayerMenu::SelectedItem() const
{
    // Qt keeps a current item even after it has been deselected, so being current is not enough.
    QListWidgetItem *Item = FFrame.ListBox_LayerImgs->currentItem();
    return Item && Item->isSelected() ? Item : nullptr;
}

void TPNGLayerMenu::ApplyEnabling()
{
    const bool Selected = FFrame.FLayerGroup->SelectedMainlayer() != nullptr;
    // Stricter than Selected: a main layer can be selected while no radio item is checked, and
    // then the commands in FNeedChecked stay disabled.
    const bool Checked = Selected && FFrame.RadioGroup_MainLayers->ItemIndex() >= 0;
    const bool ItemSelected = Selected && SelectedItem();
    for (QAction *Action : FNeedItem)
        Action->setEnabled(ItemSelected);
    for (QAction *Action : FNeedChecked)
        Action->setEnabled(Checked);
}

void TPNGLayerMenu::OpenPNGLayerDirectory(TGSMainlayer &, QListWidgetItem &Item)
{
    OpenInShell(QFileInfo(LayerImgOf(Item)->PNGImageFileNamePath).absolutePath());
}

void TPNGLayerMenu::CopyPathToClipboard(TGSMainlayer &, QListWidgetItem &Item)
{
    QGuiApplication::clipboard()->setText(LayerImgOf(Item)->PNGImageFileNamePath);
}

void TPNGLayerMenu::NewPNGLayerEdit(TGSMainlayer &Mainlayer)
{
    // A null layer image stands for a new layer; EditPNGLayer below passes the existing one.
    FFrame.EditPNGLayer(&Mainlayer, nullptr);
}

void TPNGLayerMenu::EditPNGLayer(TGSMainlayer &Mainlayer, QListWidgetItem &Item)
{
    FFrame.EditPNGLayer(&Mainlayer, LayerImgOf(Item));
}

// The file is written into the main layer's folder and joins its list.
void TPNGLayerMenu::NewPNGLayerBlank(TGSMainlayer &Mainlayer)
{
    const QString Path = ChosenBlankLayerPath(Mainlayer);
    if (Path.isEmpty())
        return;
    const QString Name = QFileInfo(Path).fileName();
    // Path and Name are captured by value, so the write does not lean on this method's locals. A
    // failed save returns before the rebuild and leaves the layer list as it was.
    const TContentWrite SaveAndList = [&Mainlayer, Path, Name] {
        const TWriteResult Saved = Mainlayer.SaveNewPNGLayer(Path);
        if (!Saved.Ok())
            return TWriteResult::Failure(QString(),
                QStringLiteral("The file ") + QuotedStr(Name) + QStringLiteral(" could not be saved: ") + Saved.Why());
        // The trailing parentheses run the rebuild at once, inside this write, so that saving and
        // listing succeed or fail as one edit.
        return RebuildPNGLayerList(Mainlayer)();
    };
    Commit(Mainlayer, SaveAndList, QStringLiteral("File ") + QuotedStr(Name) + QStringLiteral(" saved!"));
}

void TPNGLayerMenu::DeletePNGLayer(TGSMainlayer &Mainlayer, QListWidgetItem &Item)
{
    const QString Question
        = QStringLiteral("Soll der Layer ") + QuotedStr(Item.text()) + QStringLiteral(" gelöscht werden?");
    if (Dialogs().MessageDlg(Question, TMsgDlgType::mtWarning, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbCancel)
        != TMsgDlgBtn::mbYes)
        return;
    // Copied out beforehand, so that the write depends neither on the list item nor on its layer
    // image.
    const QString File = LayerImgOf(Item)->PNGImageFileNamePath;
    Commit(Mainlayer, [&Mainlayer, File] {
        // On failure the rebuild is skipped and the reason reaches the user through Commit.
        if (DeleteToTrash(File) == TDeleteOutcome::Failed)
            return TWriteResult::Failure(QString(),
                QStringLiteral("The file ") + QuotedStr(QDir::toNativeSeparators(File))
                    + QStringLiteral(" could not be deleted."));
        return RebuildPNGLayerList(Mainlayer)();
    });
}

void TPNGLayerMenu::ReloadConfig(TGSMainlayer &Mainlayer)
{
    Commit(Mainlayer, RebuildPNGLayerList(Mainlayer));
}

// Only the list changes; the order-save button stores it.
void TPNGLayerMenu::MoveSelected(int Step)
{
    QListWidget *List = FFrame.ListBox_LayerImgs;
    const QListWidgetItem *Item = SelectedItem();
    if (!Item)
        return;
    const int From = List->row(Item);
    const int To = From + Step;
    // At either end of the list nothing moves, and the order-save button is not brought up for an
    // unchanged order.
    if (To < 0 || To >= List->count())
        return;
    // The item is taken out before it is put back, so To counts in the shortened list. Moving A
    // down in A, B, C has From 0 and To 1: taking A leaves B, C, and inserting at 1 gives B, A, C.
    List->insertItem(To, List->takeItem(From));
    // Taking the item out shifts the current row. Setting it again keeps the moved item selected,
    // so repeated clicks carry the same layer on.
    List->setCurrentRow(To);
    FFrame.SpeedButton_LayerOrderSave->show();
}

// The refill hides the order-save button again. The main layer gets a new
// change time stamp too, so that the map draws its PNG layers in the new order.
void TPNGLayerMenu::SaveOrder(TGSMainlayer &Mainlayer)
{
    const QListWidget *List = FFrame.ListBox_LayerImgs;
    QStringList Order;
    // The rows from top to bottom give the order, each layer named by its file path.
    for (int I = 0; I < List->count(); ++I)
        Order << LayerImgOf(*List->item(I))->PNGImageFileNamePath;
    Commit(Mainlayer, RebuildPNGLayerList(Mainlayer, Order));
}

void TPNGLayerMenu::Commit(TGSMainlayer &Mainlayer, const TContentWrite &Write, const QString &Announcement)
{
    // Handed to CommitContentEdit rather than called here. The announcement comes first, then the
    // refill of the PNG list, and the hook last, so that its listener finds the list up to date.
    // Announcement is captured by value.
    const TReportContentChange Report = [this, Announcement](TLayerGroupBase *LayerGroup, bool Refresh) {
        if (!Announcement.isEmpty())
            Dialogs().ShowMessage(Announcement);
        FFrame.LoadImgsAndPicsToSelectedMainlayer(true, false, false, false);
        if (FrameChangeHook)
            FrameChangeHook(LayerGroup, Refresh);
    };
    const TWriteResult Result = CommitContentEdit(Mainlayer, Write, { nullptr, false }, Report);
    // The one place where a failed write is shown, so the write functions return their reason and
    // open no error box themselves.
    if (!Result.Ok())
        Dialogs().ShowError(Result.Reason());
}
