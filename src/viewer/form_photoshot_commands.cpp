/*
 * Answers the viewer's copy and edit commands: the copies put the picture or its path on the
 * clipboard and confirm with a message, while editing is passed on to a hook.
 */
#include "form_photoshot.h"

#include "statuspathlabel.h"

#include "model/dialogseam.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

TDoEditPhotoshotImage DoEditPhotoshotImage;

void TForm_Photoshot::Button_CopyToClipboardClick()
{
    QGuiApplication::clipboard()->setImage(FPicture);
    Dialogs().ShowMessage(QStringLiteral("Picture in clipboard!"));
}

// The path of the shown picture (empty for a bitmap viewer) as text.
void TForm_Photoshot::StatusBar1Click()
{
    QGuiApplication::clipboard()->setText(StatusPanel1->FullText());
    Dialogs().ShowMessage(QStringLiteral("value in clipboard!"));
}

void TForm_Photoshot::Button_EditImageClick()
{
    // Calling an empty std::function throws std::bad_function_call, so the hook is tested first.
    if (DoEditPhotoshotImage)
        DoEditPhotoshotImage(this);
    else
        Dialogs().ShowMessage(QStringLiteral("Editing pictures is not available yet."));
}
