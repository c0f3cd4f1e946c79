#include "form_layereditor32.h"

#include "form_drawnr.h"

#include "colorpickerhsv.h"
#include "editorfolder.h"
#include "editorimage.h"
#include "presetoperations.h"

#include "model/dialogseam.h"
#include "model/kivoerror.h"
#include "symbols/frame_piclibhorz.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

constexpr QSize ClientSize(1228, 797);

} // namespace

// The order matters where a control's handler would act on a half-made
// window: the values go in first, the handlers are attached afterwards, so
// that the pattern list, for one, loads its first pattern once. The
// settings are read before anything is made, so that a configuration the
// editor cannot open with leaves nothing half-built.
TForm_LayerEditor32::TForm_LayerEditor32(
    QWidget *AOwner, const TBitmap32 *BackGroundImage, const TBitmap32 &TargetImage)
    : QDialog(AOwner)
    , FSettings(LoadEditorSettings(ProgramConfigFile(EditorProgramFolder())))
    , FSession(std::make_unique<TEditSession>(BackGroundImage, TargetImage))
{
    setWindowTitle(QStringLiteral("Editor"));
    resize(ClientSize);
    CreateControls();
    FForm_DrawNr = new TForm_DrawNr(this);
    FXMLPreset = std::make_unique<TEditorPresets>(EditorProgramFolder(), PresetBindings(), FSession->Colors());
    FillPresetButtons();
    PageControl_Settings->setCurrentWidget(TabSheet_Settings1);
    SetColorSlot(ColorPickerHSV1->SelectedColor().rgba(), -1);
    FDrawStyles->button(lsNormal)->setChecked(true);
    Notebook->setCurrentIndex(lsNormal);
    LoadPatternList();
    ConnectControls();
    FSession->Colors().SetDefaultColors(FSettings.DefCol1, FSettings.DefCol2);
    ColorCommand(&TColorSlots::ChangeColToDef);
    ShowOffer();
}

// The picture shows the session: it goes before the session does, and
// the window is hidden before either goes.
TForm_LayerEditor32::~TForm_LayerEditor32()
{
    hide();
    qApp->removeEventFilter(this);
    delete ScrollBox_Main;
}

QDialog::DialogCode TForm_LayerEditor32::ShowModal()
{
    return QDialog::DialogCode(exec());
}

void TForm_LayerEditor32::SetColorSlot(QRgb Value, int Slot)
{
    FSession->SetColorSlot(Value, Slot);
    ShowColorSlots();
}

// Centred on the owner's window, else on the screen; the keys reach the
// window first whatever control has the focus, and typing goes to the
// symbol library's search field.
void TForm_LayerEditor32::showEvent(QShowEvent *Event)
{
    if (!Event->spontaneous()) {
        const QWidget *Owner = parentWidget() ? parentWidget()->window() : nullptr;
        const QRect Area = Owner && Owner->isVisible() ? Owner->frameGeometry() : screen()->availableGeometry();
        move(Area.center() - rect().center());
        qApp->installEventFilter(this);
        FFrame_PicLibHorz->SetFocusSearch();
    }
    QDialog::showEvent(Event);
}

void TForm_LayerEditor32::hideEvent(QHideEvent *Event)
{
    if (!Event->spontaneous())
        qApp->removeEventFilter(this);
    QDialog::hideEvent(Event);
}

// Whatever closes the window, the symbol library keeps its last picks.
void TForm_LayerEditor32::done(int Result)
{
    const TWriteResult Saved = FFrame_PicLibHorz->SaveLastSelectedPics();
    if (!Saved.Ok())
        Dialogs().ShowError(Saved.Reason());
    QDialog::done(Result);
}

void TForm_LayerEditor32::reject()
{
    if (HasChanged()
        && Dialogs().MessageDlg(QStringLiteral("Discard the changes made in the editor?"), TMsgDlgType::mtConfirmation,
               TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo)
            != TMsgDlgBtn::mbYes)
        return;
    QDialog::reject();
}

// Pending drawing is not committed by "OK"; it is lost, after a question.
void TForm_LayerEditor32::Button_SaveClick()
{
    if (ToolButton_Get->isEnabled()
        && Dialogs().MessageDlgWithDefault(
               QStringLiteral("Gemachte Änderungen wurden noch nicht bestätigt. Trotzdem weiter?"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbNo | TMsgDlgBtn::mbOK, TMsgDlgBtn::mbNo)
            != TMsgDlgBtn::mbOK)
        return;
    accept();
}

bool TForm_LayerEditor32::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == Image_Main && Image_MainMouseEvent(Event))
        return true;
    if (Event->type() == QEvent::KeyPress) {
        const auto *Control = qobject_cast<QWidget *>(Watched);
        if (Control && Control->window() == this && HandleKey(*static_cast<QKeyEvent *>(Event)))
            return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

std::unique_ptr<TForm_LayerEditor32> CreateLayerEditor(
    QWidget *AOwner, const TBitmap32 *BackGroundImage, const TBitmap32 &TargetImage)
{
    try {
        return std::make_unique<TForm_LayerEditor32>(AOwner, BackGroundImage, TargetImage);
    } catch (const EKivoError &Error) {
        Dialogs().ShowError(QStringLiteral("The editor cannot be opened: %1").arg(Error.Message()));
        return nullptr;
    }
}
