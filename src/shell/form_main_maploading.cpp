#include "form_main.h"

#include "model/dialogseam.h"
#include "model/dm.h"
#include "model/fileaccess.h"
#include "model/fileutils.h"
#include "model/kivoerror.h"
#include "model/layergroupmgmt.h"
#include "model/map.h"
#include "model/mapdocument.h"
#include "model/picturereader.h"
#include "panel/frame_gslayers.h"
#include "panel/hooks.h"
#include "view/frame_mainimage32.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QString QuotedName(QString Name)
{
    return QLatin1Char('\'') + Name.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

void TForm_Main::ReadMapList()
{
    FMyMapList.clear();
    ComboBox_MapSelection->clear();
    const QString MapFolderName = DM->FPrgConfig.ActualMapFilder;
    const QString MapFolder = DM->FPrgPath + QLatin1Char('/') + MapFolderName;
    QStringList SubFolders;
    if (ListSubFolders(MapFolder, SubFolders) > 0) {
        Label_MapsTitle->setText(QStringLiteral("Folder ") + QuotedName(MapFolderName));
        StatusBarPanels[2]->setText(QDir::toNativeSeparators(MapFolder));
    }
    AddMaps(SubFolders);
    ComboBox_MapSelection->setCurrentIndex(-1);
    Label_xMapsFound->setText(QString::number(ComboBox_MapSelection->count()) + QStringLiteral(" Map(s) found"));
}

// A map whose background cannot be read is left out of the list; all such
// maps are named together in one error box.
void TForm_Main::AddMaps(const QStringList &MapFolders)
{
    QStringList Skipped;
    for (const QString &MapFolder : MapFolders) {
        try {
            FMyMapList.push_back(std::make_unique<TMap>(MapFolder));
            ComboBox_MapSelection->addItem(FMyMapList.back()->MapName());
        } catch (const EKivoError &Error) {
            Skipped << QFileInfo(MapFolder).fileName() + QStringLiteral(": ") + Error.Message();
        }
    }
    if (!Skipped.isEmpty())
        Dialogs().ShowError(QStringLiteral("These maps are left out, their background cannot be read:\n")
            + Skipped.join(QLatin1Char('\n')));
}

// The notes are saved first: a menu command or a reload does not take the
// focus from the memo, so nothing else would save what was typed. Notes
// that cannot be saved keep the map, with the loaded map selected again,
// unless the user gives them up. A map asked for while this one was drawn
// replaces it at once.
bool TForm_Main::LoadSelectedMap()
{
    if (FFrame_MainImage32->Drawing())
        return RequestMapAfterDraw();
    if (!MapNotesSavedOrGivenUp(QStringLiteral("Load the map anyway?"))) {
        ComboBox_MapSelection->setCurrentIndex(FLoadedMapIndex);
        return false;
    }
    bool Loaded = false;
    do {
        FMapRequested = false;
        Loaded = ReplaceLoadedMap();
    } while (FMapRequested);
    return Loaded;
}

// The draw, and the code that called it, still use the map and its panel:
// they must unwind before the map goes.
bool TForm_Main::RequestMapAfterDraw()
{
    FMapRequested = true;
    FFrame_MainImage32->StopDraw();
    return false;
}

// Run once the event whose redraw was stopped has returned; a load that
// was drawing has already taken the request by then.
void TForm_Main::LoadRequestedMap()
{
    if (FMapRequested)
        LoadSelectedMap();
}

bool TForm_Main::ReplaceLoadedMap()
{
    ResetMapDisplay();
    FreeLoadedMap();
    const int Index = ComboBox_MapSelection->currentIndex();
    if (Index < 0)
        return false;
    try {
        return LoadMap(Index);
    } catch (...) {
        FreeLoadedMap();
        throw;
    }
}

bool TForm_Main::LoadMap(int Index)
{
    const TMap &Map = *FMyMapList.at(Index);
    FLoadedMapIndex = Index;
    ComboBox_MapSelection->setCurrentText(Map.MapName());
    ShowLogo(Map);
    ShowMapPics(Map);
    if (!CreateLayerPanelFor(Map))
        return false;
    ShowMap();
    if (FMapRequested) // its draw was stopped: another map replaces it
        return false;
    LoadMapNotes(Map);
    SetLayerPanelExpanded(true);
    return true;
}

// The map view lets go of the management before it goes, and stays
// disabled until it is built for a new one.
void TForm_Main::FreeLoadedMap()
{
    FFrame_MainImage32->Unbuild();
    FFrame_MainImage32->setEnabled(false);
    delete FFrame_GSLayers;
    FFrame_GSLayers = nullptr;
    FMapDocument.reset();
    if (DM)
        DM->FLoadedMap = nullptr;
    Panel_FrameCheckInfo->clear();
    CloseMapNotes();
}

void TForm_Main::ShowLogo(const TMap &Map)
{
    const QString LogoFile = Map.LogoFileNamePath();
    if (!QFileInfo::exists(LogoFile))
        return;
    const QImage Logo = ReadPicture(LogoFile, TPictureKind::Photo).Image;
    if (Logo.isNull()) {
        Dialogs().ShowError(QStringLiteral("The logo ") + QuotedName(LogoFile) + QStringLiteral(" cannot be read."));
        return;
    }
    QPixmap Shown(Image_Logo->size());
    QPainter(&Shown).drawImage(Shown.rect(), Logo);
    Image_Logo->setPixmap(Shown);
    Image_Logo->show();
}

void TForm_Main::ShowMapPics(const TMap &Map)
{
    MenuItem_MapPics->menuAction()->setVisible(false);
    const QString MapPics = Map.GlobalPicsPath();
    if (QFileInfo(MapPics).isDir())
        FillPicsMenu(MenuItem_MapPics, MapPics);
}

bool TForm_Main::CreateLayerPanelFor(const TMap &Map)
{
    const QString LayersFolder = Map.LayersPath();
    const QString Problem = ReadProblemText(LayersFolder, TEntryKind::Folder,
        QStringLiteral("Verzeichnis ") + QuotedName(QDir::toNativeSeparators(LayersFolder))
            + QStringLiteral(" existiert nicht!"));
    if (!Problem.isEmpty()) {
        Dialogs().ShowMessage(Problem);
        return false;
    }
    FMapDocument = std::make_unique<TMapDocument>(Map);
    if (DM)
        DM->FLoadedMap = FMapDocument.get();
    FFrame_GSLayers = new TFrame_GSLayers(Panel_Layers, FMapDocument->Mgmt(), [this] { LayerFrameChanged(); });
    FLayerPanelLayout->addWidget(FFrame_GSLayers, 1);
    return true;
}

void TForm_Main::ShowMap()
{
    UpdateMainPanels();
    FFrame_MainImage32->setEnabled(true);
    FFrame_MainImage32->Build(*FMapDocument);
    FFrame_MainImage32->Reset();
    FFrame_GSLayers->SetVisibleIndication();
    FFrame_MainImage32->SetDrawEditorVisible(bool(DoDirectEdit));
}
