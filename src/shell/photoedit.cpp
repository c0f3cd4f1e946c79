/*
 * The picture shown in a viewer is opened in the layer editor, and the accepted result is written
 * as a JPEG. Whether the viewer's status path names an existing file decides the course: such a
 * file may be overwritten after confirmation, while any other picture must go through the save
 * dialog. SaveEdited repeats until a write succeeds or the user cancels, and its result tells the
 * caller how the name was found.
 */
#include "photoedit.h"

#include "editor/form_layereditor32.h"
#include "model/bitmap32.h"
#include "model/bitmapio.h"
#include "model/dialogseam.h"
#include "model/dm.h"
#include "model/openinshell.h"
#include "viewer/form_photoshot.h"
#include "viewer/statuspathlabel.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>

#include <memory>
#include <optional>

namespace {

// Where a picture without a file of its own is proposed to go.
QString ScreenshotPath()
{
    return DM->PrgFile(
        QStringLiteral("KIVO_Screenshot_") + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyy_hhmmss")));
}

// The save dialog, starting at Target; empty when cancelled. A name
// without extension gets ".jpg".
QString ChosenTarget(const QString &Target)
{
    const QFileInfo Proposed(Target);
    const QString Chosen = Dialogs().SaveFileName(QStringLiteral("JPEG-Datei speichern"), Proposed.path(),
        Proposed.fileName(), QStringLiteral("JPEG-File (*.jpg)"));
    // "pic" becomes "pic.jpg", while a name such as "pic.png" is kept as typed.
    if (Chosen.isEmpty() || !QFileInfo(Chosen).suffix().isEmpty())
        return Chosen;
    return Chosen + QStringLiteral(".jpg");
}

bool OverwriteConfirmed()
{
    return Dialogs().MessageDlg(QStringLiteral("You really want to overwrite the existing file?"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo)
        == TMsgDlgBtn::mbYes;
}

struct TSaved
{
    QString FileName;
    // Also set when a direct write failed and the dialog supplied the name afterwards.
    bool ThroughDialog = false;
};

// Saves Edited to Target, or through the save dialog when ChooseFilename
// is set; a failed write says why and goes to the dialog. None when the
// user cancelled.
std::optional<TSaved> SaveEdited(
    const TBitmap32 &Edited, QString Target, bool ChooseFilename, const QString &MetadataSource)
{
    for (;;) {
        if (ChooseFilename) {
            Target = ChosenTarget(Target);
            if (Target.isEmpty())
                return std::nullopt;
        }
        const TWriteResult Result = SaveJPEGFromBitmap(Edited, Target, MetadataSource);
        if (Result.Ok())
            return TSaved { Target, ChooseFilename };
        Dialogs().ShowError(Result.Reason());
        // From here on each round asks for a name, and the dialog starts at the target that just
        // failed.
        ChooseFilename = true;
    }
}

} // namespace

void EditPhotoshotImage(TForm_Photoshot &Viewer)
{
    const QString Shown = Viewer.StatusPanel1->FullText();
    const bool HasFile = !Shown.isEmpty() && QFileInfo(Shown).isFile();
    TBitmap32 Picture;
    Picture.Assign(Viewer.Picture());
    const std::unique_ptr<TForm_LayerEditor32> Editor = CreateLayerEditor(&Viewer, nullptr, Picture);
    if (!Editor)
        return;
    // With no file to overwrite, the box is ticked and hidden, so the choice read after the editor
    // closes leads to the save dialog.
    if (!HasFile) {
        Editor->CheckBox_ChooseFilename->setChecked(true);
        Editor->CheckBox_ChooseFilename->hide();
    }
    if (Editor->ShowModal() != QDialog::Accepted)
        return;
    bool ChooseFilename = Editor->CheckBox_ChooseFilename->isChecked();
    // Declining to overwrite does not discard the edit; it leads to the save dialog instead.
    if (!ChooseFilename && !OverwriteConfirmed())
        ChooseFilename = true;
    const std::optional<TSaved> Saved = SaveEdited(
        Editor->TargetBitmap(), HasFile ? Shown : ScreenshotPath(), ChooseFilename, HasFile ? Shown : QString());
    if (!Saved)
        return;
    // After overwriting its own file the viewer reloads it. A name from the dialog leaves the
    // viewer as it is and opens the target's folder, even if the same file was picked.
    if (!Saved->ThroughDialog)
        Viewer.LoadPicture(Saved->FileName);
    else if (QFileInfo(QFileInfo(Saved->FileName).path()).isDir())
        OpenInShell(QFileInfo(Saved->FileName).path());
}
