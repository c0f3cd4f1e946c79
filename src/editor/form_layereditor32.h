#pragma once

#include "editoricons.h"
#include "editorsettings.h"
#include "editsession.h"
#include "editsessionpictures.h"
#include "lineobject.h"
#include "linestylesettings.h"
#include "pathpoints.h"
#include "presetstore.h"
#include "presetvalues.h"

#include "model/bitmap32.h"

#include <QDialog>
#include <QPoint>

#include <array>
#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QToolButton;
class TColorPickerHSV;
class TEditorImage;
class TEditorPresets;
class TForm_DrawNr;
class TFrame_PicLibHorz;
class TRubberbandFrame;

// The layer editor "Editor": a modal window in which the user paints on one
// transparent image, the target, over a fixed background picture. Every
// tool action lands in a working layer above the target and stays there,
// pending, until "Commit Changes (F5)" moves it into the target or "Reload
// (F8)" drops it; meanwhile the other tools are hidden. The window also
// clears the target, inserts a PNG of its size, pastes JPEG files and
// clipboard pictures in a frame that moves and sizes them, undoes and redoes
// commits (Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y), pans with the right mouse button
// and hides its side panels for a full view (F11).
//
// The state lives in a TEditSession; the window shows it and turns the
// user's actions into its calls. The editor reads and writes no map files:
// the caller hands the pictures in and takes TargetBitmap() back. Its quick
// pen sizes, default colours and presets live in the "layereditor" section
// of the program folder's "config.xml".
class TForm_LayerEditor32 : public QDialog
{
    Q_OBJECT

public:
    // The move procedure of the tool in use (its draw mode), called with the
    // image position on every mouse move while the left button is held.
    // Named apart from the bitmaps' TDrawMode.
    using TDrawModeProc = void (TForm_LayerEditor32::*)(int X, int Y);

    // BackGroundImage may be null; TargetImage is required and, with a
    // background, of its size. Both stay the caller's. Throws EKivoError,
    // before any control is made, when the program's "config.xml" or its
    // "layereditor" section is missing or a setting cannot be read; callers
    // use CreateLayerEditor, which tells the user.
    TForm_LayerEditor32(QWidget *AOwner, const TBitmap32 *BackGroundImage, const TBitmap32 &TargetImage);
    ~TForm_LayerEditor32() override;

    // Shows the window modally: Accepted when it was closed with "OK",
    // Rejected with "Cancel" or the close box.
    QDialog::DialogCode ShowModal();
    // A commit, "Clear the layer" or "Insert an PNG-Layer (same size)"
    // reached the target.
    bool HasChanged() const { return FSession->HasChanged(); }
    // The edited image, committed changes only.
    const TBitmap32 &TargetBitmap() const { return FSession->TargetBitmap(); }
    // The free layer for callers: hidden, transparent, of the base size,
    // between the background and the target.
    TBitmapLayer &BitmapLayerOverlay() const { return FSession->Overlay(); }
    // The picture framed by the rubber band (the paste), or none. Setting it
    // frames that picture (the frame is made on first use), none takes the
    // frame away.
    const TPasteLayer *PositionedLayer() const { return FPositionedLayer; }
    void SetPositionedLayer(const TPasteLayer *Layer);

    TEditSession &Session() const { return *FSession; }
    // The text of the Text tool; the number tool's dialog.
    const QString &DrawText() const { return FDrawText; }
    TForm_DrawNr &Form_DrawNr() const { return *FForm_DrawNr; }

    // Used by the drawing tools.
    void SetColorSlot(QRgb Value, int Slot);
    QRgb GetDrawColor(int N) const { return FSession->GetDrawColor(N); }
    // Offers commit and reload and hides the tools while Active; ending it
    // frees the line object and releases the rubber.
    void SetPendingState(bool Active);
    // Pastes Bitmap in the frame over the top-left of the visible part.
    void BeginPaste(const TBitmap32 &Bitmap);
    // The paste into the working layer, with the border when "Draw border
    // on pasted image" is checked; the frame goes.
    void CommitPaste();
    // What the style controls hold.
    TLineStyleSettings LineStyleSettings() const;

    // The mouse on the picture, in image positions.
    void Image_MainMouseDown(Qt::MouseButton Button, QPoint Position);
    void Image_MainMouseMove(QPoint Position);
    void Image_MainMouseUp(Qt::MouseButton Button, QPoint Position);

    // The toolbar buttons by their place: 0 "Commit Changes (F5)", 1
    // "Reload (F8)", 2 a separator, 3 to 10 the tools ("Rubber" to "Insert
    // Number"), 11 a separator, 12 to 15 the picture commands and "Clear
    // the layer". Undo and redo stand after "Reload" outside this count.
    QAction *ToolbarButton(int Index) const { return FToolbarButtons.at(Index); }
    static constexpr int ToolbarButtonCount = 16;

    QToolBar *ToolBar_Main = nullptr;
    QAction *ToolButton_Get = nullptr;
    QAction *ToolButton_Reload = nullptr;
    QAction *ToolButton_Undo = nullptr;
    QAction *ToolButton_Redo = nullptr;
    QAction *ToolButton_Rubber = nullptr;
    QAction *ToolButton_DrawPaint = nullptr;
    QAction *ToolButton_DrawLine = nullptr;
    QAction *ToolButton_DrawCircle = nullptr;
    QAction *ToolButton_DrawRectangle = nullptr;
    QAction *ToolButton_DrawObject = nullptr;
    QAction *ToolButton_Text = nullptr;
    QAction *ToolButton_Nr = nullptr;
    QAction *ToolButton_InsertPNG = nullptr;
    QAction *ToolButton_PasteJPEGFile = nullptr;
    QAction *ToolButton_PasteImageFromClipbrd = nullptr;
    QAction *ToolButton_ClearAll = nullptr;

    QScrollArea *ScrollBox_Main = nullptr;
    TEditorImage *Image_Main = nullptr;
    QWidget *Panel_PicLib = nullptr;
    TFrame_PicLibHorz *FFrame_PicLibHorz = nullptr;

    QWidget *Panel_MainRight = nullptr;
    QCheckBox *CheckBox_ShowOnlyWorkingLayer = nullptr;
    QTabWidget *PageControl_Settings = nullptr;
    QWidget *TabSheet_Settings1 = nullptr;
    QWidget *TabSheet_Settings2 = nullptr;
    QRadioButton *RadioButton_Color1 = nullptr;
    QRadioButton *RadioButton_Color2 = nullptr;
    QLabel *Image_Color1 = nullptr;
    QLabel *Image_Color2 = nullptr;
    QToolButton *SpeedButton_SetColTo2 = nullptr;
    QToolButton *SpeedButton_SwitchCol = nullptr;
    QToolButton *SpeedButton_ChangeColToDef = nullptr;
    QToolButton *SpeedButton_SetColTo1 = nullptr;
    TColorPickerHSV *ColorPickerHSV1 = nullptr;
    QSpinBox *SpinEdit_PenSize = nullptr;
    QToolButton *SpeedButton_DefSize1 = nullptr;
    QToolButton *SpeedButton_DefSize2 = nullptr;
    QToolButton *SpeedButton_DefSize3 = nullptr;
    QSlider *GaugeBar_Alpha = nullptr;
    QCheckBox *CheckBox_LineArrow = nullptr;
    QSpinBox *SpinEdit_ArrowSize = nullptr;
    QGroupBox *RadioGroup_DrawStyles = nullptr;
    QStackedWidget *Notebook = nullptr;
    QCheckBox *CheckBox_DrawMiddleLineLine = nullptr;
    QSpinBox *SpinEdit_NormMidLinePerc = nullptr;
    QSpinBox *SpinEdit_StippleCnt = nullptr;
    QCheckBox *CheckBox_DrawMiddleLineStibble = nullptr;
    QComboBox *ComboBox_MiddleLineColorStibble = nullptr;
    QCheckBox *CheckBox_DrawOutline = nullptr;
    QSpinBox *SpinEdit_StippleMidLinePerc = nullptr;
    QComboBox *ComboBox_DrawPattern = nullptr;
    QLabel *Image32_Pattern = nullptr;
    QCheckBox *CheckBox_PatternOutline = nullptr;
    QCheckBox *CheckBoxGradient_TransStart = nullptr;
    QCheckBox *CheckBoxGradient_TransEnd = nullptr;
    QCheckBox *CheckBox_PasteBorder = nullptr; // "Draw border on pasted image"
    QGroupBox *GroupBox_Presets = nullptr;
    // The preset buttons, icons only, sorted by the presets' names.
    QWidget *ButtonGroup_Presets = nullptr;
    QList<QToolButton *> PresetButtons;
    QToolButton *SpeedButton_NewPreset = nullptr;
    QCheckBox *CheckBox_PresetEdit = nullptr; // "Edit:"
    QMenu *PopupMenu_PresetEdit = nullptr;
    QAction *MenuItem_DeletePreset = nullptr;
    QAction *MenuItem_OverridePreset = nullptr;
    QGroupBox *GroupBox_Path = nullptr;
    QCheckBox *CheckBox_PathMode = nullptr; // "Path-Mode"
    QListWidget *ListBox_PathPoints = nullptr;
    QToolButton *SpeedButton_DrawPathPoint = nullptr; // "Draw path with line"
    QToolButton *SpeedButton_DeletePathPoint = nullptr;
    QToolButton *SpeedButton_ClearAll = nullptr; // "Clear All"
    QSpinBox *SpinEdit_PathFontSize = nullptr; // "Font-Size:", FS
    QComboBox *ColorBox_Path = nullptr;
    QWidget *Panel_QuickWatch = nullptr;

    QPushButton *Button_Save = nullptr;
    QPushButton *Button_Close = nullptr;
    QCheckBox *CheckBox_ChooseFilename = nullptr;
    QToolButton *SpeedButton_PanelsVisible = nullptr;

public slots:
    // The close box and Escape: ask before discarding changed work.
    void reject() override;
    // Every way of closing ends here.
    void done(int Result) override;

protected:
    void showEvent(QShowEvent *Event) override;
    void hideEvent(QHideEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // Layout (form_layereditor32_layout.cpp).
    void CreateControls();
    void CreateToolBar();
    QAction *AddToolButton(TEditorIcon Icon, const char *Name, const QString &Hint);
    QWidget *CreateCentre();
    QWidget *CreateRightPanel();
    QWidget *CreateSettings2Page();
    // The path group (form_layereditor32_path.cpp).
    void CreatePathGroup();
    void ConnectPathGroup();
    void AddPathPoint(QPoint P);
    void RedrawPathLayer();
    void ClearPathPoints();
    void SpeedButton_DrawPathPointClick();
    void SpeedButton_DeletePathPointClick();
    QWidget *CreateBottomBar();
    void ConnectControls();
    void ConnectToolBar();

    // Page "Settings 1" (form_layereditor32_settings.cpp).
    QWidget *CreateSettings1Page();
    QWidget *CreateColorStrip(QWidget *Parent);
    QWidget *CreatePenRow(QWidget *Parent);
    QWidget *CreateArrowRow(QWidget *Parent);
    QWidget *CreateStylePages(QWidget *Parent);
    QWidget *CreateStandardPage();
    QWidget *CreateStipplePage();
    QWidget *CreatePatternPage();
    QWidget *CreateGradientPage();
    void ConnectSettings();

    // Colours and patterns (form_layereditor32_colors.cpp).
    void ShowColorSlots();
    void ColorPickerHSV1Change();
    void GaugeBar_AlphaChange();
    void ColorCommand(void (TColorSlots::*Command)());
    void LoadPatternList();
    void ComboBox_DrawPatternChange();
    void ShowPattern();
    void SpeedButton_DefSizeClick(int Slot);

    // Presets (form_layereditor32_presets.cpp).
    void CreatePresetsGroup();
    void ConnectPresetsGroup();
    TEditorPresetBindings PresetBindings();
    void FillPresetButtons();
    void PresetButtonClicked(int Index);
    bool ApplyPreset(const QString &Name);
    void SpeedButton_NewPresetClick();
    void DeletePresetClick();
    void OverridePresetClick();
    QString RememberedPresetName() const;
    void PresetSaved(const TPresetWriteResult &Result);

    // Commands (form_layereditor32_commands.cpp).
    void ToolButton_GetClick();
    void ToolButton_ReloadClick();
    void ToolButton_UndoClick();
    void ToolButton_RedoClick();
    void ToolButton_ClearAllClick();
    void ToolButton_InsertPNGClick();
    void ToolButton_PasteJPEGFileClick();
    void ToolButton_PasteImageFromClipbrdClick();
    void TakePicture(const TEditorPicture &Picture);
    void ShowOffer();
    void EndedPendingWork();
    void PasteFrameChanged(const QRectF &Before, const QRectF &After);
    void SymbolSelected();
    void ApplyFullView();
    void Button_SaveClick();

    // Mouse and keys (form_layereditor32_mouse.cpp, _keys.cpp).
    bool Image_MainMouseEvent(QEvent *Event);
    void DrawBrush(int X, int Y);
    void DrawLine(int X, int Y);
    void DrawCircle(int X, int Y);
    void DrawRectangle(int X, int Y);
    void PressNumber(QPoint Position);
    void DrawObject(int X, int Y);
    void DrawTextOrNumber(int X, int Y);
    void ToolButton_TextClick();
    void ToolButton_NrClick();
    bool HandleKey(const QKeyEvent &Event);

    // Read first: without them the window is not made.
    const TEditorSettings FSettings;
    std::unique_ptr<TEditSession> FSession;
    std::unique_ptr<TEditorPresets> FXMLPreset;
    // The preset button whose menu "Edit:" opened.
    int FPresetMenuIndex = -1;
    std::array<QAction *, ToolbarButtonCount> FToolbarButtons {};
    std::unique_ptr<TLineObject> MyLine;
    TBitmap32 FPattern;
    QButtonGroup *FDrawStyles = nullptr;
    TRubberbandFrame *FRubberbandLayer = nullptr;
    const TPasteLayer *FPositionedLayer = nullptr;
    TDrawModeProc FDrawMode = nullptr;
    QString FDrawText;
    TPathPoints FPathPoints;
    TForm_DrawNr *FForm_DrawNr = nullptr;
    QPoint OldMousePos;
    QPoint FPressedPosition;
    bool DoMoveAnsicht = false;
    bool CanDrawActive = true;
};

// The editor on the pictures, as the constructor takes them; none when it
// cannot open, after telling the user why.
std::unique_ptr<TForm_LayerEditor32> CreateLayerEditor(
    QWidget *AOwner, const TBitmap32 *BackGroundImage, const TBitmap32 &TargetImage);
