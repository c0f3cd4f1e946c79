#include "form_layereditor32.h"

#include "colorpickerhsv.h"
#include "presetoperations.h"

#include "model/dialogseam.h"
#include "model/kivoerror.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr QSize PresetButtonSize(40, 40);
constexpr QSize PresetIconSize(24, 24);
constexpr int PresetColumns = 6;

TPresetControl SpinControl(QSpinBox *Spin)
{
    TPresetControl Control;
    Control.Number = [Spin] { return Spin->value(); };
    Control.SetNumber = [Spin](int Value) { Spin->setValue(Value); };
    return Control;
}

TPresetControl CheckControl(QCheckBox *Box)
{
    TPresetControl Control;
    Control.Checked = [Box] { return Box->isChecked(); };
    Control.SetChecked = [Box](bool Checked) { Box->setChecked(Checked); };
    return Control;
}

TPresetControl ComboControl(QComboBox *Combo)
{
    TPresetControl Control;
    Control.Text = [Combo] { return Combo->currentText(); };
    Control.Items = [Combo] {
        QStringList Items;
        for (int I = 0; I < Combo->count(); ++I)
            Items << Combo->itemText(I);
        return Items;
    };
    Control.SelectItem = [Combo](int Index) { Combo->setCurrentIndex(Index); };
    return Control;
}

// The slider clamps what it is given, and its change handler runs.
TPresetControl GaugeControl(QSlider *Gauge)
{
    TPresetControl Control;
    Control.Number = [Gauge] { return Gauge->value(); };
    Control.SetNumber = [Gauge](int Value) { Gauge->setValue(Value); };
    return Control;
}

// The style by its index; an index without a style changes nothing.
TPresetControl RadioGroupControl(QButtonGroup *Group)
{
    TPresetControl Control;
    Control.Number = [Group] { return Group->checkedId(); };
    Control.SetNumber = [Group](int Index) {
        if (QAbstractButton *Button = Group->button(Index))
            Button->setChecked(true);
    };
    return Control;
}

// The icon shown at the size of the icon list, whatever the file's size.
QIcon PresetIcon(const QString &FileNamePath)
{
    const QImage Picture(FileNamePath);
    if (Picture.isNull())
        return {};
    return QIcon(QPixmap::fromImage(Picture.convertToFormat(QImage::Format_ARGB32)
                                        .scaled(PresetIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

// A preset operation that meets a configuration file it cannot read tells
// the user and changes nothing.
template <class TOperation> bool Reporting(TOperation Operation)
{
    try {
        Operation();
        return true;
    } catch (const EKivoError &Error) {
        Dialogs().ShowError(Error.Message());
        return false;
    }
}

} // namespace

// "+" ("New Preset") and "Edit:" above the row of preset buttons.
void TForm_LayerEditor32::CreatePresetsGroup()
{
    auto *Layout = new QVBoxLayout(GroupBox_Presets);
    Layout->setContentsMargins(4, 2, 4, 4);
    Layout->setSpacing(2);
    auto *Bar = new QHBoxLayout;
    SpeedButton_NewPreset = new QToolButton(GroupBox_Presets);
    SpeedButton_NewPreset->setObjectName(QStringLiteral("SpeedButton_NewPreset"));
    SpeedButton_NewPreset->setText(QStringLiteral("+"));
    SpeedButton_NewPreset->setToolTip(QStringLiteral("New Preset"));
    CheckBox_PresetEdit = new QCheckBox(QStringLiteral("Edit:"), GroupBox_Presets);
    CheckBox_PresetEdit->setObjectName(QStringLiteral("CheckBox_PresetEdit"));
    Bar->addWidget(SpeedButton_NewPreset);
    Bar->addWidget(CheckBox_PresetEdit);
    Bar->addStretch(1);
    Layout->addLayout(Bar);

    ButtonGroup_Presets = new QWidget(GroupBox_Presets);
    ButtonGroup_Presets->setObjectName(QStringLiteral("ButtonGroup_Presets"));
    auto *Grid = new QGridLayout(ButtonGroup_Presets);
    Grid->setContentsMargins(0, 0, 0, 0);
    Grid->setSpacing(1);
    Grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Layout->addWidget(ButtonGroup_Presets);

    PopupMenu_PresetEdit = new QMenu(this);
    PopupMenu_PresetEdit->setObjectName(QStringLiteral("PopupMenu_PresetEdit"));
    MenuItem_DeletePreset = PopupMenu_PresetEdit->addAction(QStringLiteral("Delete Preset"));
    MenuItem_OverridePreset = PopupMenu_PresetEdit->addAction(QStringLiteral("Override Preset"));
}

void TForm_LayerEditor32::ConnectPresetsGroup()
{
    connect(SpeedButton_NewPreset, &QToolButton::clicked, this, &TForm_LayerEditor32::SpeedButton_NewPresetClick);
    connect(MenuItem_DeletePreset, &QAction::triggered, this, &TForm_LayerEditor32::DeletePresetClick);
    connect(MenuItem_OverridePreset, &QAction::triggered, this, &TForm_LayerEditor32::OverridePresetClick);
}

// The controls that presets store, by the names that register them.
TEditorPresetBindings TForm_LayerEditor32::PresetBindings()
{
    return {
        { QStringLiteral("SpinEdit_PenSize"), SpinControl(SpinEdit_PenSize) },
        { QStringLiteral("CheckBox_LineArrow"), CheckControl(CheckBox_LineArrow) },
        { QStringLiteral("SpinEdit_ArrowSize"), SpinControl(SpinEdit_ArrowSize) },
        { QStringLiteral("GaugeBar_Alpha"), GaugeControl(GaugeBar_Alpha) },
        { QStringLiteral("RadioGroup_DrawStyles"), RadioGroupControl(FDrawStyles) },
        { QStringLiteral("SpinEdit_StippleCnt"), SpinControl(SpinEdit_StippleCnt) },
        { QStringLiteral("CheckBox_DrawMiddleLineStibble"), CheckControl(CheckBox_DrawMiddleLineStibble) },
        { QStringLiteral("SpinEdit_StippleMidLinePerc"), SpinControl(SpinEdit_StippleMidLinePerc) },
        { QStringLiteral("CheckBox_DrawOutline"), CheckControl(CheckBox_DrawOutline) },
        { QStringLiteral("ComboBox_MiddleLineColorStibble"), ComboControl(ComboBox_MiddleLineColorStibble) },
        { QStringLiteral("ComboBox_DrawPattern"), ComboControl(ComboBox_DrawPattern) },
        { QStringLiteral("CheckBox_PatternOutline"), CheckControl(CheckBox_PatternOutline) },
        { QStringLiteral("CheckBox_DrawMiddleLineLine"), CheckControl(CheckBox_DrawMiddleLineLine) },
        { QStringLiteral("SpinEdit_NormMidLinePerc"), SpinControl(SpinEdit_NormMidLinePerc) },
        { QStringLiteral("CheckBoxGradient_TransStart"), CheckControl(CheckBoxGradient_TransStart) },
        { QStringLiteral("CheckBoxGradient_TransEnd"), CheckControl(CheckBoxGradient_TransEnd) },
    };
}

// One button per preset, sorted by name; its icon from "preseticons" when
// the preset names one that is there.
void TForm_LayerEditor32::FillPresetButtons()
{
    qDeleteAll(PresetButtons);
    PresetButtons.clear();
    std::vector<TPresetButton> Buttons;
    Reporting([&] { Buttons = FXMLPreset->PresetButtons(); });
    auto *Grid = static_cast<QGridLayout *>(ButtonGroup_Presets->layout());
    for (const TPresetButton &Preset : Buttons) {
        auto *Button = new QToolButton(ButtonGroup_Presets);
        Button->setFixedSize(PresetButtonSize);
        Button->setIconSize(PresetIconSize);
        Button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        Button->setText(Preset.Name);
        Button->setToolTip(Preset.Name);
        if (!Preset.IconFileNamePath.isEmpty())
            Button->setIcon(PresetIcon(Preset.IconFileNamePath));
        const int Index = int(PresetButtons.size());
        connect(Button, &QToolButton::clicked, this, [this, Index] { PresetButtonClicked(Index); });
        Grid->addWidget(Button, Index / PresetColumns, Index % PresetColumns);
        PresetButtons.append(Button);
    }
}

// With "Edit:" the button's menu; else its preset, and the Line tool down
// unless a tool that draws lines or outlines already is.
void TForm_LayerEditor32::PresetButtonClicked(int Index)
{
    if (Index < 0 || Index >= PresetButtons.size())
        return;
    if (CheckBox_PresetEdit->isChecked()) {
        FPresetMenuIndex = Index;
        PopupMenu_PresetEdit->popup(ButtonGroup_Presets->mapToGlobal(QPoint(0, 0)));
        return;
    }
    if (!ApplyPreset(PresetButtons.at(Index)->text()))
        return;
    if (ToolButton_DrawLine->isVisible() && !ToolButton_DrawLine->isChecked() && !ToolButton_DrawCircle->isChecked()
        && !ToolButton_DrawRectangle->isChecked())
        ToolButton_DrawLine->setChecked(true);
}

// The preset's values go to their controls, its colours to the slots;
// "Color 1" is checked and the picker shows slot 1. A stored number that is
// not one stops the load with a message, the values before it applied.
bool TForm_LayerEditor32::ApplyPreset(const QString &Name)
{
    bool Applied = false;
    Reporting([&] { Applied = FXMLPreset->ApplyPreset(Name); });
    if (!Applied)
        return false;
    RadioButton_Color1->setChecked(true);
    ColorPickerHSV1->SetSelectedColor(QColor::fromRgb(FSession->Colors().ColorSlot(1)));
    ShowColorSlots();
    return true;
}

void TForm_LayerEditor32::SpeedButton_NewPresetClick()
{
    Reporting([this] { PresetSaved(FXMLPreset->NewPreset()); });
}

void TForm_LayerEditor32::DeletePresetClick()
{
    Reporting([this] {
        const TPresetWriteResult Result = FXMLPreset->DeletePreset(RememberedPresetName());
        if (Result.Outcome == TPresetWrite::WriteFailed)
            Dialogs().ShowError(Result.Message);
        if (Result.Ok())
            FillPresetButtons();
    });
}

// The preset takes the current settings and keeps its icon.
void TForm_LayerEditor32::OverridePresetClick()
{
    Reporting([this] {
        const TPresetWriteResult Result = FXMLPreset->OverridePreset(RememberedPresetName());
        if (Result.Outcome == TPresetWrite::Refused)
            Dialogs().ShowMessage(Result.Message);
        PresetSaved(Result);
    });
}

QString TForm_LayerEditor32::RememberedPresetName() const
{
    if (FPresetMenuIndex < 0 || FPresetMenuIndex >= PresetButtons.size())
        return {};
    return PresetButtons.at(FPresetMenuIndex)->text();
}

// After a save: the buttons again when it was done, "Edit:" unchecked in
// any case; a write that failed is told with its reason.
void TForm_LayerEditor32::PresetSaved(const TPresetWriteResult &Result)
{
    if (Result.Outcome == TPresetWrite::WriteFailed)
        Dialogs().ShowError(Result.Message);
    if (Result.Ok())
        FillPresetButtons();
    CheckBox_PresetEdit->setChecked(false);
}
