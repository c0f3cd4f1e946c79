/*
 * Builds the window's widgets in code and connects their signals to the window's slots and
 * session. CreateControls sets the frame: toolbar on top, picture and right panel in the middle,
 * button bar below; each Create method stores its widgets in the public members that the rest of
 * the class works with. ConnectControls is a separate pass over those members, so it has to run
 * once they are all set. The session must exist before the controls, because the picture widget is
 * constructed on it.
 */
#include "form_layereditor32.h"

#include "editorimage.h"

#include "symbols/frame_piclibhorz.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int PicLibHeight = 263;
constexpr int MainRightWidth = 286;
constexpr int ToolIconSize = 48;
// FirstTool and LastTool are places in FToolbarButtons, not positions on the screen: 3 is "Rubber"
// and 10 is "Insert Number". Adding or moving a Place call in CreateToolBar shifts them, and with
// them the place from which ShowOffer hides buttons.
constexpr int FirstTool = 3;
constexpr int LastTool = 10;

} // namespace

// The toolbar comes first because the symbol library made in CreateCentre calls back into
// SymbolSelected, which uses ToolButton_DrawObject. The stretch factors give spare height to the
// middle row and spare width to the centre, while the right panel keeps its fixed width.
void TForm_LayerEditor32::CreateControls()
{
    auto *Root = new QVBoxLayout(this);
    Root->setContentsMargins(0, 0, 0, 0);
    Root->setSpacing(0);
    CreateToolBar();
    Root->addWidget(ToolBar_Main);
    auto *Middle = new QHBoxLayout;
    Middle->setContentsMargins(0, 0, 0, 0);
    Middle->setSpacing(0);
    Middle->addWidget(CreateCentre(), 1);
    Middle->addWidget(CreateRightPanel());
    Root->addLayout(Middle, 1);
    Root->addWidget(CreateBottomBar());
}

// The Part's sixteen places in their order, undo and redo after "Reload".
void TForm_LayerEditor32::CreateToolBar()
{
    ToolBar_Main = new QToolBar(this);
    ToolBar_Main->setObjectName(QStringLiteral("ToolBar_Main"));
    ToolBar_Main->setIconSize(QSize(ToolIconSize, ToolIconSize));
    ToolBar_Main->setMovable(false);
    int Index = 0;
    // Files an action under the next place. The argument is an assignment, so one call sets both
    // the named member and the array entry. The access is bounds-checked: a seventeenth call would
    // throw instead of writing past the array.
    const auto Place = [&](QAction *Action) { FToolbarButtons.at(Index++) = Action; };
    Place(ToolButton_Get = AddToolButton(TEditorIcon::Commit, "ToolButton_Get", QStringLiteral("Commit Changes (F5)")));
    Place(ToolButton_Reload = AddToolButton(TEditorIcon::Reload, "ToolButton_Reload", QStringLiteral("Reload (F8)")));
    // Undo and redo skip Place and so take no number: "Reload" is 1, the separator after them is 2
    // and "Rubber" is 3. Counting them would move every later button by two and break the fixed
    // places used here and in ShowOffer.
    ToolButton_Undo = AddToolButton(TEditorIcon::Undo, "ToolButton_Undo", QStringLiteral("Undo (Ctrl+Z)"));
    ToolButton_Redo = AddToolButton(TEditorIcon::Redo, "ToolButton_Redo", QStringLiteral("Redo (Ctrl+Shift+Z)"));
    // A separator is an action too and uses up a place. This one, at 2, stays visible during
    // pending work; the one at 11 lies in the range that ShowOffer hides with the tools.
    Place(ToolBar_Main->addSeparator());
    Place(ToolButton_Rubber = AddToolButton(TEditorIcon::Rubber, "ToolButton_Rubber", QStringLiteral("Rubber")));
    Place(ToolButton_DrawPaint = AddToolButton(TEditorIcon::Brush, "ToolButton_DrawPaint", QStringLiteral("Brush")));
    Place(ToolButton_DrawLine = AddToolButton(TEditorIcon::Line, "ToolButton_DrawLine", QStringLiteral("Line")));
    Place(
        ToolButton_DrawCircle = AddToolButton(TEditorIcon::Circle, "ToolButton_DrawCircle", QStringLiteral("Circle")));
    Place(ToolButton_DrawRectangle
        = AddToolButton(TEditorIcon::Rectangle, "ToolButton_DrawRectangle", QStringLiteral("Draw Rectangle")));
    Place(
        ToolButton_DrawObject = AddToolButton(TEditorIcon::Object, "ToolButton_DrawObject", QStringLiteral("Object")));
    Place(ToolButton_Text = AddToolButton(TEditorIcon::Text, "ToolButton_Text", QStringLiteral("Text")));
    Place(ToolButton_Nr = AddToolButton(TEditorIcon::Number, "ToolButton_Nr", QStringLiteral("Insert Number")));
    Place(ToolBar_Main->addSeparator());
    Place(ToolButton_InsertPNG = AddToolButton(
              TEditorIcon::InsertPNG, "ToolButton_InsertPNG", QStringLiteral("Insert an PNG-Layer (same size)")));
    Place(ToolButton_PasteJPEGFile
        = AddToolButton(TEditorIcon::PasteJPEG, "ToolButton_PasteJPEGFile", QStringLiteral("Insert an JPEG-Image")));
    Place(ToolButton_PasteImageFromClipbrd = AddToolButton(TEditorIcon::PasteClipboard,
              "ToolButton_PasteImageFromClipbrd", QStringLiteral("Paste image from clipboard")));
    Place(ToolButton_ClearAll
        = AddToolButton(TEditorIcon::ClearAll, "ToolButton_ClearAll", QStringLiteral("Clear the layer")));

    // At most one tool is down; all may be up.
    auto *Tools = new QActionGroup(this);
    // With the optional policy a click on the tool that is down lets it up again. That is why
    // ToolButton_NrClick tests isChecked before it opens its dialog, and why ToolButton_TextClick
    // sets its button down again.
    Tools->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // Places 3 to 10 become checkable and join the group; the commands outside this range stay
    // plain buttons that act once per click.
    for (int I = FirstTool; I <= LastTool; ++I) {
        FToolbarButtons.at(I)->setCheckable(true);
        Tools->addAction(FToolbarButtons.at(I));
    }
}

// Needs ToolBar_Main, which owns the new action. The toolbar makes a button widget for the action
// as it is added, so widgetForAction finds it at once; action and button get the same object name,
// and a lookup by name has to give the type it wants.
QAction *TForm_LayerEditor32::AddToolButton(TEditorIcon Icon, const char *Name, const QString &Hint)
{
    QAction *Action = ToolBar_Main->addAction(EditorIcon(Icon), Hint);
    Action->setObjectName(QString::fromLatin1(Name));
    Action->setToolTip(Hint);
    ToolBar_Main->widgetForAction(Action)->setObjectName(QString::fromLatin1(Name));
    return Action;
}

// The picture in its scroll box, the symbol library below it.
QWidget *TForm_LayerEditor32::CreateCentre()
{
    auto *Centre = new QWidget(this);
    auto *Layout = new QVBoxLayout(Centre);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    ScrollBox_Main = new QScrollArea(Centre);
    ScrollBox_Main->setObjectName(QStringLiteral("ScrollBox_Main"));
    ScrollBox_Main->setBackgroundRole(QPalette::Dark);
    // The picture works on the same session as the window, which is dereferenced here and must
    // already exist.
    Image_Main = new TEditorImage(ScrollBox_Main, *FSession);
    Image_Main->setObjectName(QStringLiteral("Image_Main"));
    // The window's eventFilter sees the picture's events before Image_Main handles them.
    Image_Main->installEventFilter(this);
    ScrollBox_Main->setWidget(Image_Main);
    Layout->addWidget(ScrollBox_Main, 1);

    // The library sits in a panel of its own so that ApplyFullView can hide it as a whole, giving
    // its fixed height back to the picture.
    Panel_PicLib = new QWidget(Centre);
    Panel_PicLib->setObjectName(QStringLiteral("Panel_PicLib"));
    Panel_PicLib->setFixedHeight(PicLibHeight);
    auto *PicLibLayout = new QVBoxLayout(Panel_PicLib);
    PicLibLayout->setContentsMargins(0, 0, 0, 0);
    FFrame_PicLibHorz = new TFrame_PicLibHorz(Panel_PicLib, [this] { SymbolSelected(); });
    PicLibLayout->addWidget(FFrame_PicLibHorz);
    Layout->addWidget(Panel_PicLib);
    return Centre;
}

QWidget *TForm_LayerEditor32::CreateRightPanel()
{
    Panel_MainRight = new QWidget(this);
    Panel_MainRight->setObjectName(QStringLiteral("Panel_MainRight"));
    Panel_MainRight->setFixedWidth(MainRightWidth);
    auto *Layout = new QVBoxLayout(Panel_MainRight);
    Layout->setContentsMargins(2, 4, 2, 4);
    CheckBox_ShowOnlyWorkingLayer = new QCheckBox(QStringLiteral("Show only Working Layer"), Panel_MainRight);
    CheckBox_ShowOnlyWorkingLayer->setObjectName(QStringLiteral("CheckBox_ShowOnlyWorkingLayer"));
    Layout->addWidget(CheckBox_ShowOnlyWorkingLayer);

    PageControl_Settings = new QTabWidget(Panel_MainRight);
    PageControl_Settings->setObjectName(QStringLiteral("PageControl_Settings"));
    TabSheet_Settings1 = CreateSettings1Page();
    TabSheet_Settings2 = CreateSettings2Page();
    PageControl_Settings->addTab(TabSheet_Settings1, QStringLiteral("Settings 1"));
    PageControl_Settings->addTab(TabSheet_Settings2, QStringLiteral("Settings 2"));
    Layout->addWidget(PageControl_Settings);

    // The box is stored in its member before CreatePresetsGroup runs, as that method takes no
    // parent and returns nothing; the path group below follows the same order.
    GroupBox_Presets = new QGroupBox(QStringLiteral("Presets"), Panel_MainRight);
    GroupBox_Presets->setObjectName(QStringLiteral("GroupBox_Presets"));
    CreatePresetsGroup();
    Layout->addWidget(GroupBox_Presets);
    GroupBox_Path = new QGroupBox(QStringLiteral("Path"), Panel_MainRight);
    GroupBox_Path->setObjectName(QStringLiteral("GroupBox_Path"));
    CreatePathGroup();
    Layout->addWidget(GroupBox_Path);
    Panel_QuickWatch = new QWidget(Panel_MainRight);
    Panel_QuickWatch->setObjectName(QStringLiteral("Panel_QuickWatch"));
    // The only stretching item, it takes the spare height and keeps the groups above it together
    // at the top.
    Layout->addWidget(Panel_QuickWatch, 1);
    return Panel_MainRight;
}

QWidget *TForm_LayerEditor32::CreateSettings2Page()
{
    // Made without a parent: addTab in CreateRightPanel hands the page over to the tab widget.
    auto *Page = new QWidget;
    auto *Layout = new QVBoxLayout(Page);
    CheckBox_PasteBorder = new QCheckBox(QStringLiteral("Draw border on pasted image"), Page);
    CheckBox_PasteBorder->setObjectName(QStringLiteral("CheckBox_PasteBorder"));
    // Pastes get a border unless the user unchecks this. No signal is connected here, since
    // CommitPaste reads the box when the paste is committed.
    CheckBox_PasteBorder->setChecked(true);
    Layout->addWidget(CheckBox_PasteBorder);
    Layout->addStretch(1);
    return Page;
}

QWidget *TForm_LayerEditor32::CreateBottomBar()
{
    auto *Bar = new QWidget(this);
    auto *Layout = new QHBoxLayout(Bar);
    Layout->setContentsMargins(6, 4, 6, 4);
    Button_Save = new QPushButton(QStringLiteral("OK"), Bar);
    Button_Save->setObjectName(QStringLiteral("Button_Save"));
    Button_Close = new QPushButton(QStringLiteral("Cancel"), Bar);
    Button_Close->setObjectName(QStringLiteral("Button_Close"));
    // Enter belongs to the controls (the search field), not to a button.
    for (QPushButton *Button : { Button_Save, Button_Close })
        Button->setAutoDefault(false);
    CheckBox_ChooseFilename = new QCheckBox(QStringLiteral("Choose Filename"), Bar);
    CheckBox_ChooseFilename->setObjectName(QStringLiteral("CheckBox_ChooseFilename"));
    SpeedButton_PanelsVisible = new QToolButton(Bar);
    SpeedButton_PanelsVisible->setObjectName(QStringLiteral("SpeedButton_PanelsVisible"));
    // The checked state is the full view itself: ApplyFullView reads it, and F11 flips it through
    // HandleKey.
    SpeedButton_PanelsVisible->setCheckable(true);
    SpeedButton_PanelsVisible->setIcon(EditorIcon(TEditorIcon::FullView));
    SpeedButton_PanelsVisible->setIconSize(QSize(24, 24));
    SpeedButton_PanelsVisible->setToolTip(QStringLiteral("Full View F11"));
    Layout->addWidget(Button_Save);
    Layout->addWidget(Button_Close);
    Layout->addSpacing(12);
    Layout->addWidget(CheckBox_ChooseFilename);
    Layout->addStretch(1);
    Layout->addWidget(SpeedButton_PanelsVisible);
    return Bar;
}

// Call this after CreateControls, since a connect on a control that is still null fails.
void TForm_LayerEditor32::ConnectControls()
{
    ConnectToolBar();
    ConnectSettings();
    ConnectPathGroup();
    ConnectPresetsGroup();
    connect(CheckBox_ShowOnlyWorkingLayer, &QCheckBox::toggled, this,
        [this](bool Only) { FSession->SetShowOnlyWorking(Only); });
    // Listens to toggled, not clicked, because F11 changes the button by toggle(), which emits no
    // clicked.
    connect(SpeedButton_PanelsVisible, &QToolButton::toggled, this, &TForm_LayerEditor32::ApplyFullView);
    connect(Button_Save, &QPushButton::clicked, this, &TForm_LayerEditor32::Button_SaveClick);
    // Goes straight to done, not by way of reject(), which serves the close box and Escape.
    connect(Button_Close, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

// The commands use triggered, which setChecked does not emit. ToolButton_TextClick can therefore
// set its own button down without being called again.
void TForm_LayerEditor32::ConnectToolBar()
{
    connect(ToolButton_Get, &QAction::triggered, this, &TForm_LayerEditor32::ToolButton_GetClick);
    connect(ToolButton_Reload, &QAction::triggered, this, &TForm_LayerEditor32::ToolButton_ReloadClick);
    connect(ToolButton_Undo, &QAction::triggered, this, &TForm_LayerEditor32::ToolButton_UndoClick);
    connect(ToolButton_Redo, &QAction::triggered, this, &TForm_LayerEditor32::ToolButton_RedoClick);
    connect(ToolButton_Text, &QAction::triggered, this, &TForm_LayerEditor32::ToolButton_TextClick);
    connect(ToolButton_Nr, &QAction::triggered, this, &TForm_LayerEditor32::ToolButton_NrClick);
    // The rubber needs toggled: it also goes up when another tool is chosen or when ShowOffer
    // unchecks it, and the session must hear of those changes as well as of clicks.
    connect(ToolButton_Rubber, &QAction::toggled, this, [this](bool Down) { FSession->SetRubberDown(Down); });
    connect(ToolButton_InsertPNG, &QAction::triggered, this, &TForm_LayerEditor32::ToolButton_InsertPNGClick);
    connect(ToolButton_PasteJPEGFile, &QAction::triggered, this, &TForm_LayerEditor32::ToolButton_PasteJPEGFileClick);
    connect(ToolButton_PasteImageFromClipbrd, &QAction::triggered, this,
        &TForm_LayerEditor32::ToolButton_PasteImageFromClipbrdClick);
    connect(ToolButton_ClearAll, &QAction::triggered, this, &TForm_LayerEditor32::ToolButton_ClearAllClick);
}
