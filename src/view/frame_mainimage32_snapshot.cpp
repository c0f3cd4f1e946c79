#include "frame_mainimage32.h"
#include "image32.h"

#include "model/dialogseam.h"
#include "model/kivoerror.h"
#include "model/mapcompose.h"
#include "model/mapdocument.h"
#include "model/picturememory.h"
#include "viewer/form_photoshot.h"

#include <QToolButton>

#include <new>

// Snapshots of the map: the composed map at full resolution, one map pixel
// per picture pixel, at any zoom, without the cross-hair, through the
// renderer of "Save as JPEG" and kivo-cli. It takes one picture of the
// map's size: the layers it lays on are the ones the view holds.

QToolButton *TFrame_MainImage32::CreateSnapshotButton(QWidget *Bar)
{
    SpeedButton_TakeSnapshot = new QToolButton(Bar);
    SpeedButton_TakeSnapshot->setObjectName(QStringLiteral("SpeedButton_TakeSnapshot"));
    SpeedButton_TakeSnapshot->setText(QStringLiteral("Snapshot"));
    SpeedButton_TakeSnapshot->setToolTip(QStringLiteral("Open the map in the picture viewer"));
    return SpeedButton_TakeSnapshot;
}

// None when the map has no picture; also, after telling why, when memory
// does not allow one more picture of its size or a PNG layer it reads
// fails.
std::optional<TBitmap32> TFrame_MainImage32::Snapshot()
{
    const QSize Size = ExportSize();
    if (Size.isEmpty())
        return std::nullopt;
    const QString Problem = SnapshotMemoryProblem(Size, MapPictures);
    if (!Problem.isEmpty()) {
        Dialogs().ShowError(Problem);
        return std::nullopt;
    }
    const TBitmapSource Background = [this] { return FImage32_Main->Layers().Background(); };
    try {
        return ComposeMap(Size, Background, *FDocument, ExportOptions());
    } catch (const EKivoError &Error) {
        Dialogs().ShowError(Error.Message());
    } catch (const std::bad_alloc &) {
        Dialogs().ShowError(QStringLiteral("No snapshot was taken: not enough memory for a picture of %1 × %2 pixels")
                                .arg(Size.width())
                                .arg(Size.height()));
    }
    return std::nullopt;
}

// The viewer shows the snapshot without a file; its "Edit Image" saves it
// under a new screenshot name.
void TFrame_MainImage32::SpeedButton_TakeSnapshotClick()
{
    if (!FDocument || FDrawing)
        return;
    const std::optional<TBitmap32> Picture = Snapshot();
    if (!Picture)
        return;
    auto *Viewer = new TForm_Photoshot(window(), *Picture);
    Viewer->ShowNonBlocking();
}
