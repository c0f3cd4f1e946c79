#include "form_photoshot.h"

#include "form_photoshot_image.h"
#include "form_photoshot_sizing.h"

#include "model/bitmap32.h"
#include "model/bitmapio.h"
#include "model/dialogseam.h"
#include "model/kivoerror.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

// An entry that is missing or cannot be shown leaves the previous picture,
// its path and its title in place; the window shrinks to its fixed parts.
bool TForm_Photoshot::ShowCurrentPicture()
{
    const int Count = int(FJPEGFileNamePathList.size());
    Button_Left->setEnabled(FListIndex > 0);
    Button_Right->setEnabled(FListIndex < Count - 1);
    Label_Position->setText(QStringLiteral("%1/%2").arg(FListIndex + 1).arg(Count));
    const bool InList = FListIndex >= 0 && FListIndex < Count;
    const bool Loaded = InList && QFileInfo(FJPEGFileNamePathList.at(FListIndex)).isFile()
        && ShowListPicture(FJPEGFileNamePathList.at(FListIndex));
    SizeToPicture(Loaded ? PhotoshotPictureArea(FPicture.size(), FMaxWidthHeight) : QSize(0, 0));
    return Loaded;
}

// Path and title follow the picture only once it is shown, so that they
// always describe the picture on screen (and what "Edit Image" overwrites).
bool TForm_Photoshot::ShowListPicture(const QString &FileName)
{
    if (!LoadPicture(FileName))
        return false;
    StatusPanel1->setText(FileName);
    Edit_Title->setText(QFileInfo(FileName).fileName());
    return true;
}

bool TForm_Photoshot::LoadPicture(const QString &FileName)
{
    if (FileName.isEmpty() || QFileInfo(FileName).suffix().toLower() != QLatin1String("jpg"))
        return false;
    TBitmap32 Bitmap;
    try {
        if (!LoadJPEGToBitmap(&Bitmap, FileName))
            return false;
    } catch (const EKivoError &Error) {
        Dialogs().ShowError(Error.Message());
        return false;
    }
    FPicture = Bitmap.Image();
    Image_Main->SetPicture(FPicture);
    StatusPanel0->setText(QStringLiteral("[%1/%2]").arg(FPicture.width()).arg(FPicture.height()));
    ApplyPictureMode();
    return true;
}

// The window takes the width of the picture area and its height plus the
// fixed parts; Qt keeps it at least as large as its controls need.
void TForm_Photoshot::SizeToPicture(QSize PictureArea)
{
    resize(PictureArea.width(), FixedHeight() + PictureArea.height());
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

// Escape closes. While the navigation bar is shown, Left and Right step like
// its buttons and Home and End jump to the first and last picture; these keys
// then never reach the controls (no focus moves, no scrolling).
bool TForm_Photoshot::HandleKey(int Key)
{
    if (Key == Qt::Key_Escape) {
        close();
        return true;
    }
    if (Panel_Top_ImageSelection->isHidden())
        return false;
    switch (Key) {
    case Qt::Key_Left:
        StepTo(FListIndex - 1);
        return true;
    case Qt::Key_Right:
        StepTo(FListIndex + 1);
        return true;
    case Qt::Key_Home:
        StepTo(0);
        return true;
    case Qt::Key_End:
        StepTo(int(FJPEGFileNamePathList.size()) - 1);
        return true;
    default:
        return false;
    }
}

void TForm_Photoshot::keyPressEvent(QKeyEvent *Event)
{
    if (!HandleKey(Event->key()))
        QDialog::keyPressEvent(Event);
}
