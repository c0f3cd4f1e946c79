#include "form_photoshot.h"

#include "form_photoshot_image.h"
#include "form_photoshot_sizing.h"
#include "statuspathlabel.h"

#include "model/bitmap32.h"
#include "model/dialogseam.h"

#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>

// The shared part of both constructors: the controls at their design size
// (client 812 × 729), the maxima and an empty size panel.
TForm_Photoshot::TForm_Photoshot(QWidget *AOwner, int MaxWidth, int MaxHeight)
    : QDialog(AOwner)
{
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setWindowTitle(QStringLiteral("Photo-Shot"));
    CreateControls();
    ConnectControls();
    InstallKeyPreview();
    resize(812, 729);
    FMaxWidthHeight = PhotoshotMaxima(MaxWidth, MaxHeight, screen()->size());
    StatusPanel0->clear();
}

TForm_Photoshot::TForm_Photoshot(
    QWidget *AOwner, const QStringList &JPEGFileNamePathList, int ListIndex, int MaxWidth, int MaxHeight)
    : TForm_Photoshot(AOwner, MaxWidth, MaxHeight)
{
    FJPEGFileNamePathList = JPEGFileNamePathList;
    TakeList(ListIndex);
}

TForm_Photoshot::TForm_Photoshot(QWidget *AOwner, const TBitmap32 &ABitmap, int MaxWidth, int MaxHeight)
    : TForm_Photoshot(AOwner, MaxWidth, MaxHeight)
{
    TakeBitmap(ABitmap);
}

// A start index outside the list is moved to its nearest end, so that a
// caller's stale index still shows a picture.
void TForm_Photoshot::TakeList(int ListIndex)
{
    Edit_Title->show();
    if (!FJPEGFileNamePathList.isEmpty()) {
        Panel_Top_ImageSelection->show();
        ListIndex = std::clamp(ListIndex, 0, int(FJPEGFileNamePathList.size()) - 1);
    }
    FListIndex = ListIndex;
    const bool Loaded = ShowCurrentPicture();
    if (!Loaded)
        ReportUndecodableStart();
    SetHasPicture(Loaded);
}

void TForm_Photoshot::TakeBitmap(const TBitmap32 &ABitmap)
{
    StatusPanel1->ClearFullText();
    if (!ABitmap.Empty()) {
        FPicture = ABitmap.Image();
        Image_Main->SetPicture(FPicture);
    }
    SetHasPicture(!ABitmap.Empty());
}

// Without a picture the viewer says so and is never shown.
void TForm_Photoshot::SetHasPicture(bool Loaded)
{
    FHasPicture = Loaded;
    if (!Loaded)
        Dialogs().ShowMessage(QStringLiteral("No valid Pictures found!"));
}

void TForm_Photoshot::SetCaption(const QString &Value)
{
    setWindowTitle(QStringLiteral("Photo-Shot - ") + Value);
}

void TForm_Photoshot::SetTitle(const QString &Value)
{
    Edit_Title->setText(Value);
    Edit_Title->setHidden(Value.trimmed().isEmpty());
}

QString TForm_Photoshot::PicturePath() const
{
    return StatusPanel1->FullText();
}

void TForm_Photoshot::ShowModal()
{
    if (FHasPicture)
        exec();
}

void TForm_Photoshot::ShowNonBlocking()
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (FHasPicture) {
        PlaceCascaded();
        show();
    } else
        deleteLater();
}
