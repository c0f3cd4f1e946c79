#include "form_main.h"

#include "viewer/form_photoshot.h"

void TForm_Main::ShowPicturesModal(const QStringList &Files, int Index)
{
    TForm_Photoshot Viewer(this, Files, Index);
    Viewer.ShowModal();
}

// Max, when not empty, bounds the viewer's picture; Caption and Title, when
// not empty, name the picture in the window's caption and its title line.
void TForm_Main::ShowPicturesNonBlocking(
    const QStringList &Files, int Index, QSize Max, const QString &Caption, const QString &Title)
{
    const bool Bounded = !Max.isEmpty();
    TForm_Photoshot *Viewer
        = new TForm_Photoshot(this, Files, Index, Bounded ? Max.width() : -1, Bounded ? Max.height() : -1);
    if (!Caption.isEmpty())
        Viewer->SetCaption(Caption);
    if (!Title.isEmpty())
        Viewer->SetTitle(Title);
    Viewer->SetProportional(false);
    Viewer->ShowNonBlocking();
}
