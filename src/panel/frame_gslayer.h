#pragma once

#include "hookbinder.h"
#include "hooks.h"

#include <QFrame>

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class TDragDropListBox;
class TGSMainlayer;
class TLayerGroupBase;
class TEmbeddedGraphicMenu;
class TMainlayerMenu;
class TQuickSpotMenu;
class TPictureGroupMenu;
class TRadioList;

// The frame of one layer group: the radio list from which the user selects
// the group's main layer, four tabs listing the selected main layer's PNG
// layers, picture groups, quick spots and embedded graphics, and the controls
// that steer the group's part in the selection cascade (link, free mode,
// visibility). Every change is reported through FrameChangeHook. The group
// is not owned; it must outlive the frame.
class TFrame_GSLayer : public QFrame
{
    Q_OBJECT

public:
    // The width of the link strip on the left; a frame without link control
    // is that much narrower.
    static constexpr int LinkStripWidth = 32;

    // LinkedVisible shows the link control and links the group; without it
    // the group starts unlinked. A frame of a group offering direct PNG
    // editing points DoDirectEdit at itself until it goes.
    TFrame_GSLayer(QWidget *AOwner, TLayerGroupBase *LayerGroup, bool LinkedVisible);

    TLayerGroupBase *LayerGroup() const { return FLayerGroup; }
    bool ReducedViewMode() const { return FReducedViewMode; }
    void SetReducedViewMode(bool Reduced) { FReducedViewMode = Reduced; }

    // Rebuilds the radio list from the group's offered main layers.
    void FillGroup();
    // Checks the selected main layer's item (without applying it) and
    // refills the lists asked for: PNG layers, picture groups, quick spots,
    // embedded graphics.
    void LoadImgsAndPicsToSelectedMainlayer(bool IL, bool PG, bool QP, bool EG);
    // Shows the tabs that fit the reduced mode and the selection, and
    // brings the selection tab to the front.
    void SetTabVisible();
    // Checks the next radio item (the first after the last, or when none is
    // checked) and applies it as a click does.
    void SetSelectMLUp();
    // False when no radio item is checked; otherwise the item's text.
    bool GetCheckedMLName(QString &CheckedMLName) const;
    // Whether the visibility button is pressed, i.e. the group's drawing hidden.
    bool VisiblePressed() const;

    void RadioGroup_MainLayersClick();
    void Image_ChainClick();
    void SpeedButton_FreeModeClick();
    void SpeedButton_VisibleClick();
    void SpeedButton_NoteClick();
    // The map view's direct edit: the selected main layer's first PNG layer
    // in the layer editor.
    void EditPNGDirect();
    // A JPEG dropped on the quick-spot list waits there while the user
    // chooses its position on the map.
    void QuickSpotFileDropped(const QString &FileNamePath);
    // Places WaitingFile, the file that waited in the list when choosing
    // began, as the quick spot Name of Mainlayer; a file without extension
    // ("LeereTextdatei") places a quick spot without picture.
    void PostQuickSpot(TGSMainlayer *Mainlayer, const QString &Name, const QString &WaitingFile);

private:
    friend class TMainlayerMenu;
    friend class TPNGLayerMenu;
    friend class TQuickSpotMenu;
    friend class TPictureGroupMenu;
    friend class TEmbeddedGraphicMenu;

    void CreateControls();
    QWidget *CreateLeftStrip();
    QWidget *CreateTitleBar();
    QWidget *CreateTitleCaption();
    QWidget *CreatePages();
    QWidget *CreateSelectionTab();
    QWidget *CreateMainlayerHeader();
    QWidget *CreatePNGTab();
    QWidget *CreatePNGListBody();
    QWidget *CreateNewPNGStrip();
    QWidget *CreatePicsTab();
    QWidget *CreateQuickSpotTab();
    QWidget *CreateEmbeddedTab();
    QWidget *CreateListTab(const QString &Header, QWidget *List);
    void AddTab(QWidget *Page, const QIcon &Icon, const QString &Hint);
    QListWidget *CreateList(QMenu *Menu);
    void PrepareList(QListWidget *List, QMenu *Menu);
    void AttachContextMenu(QWidget *Widget, QMenu *Menu);
    void ConnectControls();
    void ShowLinkPicture();
    void ShowStatePictures();
    // Shows Mainlayer's hint and note button and checks its radio item;
    // false when no item carries it.
    bool CheckSelectedMainlayer(const TGSMainlayer *Mainlayer);
    void FillPNGLayers(const TGSMainlayer &Mainlayer);
    void FillPictureGroups(const TGSMainlayer &Mainlayer);
    void FillQuickSpots(const TGSMainlayer &Mainlayer);
    void FillEmbeddedGraphics(const TGSMainlayer &Mainlayer);
    void SetTabCount(QWidget *Page, int Count);
    void SelectAndLoadSpots(TGSMainlayer *Mainlayer);
    // The layer editor on LayerImg of Mainlayer, or on a new PNG layer of it
    // when null; every way into the editor goes through here.
    void EditPNGLayer(TGSMainlayer *Mainlayer, TLayerImg *LayerImg);
    void PostLayerEdit(TGSMainlayer *Mainlayer);
    void StartPlacingQuickSpot(TGSMainlayer *Mainlayer);
    bool PlaceWaitingFile(const QString &Waiting, const QString &QuickSpotDir, const QString &Name);

    THookBinder<TDoDirectEdit> FDirectEditBinding { DoDirectEdit };

    TLayerGroupBase *FLayerGroup;
    bool FDoProceedLayerChange = false;
    bool FReducedViewMode = false;
    int FChainTag = 1; // 1 = linked

    QWidget *Panel_Left = nullptr;
    QToolButton *Image_Chain = nullptr;
    QFrame *Panel_LayerGroup = nullptr;
    QLabel *Label_LayerGroupCaption = nullptr;
    QToolButton *SpeedButton_FreeMode = nullptr;
    QToolButton *SpeedButton_Visible = nullptr;
    QTabWidget *PageControl_Main = nullptr;
    QWidget *TabSheet_Selection = nullptr;
    QWidget *TabSheet_PNGLayers = nullptr;
    QWidget *TabSheet_Pics = nullptr;
    QWidget *TabSheet_QuickSpotPics = nullptr;
    QWidget *TabSheet_EmbeddedGraphics = nullptr;
    QLabel *Panel_PleaseChoose = nullptr;
    QFrame *Panel_LayerCaptAuswahl = nullptr;
    QToolButton *SpeedButton_Note = nullptr;
    TRadioList *RadioGroup_MainLayers = nullptr;
    QWidget *Panel_NewPNGFirst = nullptr;
    QPushButton *Button_NewPNGLayerEdit = nullptr;
    QListWidget *ListBox_LayerImgs = nullptr;
    QToolButton *SpeedButton_Up = nullptr;
    QToolButton *SpeedButton_Down = nullptr;
    QToolButton *SpeedButton_LayerOrderSave = nullptr;
    QListWidget *ListBox_Pics = nullptr;
    TDragDropListBox *FQuickSpotPicsListBox = nullptr;
    QListWidget *ListBox_EmbeddedGraph = nullptr;

    // The context menus; their commands are added by the frame's commands.
    QMenu *PopupMenu_LayerGroup = nullptr;
    QMenu *PopupMenu_Mainlayer = nullptr;
    QMenu *PopupMenu_PNGLayer = nullptr;
    QMenu *PopupMenu_Pics = nullptr;
    QMenu *PopupMenu_QuickSpot = nullptr;
    QMenu *PopupMenu_EmbeddedGraph = nullptr;
};
