/*
 * Sets up the main window, answers the process-wide hooks for the panel and the viewer, and
 * redraws the map view when a layer group changes. The constructor creates the controls before it
 * binds the hooks that use them, and the destructor cuts those ties before the loaded map is
 * freed. A redraw can be interrupted by a request for another map, which FMapRequested records. An
 * event filter on the whole application handles keys, the saving of notes and the get-started
 * picture.
 */
#include "form_main.h"

#include "form_prginfo.h"
#include "formcolors.h"
#include "mapcombobox.h"
#include "photoedit.h"
#include "pnglayeredit.h"
#include "resourcepictures.h"

#include "model/dialogseam.h"
#include "model/dm.h"
#include "model/layergroupmgmt.h"
#include "model/map.h"
#include "model/mapdocument.h"
#include "panel/frame_gslayers.h"
#include "panel/hooks.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QTimer>

TForm_Main::TForm_Main(QWidget *Parent)
    : QMainWindow(Parent)
{
    setWindowTitle(QStringLiteral("KIVO"));
    resize(1262, 873);
    qApp->installEventFilter(this);
    InitKivoResources();
    FResourcePictureBinding.Bind([](const QString &Name) { return ResourcePicture(Name); });
    Form_PrgInfo = new TForm_PrgInfo(this);
    CreateControls();
    FitColor(this);
    const QString GlobalPics = DM->FPrgPath + QStringLiteral("/globalpics");
    if (QFileInfo(GlobalPics).isDir())
        FillPicsMenu(MenuItem_GlobalPics, GlobalPics);
    // SetHooks uses FFrame_MainImage32, so the controls must exist by now.
    SetHooks();
    ReadMapList();
    ResetMapDisplay();
    ComboBox_MapSelection->setFocus();
}

TForm_Main::~TForm_Main()
{
    // The controls go after this object: nothing they report may reach it.
    qApp->removeEventFilter(this);
    ComboBox_MapSelection->disconnect();
    FShowNotesBinding.Unbind();
    FEditPhotoshotBinding.Unbind();
    FEditPNGLayerBinding.Unbind();
    FShowQuickSpotBinding.Unbind();
    FWatchPictureGroupBinding.Unbind();
    // Runs while the controls still exist, as QWidget deletes its children only after this body
    // and the members are done.
    FreeLoadedMap();
}

TLayerGroupMgmt *TForm_Main::LayerGroupMgmt() const
{
    // Points into FMapDocument, so it must not be kept beyond the loaded map.
    return FMapDocument ? &FMapDocument->Mgmt() : nullptr;
}

void TForm_Main::SetHooks()
{
    FFrame_MainImage32->SetDoClickOnImagesFreePlace([this] { ToggleLayerPanel(); });
    FFrame_MainImage32->SetDoShowDrawProgress(
        [this](int Done, int Total) { ShowDrawProgress(Done, Total); }, [this] { HideDrawProgress(); });
    FFrame_MainImage32->SetDrawInputGate(
        [this](const QWidget &Receiver, const QEvent &Event) { return InputAllowedWhileDrawing(Receiver, Event); });
    FWatchPictureGroupBinding.Bind(
        [this](TPictureGroup *PictureGroup) { FFrame_MainImage32->WatchPictureGroup(*PictureGroup); });
    FShowQuickSpotBinding.Bind([this](TQuickSpotPicture *Spot) {
        ShowPicturesNonBlocking({ Spot->FileOrDirNamePath() }, 0, QSize(), Spot->FileOrDirNamePath(), Spot->Caption());
    });
    FShowNotesBinding.Bind([](const QString &NoteFileNamePath) { DM->ShowNotes(NoteFileNamePath); });
    FEditPhotoshotBinding.Bind([](TForm_Photoshot *Viewer) { EditPhotoshotImage(*Viewer); });
    FEditPNGLayerBinding.Bind([this](TLayerGroupBase *, TGSMainlayer *Mainlayer, TLayerImg *LayerImg,
                                  TDoPostLayerEdit PostLayerEdit, TFrame_GSLayer *) {
        // Without a loaded map or a main layer the request is dropped and PostLayerEdit is not
        // called. A null LayerImg is passed on and stands for a new layer.
        if (FMapDocument && Mainlayer)
            EditPNGLayer(
                this, FFrame_MainImage32->Image32_Main()->Layers(), *FMapDocument, *Mainlayer, LayerImg, PostLayerEdit);
    });
}

void TForm_Main::ShowSplash()
{
    Form_PrgInfo->exec();
}

void TForm_Main::SpeedButton_PrgInfoClick()
{
    Form_PrgInfo->ShowAsAbout();
}

void TForm_Main::SpeedButton_GlobalNotesClick()
{
    DM->ShowNotes(DM->PrgFile(QStringLiteral("notice.rtf")));
}

void TForm_Main::UpdateMainPanels()
{
    const bool Selected = ComboBox_MapSelection->currentIndex() >= 0;
    Panel_Layers->setVisible(Selected);
    Panel_LeftMain->setVisible(Selected);
    if (Selected) {
        // The picture goes for good at the first selection. The pointer must become null, as
        // CentreGetStarted and eventFilter still test it; later deletes of null do nothing.
        delete FGetStarted;
        FGetStarted = nullptr;
    }
}

// The last draw's time goes with the map it was drawn for.
void TForm_Main::ResetMapDisplay()
{
    Image_Logo->hide();
    StatusBarPanels[1]->clear();
    UpdateMainPanels();
}

// A redraw stopped for another map leaves the load until the panel that
// reported the change has returned: the load frees the panel.
void TForm_Main::LayerFrameChanged()
{
    if (FMapRequested)
        return;
    QElapsedTimer Timer;
    Timer.start();
    FFrame_MainImage32->Draw();
    // The draw lets some input through, so a request may have come in since the check at the top.
    // The time and the check info of a stopped draw are not shown.
    if (FMapRequested) {
        QTimer::singleShot(0, this, &TForm_Main::LoadRequestedMap);
        return;
    }
    // Milliseconds to seconds: 1250 becomes 1.25, written with the locale's decimal sign.
    const double Seconds = double(Timer.elapsed()) / 1000.0;
    StatusBarPanels[1]->setText(QLocale().toString(Seconds, 'g', QLocale::FloatingPointShortest));
    if (FFrame_GSLayers)
        Panel_FrameCheckInfo->setText(FFrame_GSLayers->GetCheckInfo());
}

// The window fades in over a quarter of a second.
void TForm_Main::showEvent(QShowEvent *Event)
{
    QMainWindow::showEvent(Event);
    // Every show event starts an animation of its own, which deletes itself when it stops.
    QPropertyAnimation *FadeIn = new QPropertyAnimation(this, "windowOpacity", this);
    FadeIn->setDuration(255);
    FadeIn->setStartValue(0.0);
    FadeIn->setEndValue(1.0);
    FadeIn->start(QAbstractAnimation::DeleteWhenStopped);
}

void TForm_Main::CentreGetStarted()
{
    // A picture 300 wide in a panel 1000 wide goes to x 350.
    if (FGetStarted)
        FGetStarted->move((Panel_BottomMain->width() - FGetStarted->width()) / 2, 0);
}

// Sees the events of all objects in the application, hence the comparisons with Watched. For a key
// press the handler's result decides whether the key goes on to its receiver.
bool TForm_Main::eventFilter(QObject *Watched, QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::KeyPress:
        return HandleApplicationKey(Watched, static_cast<QKeyEvent *>(Event));
    case QEvent::FocusOut:
        // Only saves on the way: the event is passed on, so the memo still handles its loss of
        // focus.
        if (Watched == Memo_MapNotes)
            SaveMapNotes();
        break;
    case QEvent::Resize:
        if (Watched == Panel_BottomMain)
            CentreGetStarted();
        break;
    case QEvent::MouseButtonPress:
        // Once the picture is deleted FGetStarted is null and matches no object. The click is
        // consumed here, while other mouse presses go on.
        if (Watched == FGetStarted) {
            Action_HelpExecute();
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(Watched, Event);
}
