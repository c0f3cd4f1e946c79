/*
 * Keeps a list of image points, shows them as markers over the picture and draws a line through
 * them on request. A left press with "Path-Mode" checked ends in AddPathPoint. FPathPoints holds
 * the points and ListBox_PathPoints shows one row for each, so both must change together before
 * RedrawPathLayer runs. That method writes the row texts again and hands the points to the marker
 * drawing. The group has to be created before it is connected.
 */
#include "form_layereditor32.h"

#include "drawtools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>

namespace {

// Opaque green: a QRgb holds alpha, red, green and blue from the highest byte down, so the leading
// FF is full alpha.
constexpr QRgb Lime = 0xFF00FF00;

// The colours the path markers may take, lime green first.
struct TPathColor
{
    const char *Name;
    QRgb Value;
};
// The first entry is the start colour, as a combo box makes the first item it receives its current
// one.
constexpr TPathColor PathColors[]
    = { { "Lime", Lime }, { "Red", 0xFFFF0000 }, { "Yellow", 0xFFFFFF00 }, { "Aqua", 0xFF00FFFF },
          { "Fuchsia", 0xFFFF00FF }, { "Blue", 0xFF0000FF }, { "White", 0xFFFFFFFF }, { "Black", 0xFF000000 } };

QToolButton *PathButton(QWidget *Parent, const char *Name, const QString &Caption, const QString &Hint)
{
    auto *Button = new QToolButton(Parent);
    Button->setObjectName(QString::fromLatin1(Name));
    Button->setText(Caption);
    Button->setToolTip(Hint);
    return Button;
}

// The colour as a small icon for the combo box; fromRgba keeps the alpha byte, which fromRgb would
// ignore.
QPixmap Swatch(QRgb Color)
{
    QPixmap Pixmap(16, 12);
    Pixmap.fill(QColor::fromRgba(Color));
    return Pixmap;
}

} // namespace

// No signal is connected here, so the start values set below do not call RedrawPathLayer while the
// group is half built.
void TForm_LayerEditor32::CreatePathGroup()
{
    auto *Layout = new QGridLayout(GroupBox_Path);
    CheckBox_PathMode = new QCheckBox(QStringLiteral("Path-Mode"), GroupBox_Path);
    CheckBox_PathMode->setObjectName(QStringLiteral("CheckBox_PathMode"));
    Layout->addWidget(CheckBox_PathMode, 0, 0, 1, 3);
    ListBox_PathPoints = new QListWidget(GroupBox_Path);
    ListBox_PathPoints->setObjectName(QStringLiteral("ListBox_PathPoints"));
    ListBox_PathPoints->setMaximumHeight(110);
    Layout->addWidget(ListBox_PathPoints, 1, 0, 1, 3);
    SpeedButton_DrawPathPoint = PathButton(
        GroupBox_Path, "SpeedButton_DrawPathPoint", QStringLiteral("Draw"), QStringLiteral("Draw path with line"));
    SpeedButton_DeletePathPoint = PathButton(
        GroupBox_Path, "SpeedButton_DeletePathPoint", QStringLiteral("Delete"), QStringLiteral("Delete point"));
    SpeedButton_ClearAll
        = PathButton(GroupBox_Path, "SpeedButton_ClearAll", QStringLiteral("Clear"), QStringLiteral("Clear All"));
    Layout->addWidget(SpeedButton_DrawPathPoint, 2, 0);
    Layout->addWidget(SpeedButton_DeletePathPoint, 2, 1);
    Layout->addWidget(SpeedButton_ClearAll, 2, 2);
    Layout->addWidget(new QLabel(QStringLiteral("Font-Size:"), GroupBox_Path), 3, 0);
    SpinEdit_PathFontSize = new QSpinBox(GroupBox_Path);
    SpinEdit_PathFontSize->setObjectName(QStringLiteral("SpinEdit_PathFontSize"));
    SpinEdit_PathFontSize->setRange(0, 20);
    SpinEdit_PathFontSize->setValue(8);
    Layout->addWidget(SpinEdit_PathFontSize, 3, 1);
    ColorBox_Path = new QComboBox(GroupBox_Path);
    ColorBox_Path->setObjectName(QStringLiteral("ColorBox_Path"));
    // The colour itself travels as the item's data; RedrawPathLayer reads it from there, so the
    // names can change freely.
    for (const TPathColor &Color : PathColors)
        ColorBox_Path->addItem(Swatch(Color.Value), QString::fromLatin1(Color.Name), Color.Value);
    Layout->addWidget(ColorBox_Path, 3, 2);
}

// The widgets must exist by now. The slots take no arguments, so Qt drops the new value and
// RedrawPathLayer reads both controls itself.
void TForm_LayerEditor32::ConnectPathGroup()
{
    connect(
        SpeedButton_DrawPathPoint, &QToolButton::clicked, this, &TForm_LayerEditor32::SpeedButton_DrawPathPointClick);
    connect(SpeedButton_DeletePathPoint, &QToolButton::clicked, this,
        &TForm_LayerEditor32::SpeedButton_DeletePathPointClick);
    connect(SpeedButton_ClearAll, &QToolButton::clicked, this, &TForm_LayerEditor32::ClearPathPoints);
    connect(SpinEdit_PathFontSize, &QSpinBox::valueChanged, this, &TForm_LayerEditor32::RedrawPathLayer);
    connect(ColorBox_Path, &QComboBox::currentIndexChanged, this, &TForm_LayerEditor32::RedrawPathLayer);
}

// The new point goes to the top of the list, selected.
void TForm_LayerEditor32::AddPathPoint(QPoint P)
{
    FPathPoints.AddPathPoint(P);
    // The row starts without text, which RedrawPathLayer supplies; it has to be there first,
    // because that method uses the item of each point unchecked.
    ListBox_PathPoints->insertItem(0, QString());
    ListBox_PathPoints->setCurrentRow(0);
    RedrawPathLayer();
}

void TForm_LayerEditor32::RedrawPathLayer()
{
    // All rows are written again, since an insertion or a removal shifts the index of the rows
    // below it.
    for (int Index = 0; Index < FPathPoints.Count(); ++Index)
        ListBox_PathPoints->item(Index)->setText(FPathPoints.ItemText(Index));
    ::RedrawPathLayer(FSession->PathMarkers(), FPathPoints, SpinEdit_PathFontSize->value(),
        ColorBox_Path->currentData().value<QRgb>());
}

void TForm_LayerEditor32::ClearPathPoints()
{
    FPathPoints.Clear();
    ListBox_PathPoints->clear();
    RedrawPathLayer();
}

void TForm_LayerEditor32::SpeedButton_DeletePathPointClick()
{
    const int Row = ListBox_PathPoints->currentRow();
    // The row is -1 when nothing is current, and testing it first keeps currentItem() from being
    // used as null. A current row may also be unselected; then nothing is deleted.
    if (Row < 0 || !ListBox_PathPoints->currentItem()->isSelected())
        return;
    FPathPoints.Remove(Row);
    // takeItem only detaches the item and leaves its ownership to the caller, hence the delete. Of
    // three points with row 1 removed, the old row 2 becomes row 1 and gets its new text in the
    // redraw.
    delete ListBox_PathPoints->takeItem(Row);
    RedrawPathLayer();
}

// The style is read at the click, so the whole path gets the settings shown at that moment.
void TForm_LayerEditor32::SpeedButton_DrawPathPointClick()
{
    TLineObject Line;
    const TLineStyleSettings Settings = LineStyleSettings();
    DrawPathWithLine(*FSession, Line, FPathPoints, { Settings, FPattern });
    ShowOffer();
}
