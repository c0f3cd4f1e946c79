#include "drawprogress.h"
#include "frame_mainimage32.h"
#include "image32.h"

#include "model/bitmaplayer.h"
#include "model/composedjpeg.h"
#include "model/dialogseam.h"
#include "model/kivoerror.h"
#include "model/layergroup.h"
#include "model/mapcompose.h"
#include "model/mapdocument.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>

#include <new>

namespace {

// The file to write for the name chosen in the save dialog, which asked
// before overwriting it: with ".jpg" added when it has no extension, and
// then, as the dialog asked about the name without it, asked again when
// that file exists. Empty when the user declines.
QString JpegFileOfChosenName(const QString &Chosen)
{
    if (!QFileInfo(Chosen).suffix().isEmpty())
        return Chosen;
    const QString File = Chosen + QStringLiteral(".jpg");
    if (!QFileInfo::exists(File))
        return File;
    const TMsgDlgBtn Answer = Dialogs().MessageDlg(QStringLiteral("\"%1\" already exists. Replace it?").arg(File),
        TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo);
    return Answer == TMsgDlgBtn::mbYes ? File : QString();
}

// The group's base layer as the view drew it, when it shows the group's
// selection as it is now; null when it is to be read.
const TBitmap32 *HeldBaseLayer(const TLayerGroupBase &Group)
{
    const TBitmapLayer *Layer = Group.LayerGroupVisualPresentation.VisualLayers.LayerBase;
    return Layer && BaseLayerShowsSelection(Group) ? &Layer->Bitmap() : nullptr;
}

// The group's quick-watch overlay while the blend-layer control shows it.
TComposedOverlay ShownOverlay(const TLayerGroupBase &Group)
{
    const TBitmapLayer *Layer = Group.LayerGroupVisualPresentation.VisualLayers.LayerOverlayBlend;
    if (!Layer || !Layer->Visible())
        return {};
    return { &Layer->Bitmap(), Layer->MasterAlpha() };
}

} // namespace

// A map that no JPEG can hold is refused before a name is asked for.
void TFrame_MainImage32::Button_SaveAsJPEGClick()
{
    if (!FDocument || FDrawing)
        return;
    const QString SizeProblem = JpegSizeProblem(ExportSize());
    if (!SizeProblem.isEmpty())
        return Dialogs().ShowError(SizeProblem);
    const QString Chosen = Dialogs().SaveFileName(QStringLiteral("Save Image"), QDir::currentPath(),
        QStringLiteral("MyMap.jpg"), QStringLiteral("JPEG-File (*.jpg)"));
    const QString File = Chosen.isEmpty() ? QString() : JpegFileOfChosenName(Chosen);
    if (!File.isEmpty())
        ExportJpeg(File);
}

// The map's size, 0 x 0 for a map without background (whose bounds are empty).
QSize TFrame_MainImage32::ExportSize() const
{
    return QSize(FOrgImageSize.x(), FOrgImageSize.y()).expandedTo(QSize(0, 0));
}

// The map as the view shows it: its boxes, its describe layer when shown,
// the quick-watch overlay shown and without the groups whose frame hides
// them, from the layers it holds; never the cross-hair.
TComposeOptions TFrame_MainImage32::ExportOptions() const
{
    TComposeOptions Options;
    Options.WithBoxes = !FDrawWithoutBoxes;
    Options.WithDescriptions = CheckBox_DescribeLayer->isChecked();
    for (TLayerGroupBase *Group : FDocument->GroupsInStackOrder())
        if (Group->LayerGroupVisualPresentation.VisualLayers.HiddenByFrame)
            Options.HiddenGroups.insert(Group);
    Options.HeldLayer = HeldBaseLayer;
    Options.Overlay = ShownOverlay;
    return Options;
}

// Every failure of the export is told with its reason, an existing file
// left as it was. The box comes once the export has ended, as user input
// reaches no dialog while the map view draws.
void TFrame_MainImage32::ExportJpeg(const QString &File)
{
    const QString Problem = WriteExportedJpeg(File);
    if (!Problem.isEmpty())
        Dialogs().ShowError(Problem);
}

// The export composes the map as kivo-cli renders it, over the background
// the view holds, showing its progress as a draw does: one step for each
// group, then one for each row encoded. A draw is not started meanwhile.
// Why it failed, or empty when it was written or stopped by the user.
QString TFrame_MainImage32::WriteExportedJpeg(const QString &File)
{
    const TDrawingScope Scope(FDrawing, FDrawStopAsked);
    FDrawProgressFormat = QStringLiteral("Saving the map: %v of %m layer groups and rows");
    TDrawProgress Progress(
        FDoShowDrawProgress, FDoHideDrawProgress, FDrawProgressDelayMs, FDrawInputGate, FDrawStopAsked);
    const QSize Size = ExportSize();
    const int Groups = int(FDocument->GroupsInStackOrder().size());
    const int Steps = Groups + Size.height();
    TComposeOptions Options = ExportOptions();
    Options.Progress = [&Progress, Steps](int Done, int) { Progress.Tell(Done, Steps); };
    const TBitmapSource Background = [this] { return FImage32_Main->Layers().Background(); };
    const TBandComposition Compose = [&](const TComposedBands &Bands) {
        ComposeMap(Size, Background, *FDocument, Options, [&](const TBitmap32 &Map, int Top, int Bottom) {
            Bands(Map, Top, Bottom);
            Progress.Tell(Groups + Bottom, Steps);
        });
    };
    try {
        const TWriteResult Result = WriteComposedMapJpeg(File, Compose);
        return Result.Ok() ? QString() : Result.Reason();
    } catch (const EKivoError &Error) {
        return Error.Message();
    } catch (const std::bad_alloc &) {
        return QStringLiteral("Cannot write \"%1\": not enough memory to compose the map").arg(File);
    } catch (const TDrawStopped &) {
        return QString(); // stopped by the user: no file was written
    }
}
