/*
 * Turns the main picture and the settings of the controls into the result on show. SetMainPicture
 * stores the source, Build makes the preview and resets the band to the whole of it, and
 * RunPipeline collects band, compass index and bar positions and computes the result from the
 * untouched source. A click on the compass changes the index and runs the pipeline again.
 */
#include "frame_perspectiveview.h"

#include "perspectivescope.h"
#include "pictureview.h"

#include "model/dialogseam.h"
#include "model/perspectivepipeline.h"
#include "model/resample.h"
#include "panel/hooks.h"

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>

// Building the preview and the result, and the compass.

namespace {

// Indexed by FCompassIndex, 0 to 3; the clockwise order is what lets a turn be added to the index.
constexpr char CompassLetters[] = "NESW";

} // namespace

void TFrame_PerspectiveView::SetMainPicture(TBitmap32 Picture)
{
    FMainPicture = std::move(Picture);
}

void TFrame_PerspectiveView::Build()
{
    if (FMainPicture.Empty())
        return;
    const QSize Size
        = PerspectivePreviewSize(QSize(FMainPicture.Width(), FMainPicture.Height()), Image32_Scope->size());
    TBitmap32 Preview(Size.width(), Size.height());
    StretchDraw(Preview, Preview.BoundsRect(), FMainPicture, TSampling::smBilinear);
    Image32_Scope->SetPreview(Preview.Image());
    Image32_Scope->SetBand(QRectF(QPointF(0, 0), QSizeF(Image32_Scope->size())));
    // A copy, since the pipeline keeps reading FMainPicture. Showing it first means there is a
    // picture on view even if the pipeline then reports a problem.
    bmp_dst = FMainPicture;
    ShowResult();
    RunPipeline();
}

void TFrame_PerspectiveView::RunPipeline()
{
    if (FMainPicture.Empty())
        return;
    TPerspectiveSettings Settings;
    Settings.Band = Image32_Scope->Band();
    Settings.PreviewBitmap = Image32_Scope->Preview().size();
    Settings.Orientation = FCompassIndex;
    Settings.ScalePosition = ScrollBar_ScaleImage->value();
    Settings.PerspPosition = ScrollBar_Height->value();
    TPerspectiveResult Result = RunPerspectivePipeline(FMainPicture, Settings, FPictureMemoryLimit);
    // Written before the problem is looked at, so that a failed run leaves its log too.
    Memo_Log->setPlainText(Result.Log.join(QLatin1Char('\n')));
    if (!Result.Problem.isEmpty())
        return Dialogs().ShowError(Result.Problem);
    bmp_dst = std::move(Result.Picture);
    ShowResult();
    // Comes after ShowResult because it reckons with the size of Image_Dest.
    SetScrollBoxCenter();
}

void TFrame_PerspectiveView::ShowResult()
{
    Image_Dest->SetPicture(bmp_dst.Image());
}

// On a picture of 155 x 150 the limits are Y < 37, X > 117, Y > 113 and X < 38. A click at (140,
// 130) lies in both the right and the bottom quarter and gives 1, as the right is tried first.
int TFrame_PerspectiveView::CompassTurn(int X, int Y, int Width, int Height)
{
    if (Y < Height / 4)
        return 0;
    if (X > Width - Width / 4)
        return 1;
    if (Y > Height - Height / 4)
        return 2;
    if (X < Width / 4)
        return 3;
    return 0;
}

void TFrame_PerspectiveView::Image32_CompassClick(int X, int Y)
{
    // The turn is added to the present index and wraps round: from 3, a click at the bottom gives
    // (3 + 2) % 4 = 1.
    const int Index = (FCompassIndex + CompassTurn(X, Y, Image32_Compass->width(), Image32_Compass->height())) % 4;
    if (Index == FCompassIndex)
        return;
    FCompassIndex = Index;
    ShowCompass();
    RunPipeline();
}

// The built-in picture "COMP" + the index's letter, drawn with its transparency.
void TFrame_PerspectiveView::ShowCompass()
{
    // Set ahead of the hook's test, so the property follows the index even when there is no hook
    // to supply a picture.
    Image32_Compass->setProperty("Tag", FCompassIndex);
    if (!ResourcePictureHook)
        return;
    const QImage Picture = ResourcePictureHook(QStringLiteral("COMP") + QLatin1Char(CompassLetters[FCompassIndex]));
    Image32_Compass->setPixmap(QPixmap::fromImage(Picture));
}
