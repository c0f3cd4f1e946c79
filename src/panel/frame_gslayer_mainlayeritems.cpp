/*
 * Works on the files that belong to a main layer and keeps the model and the frame in step with
 * them. The menu reaches the commands that take a TGSMainlayer through RunOnSelected, so they get
 * the main layer selected at that moment. The note and picture-folder commands keep one order:
 * first the file or folder, then the model, then the frame's display, and FrameChangeHook last, so
 * that whoever listens finds the new state. Linked pictures are stored as relative paths, which
 * LinkPicture writes and LinkedPicturePath resolves.
 */
#include "frame_gslayer.h"
#include "frame_gslayer_mainlayermenu.h"

#include "model/deletepath.h"
#include "model/dialogseam.h"
#include "model/dm.h"
#include "model/kivoerror.h"
#include "model/layergroup.h"
#include "model/openinshell.h"
#include "model/textutils.h"
#include "viewer/form_photoshot.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>

// The main-layer menu's commands on the selected main layer's folder,
// linked picture, condition term, note and layer pictures.

namespace {

QString ProgramFolder()
{
    // Without DM the folder of the executable takes its place, so linked paths can still be
    // resolved.
    return DM ? DM->FPrgPath : QCoreApplication::applicationDirPath();
}

// The main layer's condition term: its folder name "@" its group's.
QString ConditionTerm(const TGSMainlayer &Mainlayer, const TLayerGroupBase &Group)
{
    // A main layer folder "a1" in the group folder "b" gives "a1@b".
    return Mainlayer.LayerDirName() + QLatin1Char('@') + Group.LayerGroupDirName;
}

} // namespace

QString LinkedPicturePath(const TGSMainlayer &Mainlayer)
{
    const QString Relative = Mainlayer.MainlayerPictureRelPathFileName();
    if (Relative.isEmpty())
        return {};
    // The inverse of LinkPicture: with the program in /maps, "layers\a\p.jpg" becomes
    // "/maps/layers/a/p.jpg". cleanPath also resolves the ".." steps that a picture outside the
    // program folder brings in. The copy is needed because replace changes the string it is called
    // on.
    return QDir::cleanPath(ProgramFolder() + QLatin1Char('/') + QString(Relative).replace(QLatin1Char('\\'), '/'));
}

void TMainlayerMenu::AddGroupCommands()
{
    // These commands are bound directly and not through Add, because they work without a selected
    // main layer.
    QMenu *Menu = FFrame.PopupMenu_LayerGroup;
    Menu->addAction(QStringLiteral("Open Layer-Group Directory"), this, &TMainlayerMenu::OpenLayerGroupDirectory);
    Menu->addAction(QStringLiteral("Show Layergroup-Pictures"), this, &TMainlayerMenu::ShowLayergroupPictures);
}

void TMainlayerMenu::OpenLayerGroupDirectory()
{
    OpenInShell(FFrame.FLayerGroup->LayerGroupDir());
}

// The existing pictures linked to the main layers the radio list offers,
// in the group's order.
void TMainlayerMenu::ShowLayergroupPictures()
{
    TLayerGroupBase &Group = *FFrame.FLayerGroup;
    QStringList Files;
    const int Count = Group.MainlayersCount();
    for (int I = 0; I < Count; ++I) {
        const TGSMainlayer *Mainlayer = Group.GetMainlayers(I);
        const QString Picture = LinkedPicturePath(*Mainlayer);
        // Free mode also lets in main layers that are not visible; a link whose file is gone is
        // skipped.
        if ((Mainlayer->Visible() || Group.FreeMode()) && !Picture.isEmpty() && QFileInfo::exists(Picture))
            Files << Picture;
    }
    if (Files.isEmpty()) {
        Dialogs().ShowMessage(QStringLiteral("There are no pictures linked in the mainlayers!"));
        return;
    }
    // Files has at least one entry here. The viewer is a local object and is destroyed when
    // ShowModal has returned.
    TForm_Photoshot Viewer(FFrame.window(), Files);
    Viewer.ShowModal();
}

void TMainlayerMenu::OpenLayerDirectory(TGSMainlayer &Mainlayer)
{
    OpenInShell(Mainlayer.LayerDir());
}

void TMainlayerMenu::ShowPicture(TGSMainlayer &Mainlayer)
{
    // The menu enables this command for any stored link without looking at the disk, so a link
    // whose file is gone ends here without a message.
    const QString Picture = LinkedPicturePath(Mainlayer);
    if (Picture.isEmpty() || !QFileInfo::exists(Picture))
        return;
    TForm_Photoshot Viewer(FFrame.window(), QStringList { Picture });
    Viewer.ShowModal();
}

// The link is stored relative to the program folder with "\\" between its
// steps, as the maps' other programs write it.
void TMainlayerMenu::LinkPicture(TGSMainlayer &Mainlayer)
{
    const QString Chosen = Dialogs().OpenFileName(
        QStringLiteral("Select jpg-File"), Mainlayer.LayerDir(), QStringLiteral("JPG File (*.jpg)"));
    if (Chosen.isEmpty())
        return;
    // With the program in /maps, choosing /maps/layers/a/p.jpg stores "layers\a\p.jpg".
    const QString Relative = QDir(ProgramFolder()).relativeFilePath(Chosen);
    StorePicture(Mainlayer, QString(Relative).replace(QLatin1Char('/'), QLatin1Char('\\')));
}

void TMainlayerMenu::UnlinkPicture(TGSMainlayer &Mainlayer)
{
    // An empty path stands for no picture, which is how LinkedPicturePath and the menu's enabling
    // read it.
    StorePicture(Mainlayer, QString());
}

void TMainlayerMenu::StorePicture(TGSMainlayer &Mainlayer, const QString &RelativePath)
{
    // Linking and unlinking both end here; an EKivoError goes no further than the error box, while
    // other exceptions pass through.
    try {
        Mainlayer.SetPicture(RelativePath);
    } catch (const EKivoError &Error) {
        Dialogs().ShowError(Error.Message());
    }
}

// The answer is not used: the box only shows the term to copy from.
void TMainlayerMenu::ShowConditionalExpression(TGSMainlayer &Mainlayer)
{
    Dialogs().InputBox(QStringLiteral("Conditional-Expression"), QStringLiteral("Ausdruck"),
        ConditionTerm(Mainlayer, *FFrame.FLayerGroup));
}

void TMainlayerMenu::ConditionalExpressionToClipboard(TGSMainlayer &Mainlayer)
{
    QClipboard *Clipboard = QGuiApplication::clipboard();
    Clipboard->setText(ConditionTerm(Mainlayer, *FFrame.FLayerGroup));
    // The message reads the text back from the clipboard, so it shows what the clipboard really
    // holds.
    Dialogs().ShowMessage(QuotedStr(Clipboard->text()) + QStringLiteral(" in Clipboard!"));
}

void TMainlayerMenu::CreateLayerNote(TGSMainlayer &Mainlayer)
{
    const QString NotePath = Mainlayer.LayerDir() + QStringLiteral("/notice.rtf");
    // The path is entered in the main layer only when ShowNotes returns true; otherwise neither
    // model nor frame changes.
    if (!DM || !DM->ShowNotes(NotePath))
        return;
    Mainlayer.SetRTFNoticeFileNamePath(NotePath);
    NoteChanged();
}

void TMainlayerMenu::DeleteNote(TGSMainlayer &Mainlayer)
{
    const QString NotePath = Mainlayer.RTFNoticeFileNamePath();
    if (NotePath.isEmpty() || !QFileInfo::exists(NotePath))
        return;
    const QString Question = QStringLiteral("Delete Note? ") + QuotedStr(Mainlayer.Caption()) + QLatin1Char('?');
    if (Dialogs().MessageDlg(Question, TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo)
        != TMsgDlgBtn::mbYes)
        return;
    // On failure the path stays set, so the note button remains and the user can try again.
    if (DeleteToTrash(NotePath) == TDeleteOutcome::Failed) {
        Dialogs().ShowError(
            QStringLiteral("The note ") + QuotedStr(QDir::toNativeSeparators(NotePath)) + " could not be deleted.");
        return;
    }
    Mainlayer.SetRTFNoticeFileNamePath(QString());
    NoteChanged();
}

void TMainlayerMenu::NoteChanged()
{
    // With all four flags false no list is refilled, but the note button is set again from the
    // main layer's note path. That path must therefore be changed before this call.
    FFrame.LoadImgsAndPicsToSelectedMainlayer(false, false, false, false);
    if (FrameChangeHook)
        FrameChangeHook(nullptr, false);
}

void TMainlayerMenu::ShowMainlayerPictures(TGSMainlayer &Mainlayer)
{
    const QString Folder = PicturesFolder(Mainlayer);
    // The menu looks only at the number of pictures, so the folder is tested here in case it has
    // gone since they were loaded.
    if (!QFileInfo(Folder).isDir() || Mainlayer.LayerPictureCount() == 0)
        return;
    if (DoShowLayerPictures)
        DoShowLayerPictures(Mainlayer.LayerPictures(), Folder, Mainlayer.Caption());
}

// A folder that cannot be created or opened is not reported; the picture
// groups are read again all the same.
void TMainlayerMenu::CreatePictureDirectory(TGSMainlayer &Mainlayer)
{
    // The lookup ignores case, so an existing "Pictures" folder is used and no second one is made
    // beside it.
    const QString Folder = PicturesFolder(Mainlayer);
    QDir().mkpath(Folder);
    OpenInShell(Folder);
    Mainlayer.SetChangeTimeStamp();
    // The model is read again before the frame, because the frame's list is filled from the model.
    Mainlayer.LoadSpotPictures();
    FFrame.LoadImgsAndPicsToSelectedMainlayer(false, true, false, false);
    if (FrameChangeHook)
        FrameChangeHook(FFrame.FLayerGroup, true);
}

void TMainlayerMenu::ReloadLayerPictures(TGSMainlayer &Mainlayer)
{
    // The same order as above: time stamp, model, list, and the report last.
    Mainlayer.SetChangeTimeStamp();
    Mainlayer.LoadLayerPictures();
    FFrame.LoadImgsAndPicsToSelectedMainlayer(false, true, false, false);
    if (FrameChangeHook)
        FrameChangeHook(FFrame.FLayerGroup, true);
}
