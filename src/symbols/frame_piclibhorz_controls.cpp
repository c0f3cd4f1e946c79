/*
 * Builds the widget tree of the symbol panel and wires it up. The left and right parts have fixed
 * widths, and the main grid between them takes the remaining space. Both grids report picks to the
 * same SelectSymbol, while the reset labels and the turn button act on the gauges, whose signals
 * redraw the preview. CreateControls must finish before ConnectControls, which uses the pointers
 * it sets.
 */
#include "frame_piclibhorz.h"

#include "clicklabel.h"
#include "frame_piclibimages.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// The panel's controls, from left to right: the category list with the
// preview and its gauges, the main grid, the grid of the last picks.

namespace {

constexpr int LeftPartWidth = 189;
constexpr int LastSelectedWidth = 158;
constexpr int CategoryFontPixels = 16;
constexpr int MainGridRows = 2;
// Serves as the size gauge's starting position and as its reset value, so the two stay equal.
constexpr int DefaultScale = 100;

// The range must be set before the position, because a slider clamps its value: a new QSlider ends
// at 99, so a position of 100 set first would become 99.
QSlider *NewGauge(QWidget *Parent, int Minimum, int Maximum, int SmallStep, int Position)
{
    auto *Gauge = new QSlider(Qt::Horizontal, Parent);
    Gauge->setRange(Minimum, Maximum);
    Gauge->setSingleStep(SmallStep);
    Gauge->setValue(Position);
    return Gauge;
}

// The icon comes from the parent's style, so it matches the rest of the window. Auto-raise keeps
// the button flat until the pointer is over it.
QToolButton *NewSpeedButton(QWidget *Parent, QStyle::StandardPixmap Picture, const QString &Hint)
{
    auto *Button = new QToolButton(Parent);
    Button->setIcon(Parent->style()->standardIcon(Picture));
    Button->setAutoRaise(true);
    Button->setToolTip(Hint);
    return Button;
}

// The layout is installed on Row and owned by it; callers just add widgets.
QHBoxLayout *NewRowLayout(QWidget *Row)
{
    auto *Layout = new QHBoxLayout(Row);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(2);
    return Layout;
}

} // namespace

void TFrame_PicLibHorz::CreateControls()
{
    auto *Layout = new QHBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(CreateLeftPart());
    Panel_PicLibrary = new QWidget(this);
    auto *LibraryLayout = new QVBoxLayout(Panel_PicLibrary);
    LibraryLayout->setContentsMargins(0, 0, 0, 0);
    // The callback captures this, which is sound because the grid is a descendant of the panel.
    // SelectSymbol uses the gauges, the preview and the last-selected grid, so a pick must not be
    // reported before CreateControls has returned.
    FFrame_PicLibImages = new TFrame_PicLibImages(
        Panel_PicLibrary,
        [this](const QImage &Bitmap, const QString &Path, bool SaveAsLast) { SelectSymbol(Bitmap, Path, SaveAsLast); },
        piclibHorz, MainGridRows, true);
    LibraryLayout->addWidget(FFrame_PicLibImages);
    // The one stretch factor in this row: widening the panel widens the main grid alone.
    Layout->addWidget(Panel_PicLibrary, 1);
    Layout->addWidget(CreateLastSelectedPart());
}

QWidget *TFrame_PicLibHorz::CreateLeftPart()
{
    auto *Part = new QWidget(this);
    // A fixed width keeps long category names and large previews from pushing the main grid aside.
    Part->setFixedWidth(LeftPartWidth);
    auto *Layout = new QVBoxLayout(Part);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(CreateCategoryStrip(Part));
    GroupBox_PlaceSymbols = new QGroupBox(tr("Place Symbols"), Part);
    auto *GroupLayout = new QVBoxLayout(GroupBox_PlaceSymbols);
    GroupLayout->setContentsMargins(2, 2, 2, 2);
    GroupLayout->setSpacing(1);
    Image_PNGObject = new QLabel(GroupBox_PlaceSymbols);
    Image_PNGObject->setAlignment(Qt::AlignCenter);
    // A large preview is cut at the box's edges instead of widening it.
    Image_PNGObject->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The preview takes the height left over by the two gauge rows.
    GroupLayout->addWidget(Image_PNGObject, 1);
    GroupLayout->addWidget(CreateRotationRow(GroupBox_PlaceSymbols));
    GroupLayout->addWidget(CreateSizeRow(GroupBox_PlaceSymbols));
    Layout->addWidget(GroupBox_PlaceSymbols, 1);
    return Part;
}

QWidget *TFrame_PicLibHorz::CreateCategoryStrip(QWidget *Parent)
{
    auto *Strip = new QWidget(Parent);
    QHBoxLayout *Layout = NewRowLayout(Strip);
    SpeedButton_OpenFolderPG = NewSpeedButton(Strip, QStyle::SP_DirOpenIcon, tr("Open Picture Folder"));
    Layout->addWidget(SpeedButton_OpenFolderPG);
    ComboBox_Category = new QComboBox(Strip);
    QPalette Highlighted = ComboBox_Category->palette();
    // Styles differ in the role they paint a combo box with, so both background roles take the
    // highlight colour and both text roles its matching text colour. The colours are copied once,
    // when the box is created.
    for (const QPalette::ColorRole Role : { QPalette::Button, QPalette::Base })
        Highlighted.setColor(Role, Highlighted.color(QPalette::Highlight));
    for (const QPalette::ColorRole Role : { QPalette::ButtonText, QPalette::Text })
        Highlighted.setColor(Role, Highlighted.color(QPalette::HighlightedText));
    ComboBox_Category->setPalette(Highlighted);
    QFont CategoryFont = ComboBox_Category->font();
    CategoryFont.setPixelSize(CategoryFontPixels);
    ComboBox_Category->setFont(CategoryFont);
    Layout->addWidget(ComboBox_Category, 1);
    return Strip;
}

QWidget *TFrame_PicLibHorz::CreateRotationRow(QWidget *Parent)
{
    auto *Row = new QWidget(Parent);
    QHBoxLayout *Layout = NewRowLayout(Row);
    Panel_PngRotate = new QWidget(Row);
    Panel_PngRotate->setToolTip(tr("Click for Reset"));
    QHBoxLayout *PanelLayout = NewRowLayout(Panel_PngRotate);
    // The text is written out for the gauge's start at 0, since UpdatePreview does not run until a
    // gauge moves or a symbol is picked. A changed start position needs a changed text; the size
    // label depends on DefaultScale in the same way.
    Label_PngRotate = new TClickLabel(tr("Rotate (0):"), Panel_PngRotate);
    PanelLayout->addWidget(Label_PngRotate);
    Layout->addWidget(Panel_PngRotate);
    // The range stops at 359 because 360 would be the same position as 0. Arrow keys move it by 2.
    GaugeBar_Rotate = NewGauge(Row, 0, 359, 2, 0);
    Layout->addWidget(GaugeBar_Rotate, 1);
    SpeedButton_TurnLeft = NewSpeedButton(Row, QStyle::SP_BrowserReload, QString());
    Layout->addWidget(SpeedButton_TurnLeft);
    return Row;
}

QWidget *TFrame_PicLibHorz::CreateSizeRow(QWidget *Parent)
{
    auto *Row = new QWidget(Parent);
    QHBoxLayout *Layout = NewRowLayout(Row);
    Label_PngSize = new TClickLabel(tr("Size (100):"), Row);
    Label_PngSize->setToolTip(tr("Click for Reset"));
    Layout->addWidget(Label_PngSize);
    // A remembered size outside this range is clamped when it is recalled: 250 becomes 200 and 10
    // becomes 20.
    GaugeBar_Scale = NewGauge(Row, 20, 200, 4, DefaultScale);
    Layout->addWidget(GaugeBar_Scale, 1);
    return Row;
}

QWidget *TFrame_PicLibHorz::CreateLastSelectedPart()
{
    GroupBox_LastSelected = new QGroupBox(tr("Last Selected"), this);
    GroupBox_LastSelected->setFixedWidth(LastSelectedWidth);
    auto *Layout = new QVBoxLayout(GroupBox_LastSelected);
    Layout->setContentsMargins(0, 0, 0, 0);
    // The final false keeps picks made here from being saved as last picks, so choosing a symbol
    // from this list neither reorders it nor refills the grid that is reporting the click.
    FFrame_PicLibImagesLast = new TFrame_PicLibImages(
        GroupBox_LastSelected,
        [this](const QImage &Bitmap, const QString &Path, bool SaveAsLast) { SelectSymbol(Bitmap, Path, SaveAsLast); },
        piclibVert, 1, false);
    // The search and count panels are hidden, not removed, so the frame's code can go on using
    // them.
    FFrame_PicLibImagesLast->Panel_Search->hide();
    FFrame_PicLibImagesLast->Panel_PicCount->hide();
    Layout->addWidget(FFrame_PicLibImagesLast);
    return GroupBox_LastSelected;
}

void TFrame_PicLibHorz::ConnectControls()
{
    // Choosing the category already shown changes no index and so does not refill the grid.
    connect(ComboBox_Category, &QComboBox::currentIndexChanged, this, &TFrame_PicLibHorz::CategoryChanged);
    // The slot ignores the signal's value and reads both gauges itself, so one function serves
    // turning and sizing.
    connect(GaugeBar_Rotate, &QSlider::valueChanged, this, &TFrame_PicLibHorz::UpdatePreview);
    connect(GaugeBar_Scale, &QSlider::valueChanged, this, &TFrame_PicLibHorz::UpdatePreview);
    // A reset moves the gauge and lets valueChanged redraw the preview. With the gauge already at
    // the reset position there is no signal and no redraw.
    connect(Label_PngRotate, &TClickLabel::Clicked, GaugeBar_Rotate, [this] { GaugeBar_Rotate->setValue(0); });
    connect(Label_PngSize, &TClickLabel::Clicked, GaugeBar_Scale, [this] { GaugeBar_Scale->setValue(DefaultScale); });
    connect(SpeedButton_TurnLeft, &QToolButton::clicked, this, &TFrame_PicLibHorz::TurnLeft);
    connect(SpeedButton_OpenFolderPG, &QToolButton::clicked, this, &TFrame_PicLibHorz::OpenFolder);
}
