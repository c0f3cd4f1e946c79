#pragma once

#include "mapcombobox.h"

#include "model/mapnotes.h"
#include "panel/hookbinder.h"
#include "panel/hooks.h"
#include "viewer/form_photoshot.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>
#include <vector>

class QAction;
class QKeyEvent;
class QMenu;
class QToolButton;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QVBoxLayout;
class TForm_PrgInfo;
class TFrame_GSLayers;
class TFrame_MainImage32;
class TLayerGroupMgmt;
class TMap;
class TMapDocument;

// The program's single main window: the map selection and notes bar at the
// top, the layer-group panel of the loaded map below it and the map view
// filling the rest.
class TForm_Main : public QMainWindow
{
    Q_OBJECT

public:
    // Needs the data module for its colours and the map folder.
    explicit TForm_Main(QWidget *Parent = nullptr);
    ~TForm_Main() override;

    // Shows the version window modally until it closes itself, about two
    // seconds, or is clicked.
    void ShowSplash();

    // Offers every sub-folder of the configured map folder as a map; none
    // is selected afterwards.
    void ReadMapList();
    // Saves the notes of the loaded map, then loads the selected map; false
    // when nothing is selected or the map has no layers folder. A load that
    // fails at any step leaves no map loaded: no layer panel, an empty view
    // that does nothing, an empty and disabled notes memo.
    //
    // Asked for while the map view draws (from the map selection or a menu,
    // whose input a long draw lets through), it only notes the request, has
    // the draw stop and returns false: the map being drawn goes once the
    // draw has unwound, and the map selected by then is loaded, by the load
    // that was drawing or, after a redraw of the groups, right after the
    // event that changed them.
    bool LoadSelectedMap();
    // The layer panel and the map view show exactly while a map is selected;
    // before that the get-started picture does.
    void UpdateMainPanels();
    // Hides the logo of the loaded map, then UpdateMainPanels.
    void ResetMapDisplay();
    // Redraws the map view and shows the time it took in seconds; nothing
    // while a map load waits, as the map is about to go.
    void LayerFrameChanged();
    // Writes the notes memo to the loaded map's notes file when the memo
    // was changed since it was loaded; a failed write is shown in the error
    // box and leaves the file as it was.
    void SaveMapNotes();
    // Unfolds or folds the layer panel; nothing while no map is selected.
    void SetLayerPanelExpanded(bool Value);
    // The close button: unfolds the panel unless it has its unfolded height.
    void ToggleLayerPanel();
    // Fills a pictures menu with the JPEG files of Folder and shows it, with
    // their number in its caption; leaves it as it is when there are none.
    void FillPicsMenu(QMenu *MenuItem, const QString &Folder);
    // Opens the picture viewer on every picture of Sender's menu.
    void PicsMenuItemClick(QAction *Sender);
    void Action_HelpExecute();
    void Action_ChooseMapFolderExecute();
    void Action_OpenMapPathExecute();
    // Asks for a name, a background JPEG and a map as template, then
    // creates the new map folder and lists it; nothing is selected after.
    void Action_CreateNewMapExecute();

    // The loaded map, its layer groups and their panel; null before the
    // first successful load and after a failed one.
    TMapDocument *MapDocument() const { return FMapDocument.get(); }
    TLayerGroupMgmt *LayerGroupMgmt() const;
    TFrame_GSLayers *Frame_GSLayers() const { return FFrame_GSLayers; }
    TFrame_MainImage32 *Frame_MainImage32() const { return FFrame_MainImage32; }
    // The index of the map last loaded; -1 before the first load.
    int LoadedMapIndex() const { return FLoadedMapIndex; }
    // The get-started picture while no map was ever selected, else null.
    QLabel *GetStarted() const { return FGetStarted; }

    QWidget *Panel_Top = nullptr;
    QLabel *Image_Map = nullptr;
    QLabel *Label_MapsTitle = nullptr;
    QLabel *Label_xMapsFound = nullptr;
    TMapComboBox *ComboBox_MapSelection = nullptr;
    QPushButton *Button_MapLoad = nullptr;
    QLabel *Image_Logo = nullptr;
    QPlainTextEdit *Memo_MapNotes = nullptr;
    QToolButton *SpeedButton_GlobalNotes = nullptr;
    QToolButton *SpeedButton_PrgInfo = nullptr;
    QWidget *Panel_Layers = nullptr;
    QLabel *Panel_FrameCheckInfo = nullptr;
    QToolButton *SpeedButton_PanelLayerUpClose = nullptr;
    QSplitter *Splitter_MainTop = nullptr;
    QWidget *Panel_BottomMain = nullptr;
    QWidget *Panel_LeftMain = nullptr;
    QLabel *StatusBarPanels[3] = {};
    // Shown while a long map draw waits for its layer groups.
    QProgressBar *ProgressBar_Draw = nullptr;
    QAction *Action_Refresh = nullptr;
    QAction *Action_DrawWithoutBoxes = nullptr;
    QAction *Action_Help = nullptr;
    QMenu *MenuItem_GlobalPics = nullptr;
    QMenu *MenuItem_MapPics = nullptr;
    QMenu *PopupMenu_Map = nullptr;
    QAction *Action_ChooseMapFolder = nullptr;
    QAction *Action_OpenMapPath = nullptr;
    QAction *Action_CreateNewMap = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void CreateControls();
    QWidget *CreateTopPanel();
    QWidget *CreateSelectMapPanel();
    QWidget *CreateNotesPanel();
    QWidget *CreateLayerPanel();
    QWidget *CreateLayerPanelColumn();
    QWidget *CreateTopButtons();
    QWidget *CreateBottomArea();
    void CreateStatusBar();
    void ShowDrawProgress(int Done, int Total);
    void HideDrawProgress();
    void EnableCommandsBesideLoading(bool Enabled);
    bool InputAllowedWhileDrawing(const QWidget &Receiver, const QEvent &Event) const;
    void CreateMenus();
    void Action_RefreshExecute();
    void Action_DrawWithoutBoxesExecute(bool Checked);
    void ConnectMapCombo();
    void CreateMapPopupMenu();
    void ComboBox_MapSelectionExit();
    QMenu *AddPicsMenu(const QString &Caption);
    void SetHooks();
    void CentreGetStarted();
    int LayerPanelHeight() const;
    void SetLayerPanelHeight(int Height);
    int CollapsedLayerPanelHeight() const;
    void SpeedButton_GlobalNotesClick();
    void SpeedButton_PrgInfoClick();

    bool HandleApplicationKey(QObject *Watched, QKeyEvent *Event);
    bool HandleArrowKey(int Key, const QWidget *Focused);
    void TypedCharacter(QChar Key);
    void TypedLetter();

    void ShowPicturesModal(const QStringList &Files, int Index);
    void ShowPicturesNonBlocking(
        const QStringList &Files, int Index, QSize Max, const QString &Caption, const QString &Title);
    void AddMaps(const QStringList &MapFolders);

    bool RequestMapAfterDraw();
    void LoadRequestedMap();
    bool ReplaceLoadedMap();
    bool LoadMap(int Index);
    void FreeLoadedMap();
    void ShowLogo(const TMap &Map);
    void ShowMapPics(const TMap &Map);
    bool CreateLayerPanelFor(const TMap &Map);
    void ShowMap();
    void LoadMapNotes(const TMap &Map);
    void CloseMapNotes();
    QString MapNotesText() const;
    // Writes the memo when it changed since it was loaded, without a box.
    TWriteResult WriteMapNotes();
    // Writes the memo; when that fails, asks whether to go on without it.
    bool MapNotesSavedOrGivenUp(const QString &GoOnQuestion);

    // The hooks the window answers while it lives.
    THookBinder<THookResourcePicture> FResourcePictureBinding { ResourcePictureHook };
    THookBinder<TDoWatchPictureGroup> FWatchPictureGroupBinding { DoWatchPictureGroup };
    THookBinder<TDoShowQuickSpotPicture> FShowQuickSpotBinding { DoShowQuickSpotPicture };
    THookBinder<TDoShowNotes> FShowNotesBinding { DoShowNotes };
    THookBinder<TDoEditPhotoshotImage> FEditPhotoshotBinding { DoEditPhotoshotImage };
    THookBinder<TDoEditPNGLayer> FEditPNGLayerBinding { DoEditPNGLayer };
    TForm_PrgInfo *Form_PrgInfo;
    TFrame_MainImage32 *FFrame_MainImage32 = nullptr;
    QVBoxLayout *FLayerPanelLayout = nullptr;
    QLabel *FGetStarted = nullptr;
    std::vector<std::unique_ptr<TMap>> FMyMapList;
    std::unique_ptr<TMapDocument> FMapDocument;
    TFrame_GSLayers *FFrame_GSLayers = nullptr;
    int FLoadedMapIndex = -1;
    // A map load was asked for while the view drew; the draw was told to stop.
    bool FMapRequested = false;
    // The layer panel's unfolded height, its height at design.
    int FLayerPanelExpandedHeight = 216;
    // The loaded map's notes file, and the memo's text as it was loaded.
    TMapNotes FMapNotes;
    QString FMapNotesShown;
};
