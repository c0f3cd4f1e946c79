#include "form_photoshot.h"

#include "form_photoshot_image.h"
#include "statuspathlabel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A layout without margins or spacing: the panels meet edge to edge.
template <class TLayout> TLayout *TightLayout(QWidget *Owner)
{
    auto *Layout = new TLayout(Owner);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    return Layout;
}

QFont BoldFont(const QFont &Base, int PixelSize)
{
    QFont Font(Base);
    Font.setBold(true);
    Font.setPixelSize(PixelSize);
    return Font;
}

// White text on the black parts of the viewer. Set on those parts, not on
// the window, so that message boxes opened from the viewer keep the
// program's look.
const char *const WhiteOnBlack = "QLabel { color: white; }"
                                 "QLineEdit { background: black; color: white; border: none; }";

// The boxes keep their own light indicator with a dark tick, which stands
// out on black; only their text turns white.
void WhiteText(QCheckBox *Box)
{
    QPalette Palette = Box->palette();
    Palette.setColor(QPalette::WindowText, Qt::white);
    Box->setPalette(Palette);
}

QPushButton *NavigationButton(QStyle::StandardPixmap Arrow, QWidget *Owner)
{
    auto *Button = new QPushButton(Owner->style()->standardIcon(Arrow), QString(), Owner);
    Button->setFixedSize(32, 32);
    Button->setAutoDefault(false);
    return Button;
}

} // namespace

// Top to bottom: navigation bar, title line, picture box, button panel,
// options panel, status bar. Every part but the picture box has a fixed
// height, which the window sizing adds up.
// A black window with white texts; the buttons keep the program's look.
// Style sheets, because the application's own style sheet would let the
// program palette win over a palette set here; the window's own sheet names
// only the window, so that nothing of it reaches other windows.
void TForm_Photoshot::CreateControls()
{
    setObjectName(QStringLiteral("Form_Photoshot"));
    setStyleSheet(QStringLiteral("#Form_Photoshot { background: black; }"));
    auto *Layout = TightLayout<QVBoxLayout>(this);
    Layout->addWidget(CreateNavigationBar());
    Layout->addWidget(CreateTitleLine());
    Layout->addWidget(CreatePictureBox(), 1);
    Layout->addWidget(CreateBottomPanel());
    Layout->addWidget(CreateOptionsPanel());
    Layout->addWidget(CreateStatusBar());
    const QList<QWidget *> BlackParts = { Panel_Top_ImageSelection, Edit_Title, Image_Main, Panel_Options, StatusBar1 };
    for (QWidget *Part : BlackParts)
        Part->setStyleSheet(QString::fromLatin1(WhiteOnBlack));
}

// The navigation panel stays centred in its bar: the layout puts its left
// edge at (bar width - panel width) / 2 on every resize. Its width follows
// the position text (FitPositionPanel).
QWidget *TForm_Photoshot::CreateNavigationBar()
{
    Panel_Top_ImageSelection = new QWidget(this);
    Panel_Top_ImageSelection->setFixedHeight(40);
    Panel_LeftRight = new QWidget(Panel_Top_ImageSelection);
    Panel_LeftRight->setFixedSize(141, 40);
    Panel_LeftRight->setObjectName(QStringLiteral("Panel_LeftRight"));
    TightLayout<QHBoxLayout>(Panel_Top_ImageSelection)->addWidget(Panel_LeftRight, 0, Qt::AlignHCenter);
    Button_Left = NavigationButton(QStyle::SP_ArrowLeft, Panel_LeftRight);
    Label_Position = new QLabel(Panel_LeftRight);
    Label_Position->setFont(BoldFont(font(), 21));
    Label_Position->setAlignment(Qt::AlignCenter);
    Button_Right = NavigationButton(QStyle::SP_ArrowRight, Panel_LeftRight);
    auto *Row = TightLayout<QHBoxLayout>(Panel_LeftRight);
    Row->addWidget(Button_Left);
    Row->addWidget(Label_Position, 1);
    Row->addWidget(Button_Right);
    Panel_Top_ImageSelection->hide();
    return Panel_Top_ImageSelection;
}

QWidget *TForm_Photoshot::CreateTitleLine()
{
    Edit_Title = new QLineEdit(this);
    Edit_Title->setReadOnly(true);
    Edit_Title->setFrame(false);
    Edit_Title->setAlignment(Qt::AlignCenter);
    Edit_Title->setFocusPolicy(Qt::NoFocus);
    Edit_Title->setFont(BoldFont(font(), 20));
    Edit_Title->setFixedHeight(Edit_Title->sizeHint().height());
    Edit_Title->hide();
    return Edit_Title;
}

QWidget *TForm_Photoshot::CreatePictureBox()
{
    ScrollBox_MainImage = new QScrollArea(this);
    ScrollBox_MainImage->setFrameShape(QFrame::NoFrame);
    ScrollBox_MainImage->setMinimumSize(1, 1);
    ScrollBox_MainImage->setWidgetResizable(true);
    Image_Main = new TPhotoshotImage(ScrollBox_MainImage);
    ScrollBox_MainImage->setWidget(Image_Main);
    Label_PictureError = new QLabel(Image_Main);
    Label_PictureError->setAlignment(Qt::AlignCenter);
    Label_PictureError->setWordWrap(true);
    Label_PictureError->setFont(BoldFont(font(), 16));
    Label_PictureError->hide();
    auto *Centre = new QVBoxLayout(Image_Main);
    Centre->setContentsMargins(20, 20, 20, 20);
    Centre->addWidget(Label_PictureError);
    return ScrollBox_MainImage;
}

QWidget *TForm_Photoshot::CreateBottomPanel()
{
    Panel_Bottom = new QWidget(this);
    Panel_Bottom->setFixedHeight(73);
    Button_Close = new QPushButton(QStringLiteral("Close"), Panel_Bottom);
    Button_CopyToClipboard = new QPushButton(QStringLiteral("Copy To Clipboard"), Panel_Bottom);
    Button_EditImage = new QPushButton(QStringLiteral("Edit Image"), Panel_Bottom);
    auto *Row = new QHBoxLayout(Panel_Bottom);
    Row->addStretch();
    for (QPushButton *Button : { Button_Close, Button_CopyToClipboard, Button_EditImage }) {
        Button->setMinimumHeight(33);
        Row->addWidget(Button);
    }
    Row->addStretch();
    return Panel_Bottom;
}

QWidget *TForm_Photoshot::CreateOptionsPanel()
{
    Panel_Options = new QWidget(this);
    Panel_Options->setFixedHeight(22);
    CheckBox_OriginalSize = new QCheckBox(QStringLiteral("Original-Size"), Panel_Options);
    CheckBox_Proportional = new QCheckBox(QStringLiteral("Proportional"), Panel_Options);
    CheckBox_Proportional->setChecked(true);
    WhiteText(CheckBox_OriginalSize);
    WhiteText(CheckBox_Proportional);
    Button_Options = new QToolButton(Panel_Options);
    Button_Options->setAutoRaise(true);
    Button_Options->setFixedSize(20, 20);
    Button_Options->setIconSize(QSize(16, 16));
    auto *Row = TightLayout<QHBoxLayout>(Panel_Options);
    Row->setContentsMargins(4, 0, 4, 0);
    Row->setSpacing(12);
    Row->addWidget(CheckBox_OriginalSize);
    Row->addWidget(CheckBox_Proportional);
    Row->addStretch();
    Row->addWidget(Button_Options);
    return Panel_Options;
}

// Panel 0 (at least 70 wide, as wide as its text) shows the picture size,
// panel 1 (at least 50 wide) the picture's path, shortened to its width.
QStatusBar *TForm_Photoshot::CreateStatusBar()
{
    StatusBar1 = new QStatusBar(this);
    StatusPanel0 = new QLabel(StatusBar1);
    StatusPanel0->setFixedWidth(70);
    StatusPanel1 = new TStatusPathLabel(StatusBar1);
    StatusPanel1->setMinimumWidth(50);
    StatusBar1->addWidget(StatusPanel0);
    StatusBar1->addWidget(StatusPanel1, 1);
    StatusBar1->setFixedHeight(StatusBar1->sizeHint().height());
    return StatusBar1;
}

void TForm_Photoshot::ConnectControls()
{
    connect(Button_Left, &QPushButton::clicked, this, &TForm_Photoshot::Button_LeftClick);
    connect(Button_Right, &QPushButton::clicked, this, &TForm_Photoshot::Button_RightClick);
    connect(Button_Close, &QPushButton::clicked, this, &TForm_Photoshot::close);
    connect(Button_CopyToClipboard, &QPushButton::clicked, this, &TForm_Photoshot::Button_CopyToClipboardClick);
    connect(Button_EditImage, &QPushButton::clicked, this, &TForm_Photoshot::Button_EditImageClick);
    connect(CheckBox_OriginalSize, &QCheckBox::toggled, this, &TForm_Photoshot::ApplyPictureMode);
    connect(CheckBox_Proportional, &QCheckBox::toggled, Image_Main, &TPhotoshotImage::SetProportional);
    connect(Button_Options, &QToolButton::clicked, this, &TForm_Photoshot::Button_OptionsClick);
    UpdateOptionsButton();
}

// Like a window with key preview: every key pressed in any control of the
// viewer passes the viewer first (HandleKey), and the mouse on the picture
// and on the status bar reaches the viewer's handlers.
void TForm_Photoshot::InstallKeyPreview()
{
    const QList<QWidget *> Controls = findChildren<QWidget *>();
    for (QWidget *Control : Controls)
        Control->installEventFilter(this);
}
