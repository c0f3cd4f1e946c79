#include "form_main.h"

#include "form_prginfo.h"
#include "formcolors.h"
#include "resourcepictures.h"

#include "model/layergroupmgmt.h"
#include "model/map.h"
#include "panel/frame_gslayers.h"
#include "panel/hooks.h"
#include "view/frame_mainimage32.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>

TForm_Main::TForm_Main(QWidget *Parent)
    : QMainWindow(Parent)
{
    setWindowTitle(QStringLiteral("KIVO"));
    resize(1262, 873);
    InitKivoResources();
    ResourcePictureHook = [](const QString &Name) { return ResourcePicture(Name); };
    Form_PrgInfo = new TForm_PrgInfo(this);
    CreateControls();
    FitColor(this);
    ReadMapList();
    ResetMapDisplay();
}

TForm_Main::~TForm_Main()
{
    FreeLoadedMap();
}

void TForm_Main::ShowSplash()
{
    Form_PrgInfo->exec();
}

void TForm_Main::UpdateMainPanels()
{
    const bool Selected = ComboBox_MapSelection->currentIndex() >= 0;
    Panel_Layers->setVisible(Selected);
    Panel_LeftMain->setVisible(Selected);
    if (Selected) {
        delete FGetStarted;
        FGetStarted = nullptr;
    }
}

void TForm_Main::ResetMapDisplay()
{
    Image_Logo->hide();
    UpdateMainPanels();
}

void TForm_Main::LayerFrameChanged()
{
    QElapsedTimer Timer;
    Timer.start();
    FFrame_MainImage32->Draw();
    const double Seconds = double(Timer.elapsed()) / 1000.0;
    StatusBarPanels[1]->setText(QLocale().toString(Seconds, 'g', QLocale::FloatingPointShortest));
    if (FFrame_GSLayers)
        Panel_FrameCheckInfo->setText(FFrame_GSLayers->GetCheckInfo());
}
