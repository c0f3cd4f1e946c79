#include "dragdroplistbox.h"
#include "frame_gslayer.h"

#include "model/dialogseam.h"
#include "model/fileutils.h"
#include "model/gsmainlayer.h"
#include "model/kivoerror.h"
#include "model/layergroup.h"
#include "model/overridequestion.h"
#include "model/typedname.h"
#include "model/writeservice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Quick spots from files: a file dropped on the quick-spot list waits there
// until the user has clicked its position on the map, and is then copied
// into the main layer's "quickspot" folder, or renamed there when it lies in
// that folder already.

namespace {

// The folder that holds the entry Path, with every link resolved; the file
// itself may be a link.
QString CanonicalFolderOf(const QString &Path)
{
    return QFileInfo(QFileInfo(Path).absolutePath()).canonicalFilePath();
}

QByteArray ReadWholeFile(const QString &FileNamePath)
{
    QFile File(FileNamePath);
    if (!File.open(QIODevice::ReadOnly))
        throw EKivoError(QStringLiteral("Cannot read \"%1\": %2").arg(FileNamePath, File.errorString()));
    return File.readAll();
}

// Name as an entry of Folder; throws when it cannot be one.
QString CheckedTarget(const QString &Folder, const QString &Name)
{
    const TCheckedName Checked = CheckedNameInFolder(Folder, Name);
    if (!Checked.Ok())
        throw EKivoError(Checked.Refusal);
    return Checked.Path;
}

// Source takes Target's name in the same folder. A rename that fails is not
// reported; an existing Target is replaced atomically, and only when the
// user agrees. False when the user declined.
bool MoveInFolder(const QString &Source, const QString &Target)
{
    if (!QFileInfo(Target).exists()) {
        QFile::rename(Source, Target);
        return true;
    }
    if (!MayReplace(Target))
        return false;
    ThrowOnFailure(WriteFileAtomically(Target, ReadWholeFile(Source)));
    QFile::remove(Source);
    return true;
}

// Source is copied to Target; an existing Target is replaced atomically,
// and only when the user agrees. False when the user declined.
bool CopyInto(const QString &Source, const QString &Target)
{
    if (!MayReplace(Target))
        return false;
    ThrowOnFailure(WriteFileAtomically(Target, ReadWholeFile(Source)));
    return true;
}

} // namespace

void TFrame_GSLayer::QuickSpotFileDropped(const QString &FileNamePath)
{
    TGSMainlayer *Mainlayer = FLayerGroup->SelectedMainlayer();
    if (!Mainlayer)
        return;
    FQuickSpotPicsListBox->SetNewFileNamePath(QString());
    if (!QFileInfo::exists(FileNamePath))
        return;
    FQuickSpotPicsListBox->SetNewFileNamePath(FileNamePath);
    StartPlacingQuickSpot(Mainlayer);
}

// The waiting file goes to the position chooser too, which tells by it
// whether the spot will have a picture, and hands it back when the
// position is chosen: selecting another main layer meanwhile refills the
// list, which lets go of the file it keeps.
void TFrame_GSLayer::StartPlacingQuickSpot(TGSMainlayer *Mainlayer)
{
    if (!DoStartChoosePGPosition)
        return;
    DoStartChoosePGPosition(Mainlayer, TXYSpotType::xyspt_QuickSpotPicture, FQuickSpotPicsListBox->NewFileNamePath(),
        nullptr, [this](TGSMainlayer *ChosenMainlayer, const QString &Name, TXYSpot *, const QString &Waiting) {
            PostQuickSpot(ChosenMainlayer, Name, Waiting);
        });
}

// Refreshes the main layer the spot was placed on, whichever is selected now.
void TFrame_GSLayer::PostQuickSpot(TGSMainlayer *Mainlayer, const QString &Name, const QString &WaitingFile)
{
    if (!Mainlayer || WaitingFile.isEmpty())
        return;
    const QString QuickSpotDir = Mainlayer->LayerDir() + QStringLiteral("/quickspot");
    try {
        QDir().mkpath(QuickSpotDir);
        if (!PlaceWaitingFile(WaitingFile, QuickSpotDir, Name))
            return;
    } catch (const EKivoError &Error) {
        Dialogs().ShowError(Error.Message());
        return;
    }
    Mainlayer->SetChangeTimeStamp();
    Mainlayer->LoadQuickSpotPictures();
    LoadImgsAndPicsToSelectedMainlayer(false, false, true, false);
    if (FrameChangeHook)
        FrameChangeHook(nullptr, false);
}

// A picture is renamed when it lies in the folder already (links resolved),
// else copied; a file that is the target itself stays as it is. A spot
// without picture is an empty file, created only when missing. False when
// the user declined to replace a file.
bool TFrame_GSLayer::PlaceWaitingFile(const QString &Waiting, const QString &QuickSpotDir, const QString &Name)
{
    const QString Suffix = QFileInfo(Waiting).suffix();
    if (Suffix.isEmpty()) {
        const QString Target = CheckedTarget(QuickSpotDir, Name);
        if (!QFileInfo(Target).exists())
            ThrowOnFailure(WriteFileAtomically(Target, QByteArray()));
        return true;
    }
    const QString Target = CheckedTarget(QuickSpotDir, Name + QLatin1Char('.') + Suffix);
    if (SameFile(Waiting, Target))
        return true;
    if (CanonicalFolderOf(Waiting) == QFileInfo(QuickSpotDir).canonicalFilePath())
        return MoveInFolder(Waiting, Target);
    return CopyInto(Waiting, Target);
}
