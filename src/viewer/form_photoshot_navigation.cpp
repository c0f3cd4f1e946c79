#include "form_photoshot.h"

#include "form_photoshot_image.h"
#include "form_photoshot_sizing.h"
#include "statuspathlabel.h"

#include "model/dialogseam.h"
#include "model/picturereader.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>

namespace {

bool IsJpegName(const QString &FileName)
{
    return QFileInfo(FileName).suffix().toLower() == QLatin1String("jpg");
}

// Why FileName cannot be shown before anything is decoded; empty when it
// names an existing ".jpg" file.
QString NameProblem(const QString &FileName)
{
    if (!QFileInfo(FileName).isFile())
        return QStringLiteral("The picture \"%1\" does not exist.").arg(FileName);
    if (!IsJpegName(FileName))
        return QStringLiteral("\"%1\" is not a JPEG picture (.jpg).").arg(FileName);
    return {};
}

} // namespace

// The window keeps its size when the entry cannot be shown, so that the
// navigation stays where the user's mouse is.
bool TForm_Photoshot::ShowCurrentPicture()
{
    const int Count = int(FJPEGFileNamePathList.size());
    Button_Left->setEnabled(FListIndex > 0);
    Button_Right->setEnabled(FListIndex < Count - 1);
    Label_Position->setText(QStringLiteral("%1/%2").arg(FListIndex + 1).arg(Count));
    FitPositionPanel();
    if (FListIndex < 0 || FListIndex >= Count)
        return false;
    const QString FileName = FJPEGFileNamePathList.at(FListIndex);
    const QString Error = ShowListPicture(FileName);
    if (!Error.isEmpty()) {
        ShowPictureError(FileName, Error);
        return false;
    }
    SizeToPicture(PhotoshotPictureArea(FPicture.size(), ScreenMaxima()));
    return true;
}

// Path and title follow the picture once it is shown, so that they always
// describe the picture on screen (and what "Edit Image" overwrites).
QString TForm_Photoshot::ShowListPicture(const QString &FileName)
{
    QString Error = NameProblem(FileName);
    if (Error.isEmpty())
        Error = DecodePicture(FileName);
    if (!Error.isEmpty())
        return Error;
    StatusPanel1->SetFullText(FileName);
    Edit_Title->setText(QFileInfo(FileName).fileName());
    return {};
}

// At creation a start entry that does not decode is reported with the
// decoder's reason; a missing entry or another extension is not.
void TForm_Photoshot::ReportUndecodableStart()
{
    if (!FPictureError.isEmpty() && NameProblem(StatusPanel1->FullText()).isEmpty())
        Dialogs().ShowError(FPictureError);
}

bool TForm_Photoshot::LoadPicture(const QString &FileName)
{
    if (FileName.isEmpty() || !IsJpegName(FileName) || !QFileInfo(FileName).isFile())
        return false;
    const QString Error = DecodePicture(FileName);
    if (!Error.isEmpty())
        Dialogs().ShowError(Error);
    return Error.isEmpty();
}

// Decodes FileName upright and shows it; returns the decoder's reason, with
// the shown picture unchanged, when it cannot be decoded.
QString TForm_Photoshot::DecodePicture(const QString &FileName)
{
    const TPicture Read = ReadPicture(FileName, TPictureKind::Photo);
    if (!Read.Ok())
        return Read.Error;
    FPicture = Read.Image.convertToFormat(QImage::Format_ARGB32);
    FPictureError.clear();
    Label_PictureError->hide();
    Image_Main->SetPicture(FPicture);
    ShowSizeText(QStringLiteral("[%1/%2]").arg(FPicture.width()).arg(FPicture.height()));
    Button_CopyToClipboard->setEnabled(true);
    Button_EditImage->setEnabled(true);
    ApplyPictureMode();
    return {};
}

// No picture is shown, so that neither the clipboard nor "Edit Image" works
// on a picture that belongs to another file.
void TForm_Photoshot::ShowPictureError(const QString &FileName, const QString &Reason)
{
    FPictureError = Reason;
    FPicture = QImage();
    Image_Main->SetPicture(FPicture);
    ApplyPictureMode();
    Label_PictureError->setText(Reason);
    Label_PictureError->show();
    StatusPanel1->SetFullText(FileName);
    ShowSizeText(QString());
    Edit_Title->setText(QFileInfo(FileName).fileName());
    Button_CopyToClipboard->setEnabled(false);
    Button_EditImage->setEnabled(false);
}

// Status panel 0 is at least 70 pixels wide and grows to show its whole text.
void TForm_Photoshot::ShowSizeText(const QString &Text)
{
    StatusPanel0->setText(Text);
    const int Margins = StatusPanel0->contentsMargins().left() + StatusPanel0->contentsMargins().right();
    StatusPanel0->setFixedWidth(std::max(70, StatusPanel0->fontMetrics().horizontalAdvance(Text) + Margins + 6));
}

// The navigation panel is 141 pixels wide, wider when the two buttons and the
// longest position text of the list ("300/300") need more.
void TForm_Photoshot::FitPositionPanel()
{
    const int Count = int(FJPEGFileNamePathList.size());
    const QString Digits(QString::number(Count).size(), QLatin1Char('0'));
    const int Text = Label_Position->fontMetrics().horizontalAdvance(Digits + QLatin1Char('/') + Digits);
    const int Width = Button_Left->width() + Button_Right->width() + Text + 16;
    Panel_LeftRight->setFixedWidth(std::max(141, Width));
}

// The window takes the width of the picture area and its height plus the
// fixed parts; Qt keeps it at least as large as its controls need.
void TForm_Photoshot::SizeToPicture(QSize PictureArea)
{
    resize(PictureArea.width(), FixedHeight() + PictureArea.height());
    KeepOnScreen();
}

// The maxima, made smaller where the window with its frame and fixed parts
// would not fit on the screen's available area.
QPoint TForm_Photoshot::ScreenMaxima() const
{
    const QSize Frame = frameGeometry().size() - size();
    const QRect Available = screen()->availableGeometry();
    return { std::clamp(Available.width() - Frame.width(), 1, FMaxWidthHeight.x()),
        std::clamp(Available.height() - Frame.height() - FixedHeight(), 1, FMaxWidthHeight.y()) };
}

// Status bar, button panel, options panel and title line (also while the
// title is hidden), 20 pixels, and the navigation bar while it is shown.
int TForm_Photoshot::FixedHeight() const
{
    const int Navigation = Panel_Top_ImageSelection->isHidden() ? 0 : Panel_Top_ImageSelection->height();
    return StatusBar1->height() + Panel_Bottom->height() + Panel_Options->height() + Edit_Title->height() + 20
        + Navigation;
}

void TForm_Photoshot::StepTo(int Index)
{
    if (Index == FListIndex || Index < 0 || Index >= FJPEGFileNamePathList.size())
        return;
    FListIndex = Index;
    ShowCurrentPicture();
}

void TForm_Photoshot::Button_LeftClick()
{
    StepTo(FListIndex - 1);
}

void TForm_Photoshot::Button_RightClick()
{
    StepTo(FListIndex + 1);
}
