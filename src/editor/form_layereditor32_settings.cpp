/*
 * Builds the controls for colours, pen, arrow and line styles, and turns their state into a
 * TLineStyleSettings for the drawing tools. The controls take their ranges and most start values
 * from that same type, and LineStyleSettings reads them back on request. A style's number is at
 * once its radio button's id and its page index in Notebook, so these orders must agree. The page
 * has to be created before ConnectSettings runs, because the connections use the widgets it
 * stores.
 */
#include "form_layereditor32.h"

#include "colorpickerhsv.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using TSettings = TLineStyleSettings;

constexpr QSize SwatchSize(25, 19);
constexpr QSize StripButtonSize(19, 22);
constexpr int PickerHeight = 110;
constexpr int PatternViewHeight = 48;

// Hands back the control with its own type, so that creating, naming and storing it fit in one
// expression.
template <class TControl> TControl *Named(TControl *Control, const char *Name)
{
    Control->setObjectName(QString::fromLatin1(Name));
    return Control;
}

// The range comes before the value: a new spin box reaches only from 0 to 99 and would cut a
// larger start value to 99.
QSpinBox *SpinEdit(QWidget *Parent, const char *Name, int Min, int Max, int Value, int Step = 1)
{
    auto *Spin = Named(new QSpinBox(Parent), Name);
    Spin->setRange(Min, Max);
    Spin->setSingleStep(Step);
    Spin->setValue(Value);
    return Spin;
}

QCheckBox *CheckBox(QWidget *Parent, const char *Name, const QString &Caption, bool Checked = false)
{
    auto *Box = Named(new QCheckBox(Caption, Parent), Name);
    Box->setChecked(Checked);
    return Box;
}

// The button is flat until the pointer is over it; CreatePenRow switches that off again for its
// own buttons.
QToolButton *SpeedButton(QWidget *Parent, const char *Name, const QString &Caption, const QString &Hint = {})
{
    auto *Button = Named(new QToolButton(Parent), Name);
    Button->setText(Caption);
    Button->setToolTip(Hint);
    Button->setAutoRaise(true);
    return Button;
}

QLabel *Swatch(QWidget *Parent, const char *Name)
{
    auto *Label = Named(new QLabel(Parent), Name);
    Label->setFixedSize(SwatchSize);
    Label->setFrameShape(QFrame::NoFrame);
    return Label;
}

} // namespace

// The colour slots, the picker, the pen, the alpha gauge and the styles.
QWidget *TForm_LayerEditor32::CreateSettings1Page()
{
    // The page has no parent yet; whoever calls this has to place it in one, which then owns it
    // and everything on it.
    auto *Page = new QWidget;
    auto *Layout = new QVBoxLayout(Page);
    Layout->setContentsMargins(2, 4, 2, 4);
    Layout->setSpacing(4);
    Layout->addWidget(CreateColorStrip(Page));
    ColorPickerHSV1 = Named(new TColorPickerHSV(Page), "ColorPickerHSV1");
    ColorPickerHSV1->setFixedHeight(PickerHeight);
    // OnChange is set only in ConnectSettings, so this start colour does not run
    // ColorPickerHSV1Change.
    ColorPickerHSV1->SetSelectedColor(Qt::red);
    Layout->addWidget(ColorPickerHSV1);
    Layout->addWidget(CreatePenRow(Page));

    auto *AlphaRow = new QHBoxLayout;
    AlphaRow->addWidget(new QLabel(QStringLiteral("Alpha:"), Page));
    GaugeBar_Alpha = Named(new QSlider(Qt::Horizontal, Page), "GaugeBar_Alpha");
    // Range first here too, as a slider starts with a maximum of 99 and would clamp a higher
    // alpha.
    GaugeBar_Alpha->setRange(TColorSlots::MinAlpha, TColorSlots::MaxAlpha);
    GaugeBar_Alpha->setValue(TColorSlots::MaxAlpha);
    AlphaRow->addWidget(GaugeBar_Alpha, 1);
    Layout->addLayout(AlphaRow);
    Layout->addWidget(CreateArrowRow(Page));

    RadioGroup_DrawStyles = Named(new QGroupBox(QStringLiteral("Style"), Page), "RadioGroup_DrawStyles");
    auto *Styles = new QGridLayout(RadioGroup_DrawStyles);
    Styles->setContentsMargins(6, 2, 6, 2);
    // The button group is no widget; it only keeps the styles exclusive and gives them ids. No
    // style is checked here, and until one is, checkedId() returns -1.
    FDrawStyles = new QButtonGroup(RadioGroup_DrawStyles);
    const QString Captions[] = { QStringLiteral("Normal 1 Color"), QStringLiteral("Stipple"), QStringLiteral("Pattern"),
        QStringLiteral("Gradient 2-Colors") };
    // The style number picks the caption and the cell in a grid two columns wide: style 2 goes to
    // row 1, column 0, and style 3 to row 1, column 1. A new style needs a caption at its own
    // index.
    for (int I = lsNormal; I <= lsGradient; ++I) {
        auto *Radio = new QRadioButton(Captions[I], RadioGroup_DrawStyles);
        FDrawStyles->addButton(Radio, I);
        Styles->addWidget(Radio, I / 2, I % 2);
    }
    Layout->addWidget(RadioGroup_DrawStyles);
    Layout->addWidget(CreateStylePages(Page));
    // The stretch takes the spare height, so the controls stay together at the top.
    Layout->addStretch(1);
    return Page;
}

// "Color 1", swatch 1, the four buttons between the slots, "Color 2",
// swatch 2.
QWidget *TForm_LayerEditor32::CreateColorStrip(QWidget *Parent)
{
    // Both radio buttons need this strip as their common parent: Qt makes radio buttons with the
    // same parent exclude each other, and ConnectSettings relies on that by watching only "Color
    // 1".
    auto *Strip = new QWidget(Parent);
    auto *Layout = new QHBoxLayout(Strip);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(1);
    RadioButton_Color1 = Named(new QRadioButton(QStringLiteral("Color 1"), Strip), "RadioButton_Color1");
    RadioButton_Color1->setChecked(true);
    RadioButton_Color2 = Named(new QRadioButton(QStringLiteral("Color 2"), Strip), "RadioButton_Color2");
    Image_Color1 = Swatch(Strip, "Image_Color1");
    Image_Color2 = Swatch(Strip, "Image_Color2");
    SpeedButton_SetColTo2
        = SpeedButton(Strip, "SpeedButton_SetColTo2", QStringLiteral("→"), QStringLiteral("Color 1 into slot 2"));
    SpeedButton_SwitchCol
        = SpeedButton(Strip, "SpeedButton_SwitchCol", QStringLiteral("⇄"), QStringLiteral("Swap the colors"));
    SpeedButton_ChangeColToDef
        = SpeedButton(Strip, "SpeedButton_ChangeColToDef", QStringLiteral("D"), QStringLiteral("Default colors"));
    SpeedButton_SetColTo1
        = SpeedButton(Strip, "SpeedButton_SetColTo1", QStringLiteral("←"), QStringLiteral("Color 2 into slot 1"));
    Layout->addWidget(RadioButton_Color1);
    Layout->addWidget(Image_Color1);
    for (QToolButton *Button :
        { SpeedButton_SetColTo2, SpeedButton_SwitchCol, SpeedButton_ChangeColToDef, SpeedButton_SetColTo1 }) {
        Button->setFixedSize(StripButtonSize);
        Layout->addWidget(Button);
    }
    Layout->addWidget(RadioButton_Color2);
    Layout->addWidget(Image_Color2);
    Layout->addStretch(1);
    return Strip;
}

QWidget *TForm_LayerEditor32::CreatePenRow(QWidget *Parent)
{
    // A default-constructed settings object supplies the start value, so the defaults are kept in
    // one place. The other rows and the style pages do the same.
    const TSettings Start;
    auto *Row = new QWidget(Parent);
    auto *Layout = new QHBoxLayout(Row);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(new QLabel(QStringLiteral("Size:"), Row));
    SpinEdit_PenSize = SpinEdit(Row, "SpinEdit_PenSize", TSettings::PenSizeMin, TSettings::PenSizeMax, Start.PenSize);
    Layout->addWidget(SpinEdit_PenSize);
    // The captions are read once, while the row is built, so FSettings has to hold its quick sizes
    // before that. The indexes 0 to 2 are the ones the buttons later pass to
    // SpeedButton_DefSizeClick.
    SpeedButton_DefSize1 = SpeedButton(Row, "SpeedButton_DefSize1", FSettings.QuickSizes[0].Caption);
    SpeedButton_DefSize2 = SpeedButton(Row, "SpeedButton_DefSize2", FSettings.QuickSizes[1].Caption);
    SpeedButton_DefSize3 = SpeedButton(Row, "SpeedButton_DefSize3", FSettings.QuickSizes[2].Caption);
    for (QToolButton *Button : { SpeedButton_DefSize1, SpeedButton_DefSize2, SpeedButton_DefSize3 }) {
        // With auto-raise off the frames always show, which marks these as buttons though they
        // carry only a short caption.
        Button->setAutoRaise(false);
        Button->setMinimumWidth(30);
        Layout->addWidget(Button);
    }
    Layout->addStretch(1);
    return Row;
}

QWidget *TForm_LayerEditor32::CreateArrowRow(QWidget *Parent)
{
    const TSettings Start;
    auto *Row = new QWidget(Parent);
    auto *Layout = new QHBoxLayout(Row);
    Layout->setContentsMargins(0, 0, 0, 0);
    CheckBox_LineArrow = CheckBox(Row, "CheckBox_LineArrow", QStringLiteral("Arrow"), Start.Arrow);
    SpinEdit_ArrowSize
        = SpinEdit(Row, "SpinEdit_ArrowSize", TSettings::ArrowSizeMin, TSettings::ArrowSizeMax, Start.ArrowSize);
    Layout->addWidget(CheckBox_LineArrow);
    Layout->addWidget(SpinEdit_ArrowSize);
    Layout->addStretch(1);
    return Row;
}

// One page per style, in the order of the radio group.
QWidget *TForm_LayerEditor32::CreateStylePages(QWidget *Parent)
{
    // The radio group's id goes straight to setCurrentIndex, so a page out of place would show the
    // controls of another style. The pages are made without a parent, and the stack takes them
    // over as they are added.
    Notebook = Named(new QStackedWidget(Parent), "Notebook");
    Notebook->addWidget(CreateStandardPage());
    Notebook->addWidget(CreateStipplePage());
    Notebook->addWidget(CreatePatternPage());
    Notebook->addWidget(CreateGradientPage());
    return Notebook;
}

QWidget *TForm_LayerEditor32::CreateStandardPage()
{
    const TSettings Start;
    auto *Page = Named(new QWidget, "Standard");
    auto *Layout = new QHBoxLayout(Page);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setAlignment(Qt::AlignTop);
    // This check box and its percentage belong to the normal style; the pair with "Stibble" and
    // "Stipple" in the names sets the same things for stippled lines.
    CheckBox_DrawMiddleLineLine
        = CheckBox(Page, "CheckBox_DrawMiddleLineLine", QStringLiteral("Draw middle-line"), Start.NormMiddleLine);
    SpinEdit_NormMidLinePerc = SpinEdit(Page, "SpinEdit_NormMidLinePerc", TSettings::PercentMin, TSettings::PercentMax,
        Start.NormMidLinePerc, TSettings::PercentStep);
    Layout->addWidget(CheckBox_DrawMiddleLineLine);
    Layout->addWidget(SpinEdit_NormMidLinePerc);
    Layout->addWidget(new QLabel(QStringLiteral("%"), Page));
    Layout->addStretch(1);
    return Page;
}

QWidget *TForm_LayerEditor32::CreateStipplePage()
{
    const TSettings Start;
    auto *Page = Named(new QWidget, "Stipple");
    auto *Layout = new QGridLayout(Page);
    Layout->setContentsMargins(0, 0, 0, 0);
    SpinEdit_StippleCnt = SpinEdit(
        Page, "SpinEdit_StippleCnt", TSettings::StippleCountMin, TSettings::StippleCountMax, Start.StippleCnt);
    CheckBox_DrawMiddleLineStibble
        = CheckBox(Page, "CheckBox_DrawMiddleLineStibble", QStringLiteral("Draw middle-line"), Start.StippleMiddleLine);
    ComboBox_MiddleLineColorStibble = Named(new QComboBox(Page), "ComboBox_MiddleLineColorStibble");
    ComboBox_MiddleLineColorStibble->addItems({ QStringLiteral("1"), QStringLiteral("2") });
    // The setting counts the colours from 1 and the combo box from 0: colour 2 selects index 1,
    // and LineStyleSettings adds the 1 again.
    ComboBox_MiddleLineColorStibble->setCurrentIndex(Start.StippleMiddleLineColor - 1);
    // Despite its general name this box sets only the outer line of the stipple style; the pattern
    // style has its own, CheckBox_PatternOutline.
    CheckBox_DrawOutline
        = CheckBox(Page, "CheckBox_DrawOutline", QStringLiteral("Draw Outer-line"), Start.StippleOuterLine);
    SpinEdit_StippleMidLinePerc = SpinEdit(Page, "SpinEdit_StippleMidLinePerc", TSettings::PercentMin,
        TSettings::PercentMax, Start.StippleMidLinePerc, TSettings::PercentStep);
    Layout->addWidget(new QLabel(QStringLiteral("Stipple-Cnt:"), Page), 0, 0);
    Layout->addWidget(SpinEdit_StippleCnt, 0, 1);
    Layout->addWidget(CheckBox_DrawOutline, 0, 2, 1, 2);
    Layout->addWidget(CheckBox_DrawMiddleLineStibble, 1, 0, 1, 2);
    Layout->addWidget(ComboBox_MiddleLineColorStibble, 1, 2);
    Layout->addWidget(SpinEdit_StippleMidLinePerc, 2, 1);
    Layout->addWidget(new QLabel(QStringLiteral("%"), Page), 2, 2);
    return Page;
}

QWidget *TForm_LayerEditor32::CreatePatternPage()
{
    const TSettings Start;
    auto *Page = Named(new QWidget, "Pattern");
    auto *Layout = new QGridLayout(Page);
    Layout->setContentsMargins(0, 0, 0, 0);
    // The combo box gets no entries here. Once ConnectSettings has run, adding the first one moves
    // its index from -1 to 0 and so calls ComboBox_DrawPatternChange.
    ComboBox_DrawPattern = Named(new QComboBox(Page), "ComboBox_DrawPattern");
    Image32_Pattern = Named(new QLabel(Page), "Image32_Pattern");
    Image32_Pattern->setAlignment(Qt::AlignCenter);
    Image32_Pattern->setFixedHeight(PatternViewHeight);
    Image32_Pattern->setFrameShape(QFrame::StyledPanel);
    CheckBox_PatternOutline
        = CheckBox(Page, "CheckBox_PatternOutline", QStringLiteral("Draw Outline"), Start.PatternOutline);
    Layout->addWidget(ComboBox_DrawPattern, 0, 0);
    Layout->addWidget(CheckBox_PatternOutline, 1, 0);
    // The view spans both rows beside the combo box and the check box; the empty row 2 below takes
    // the spare height and keeps them at the top.
    Layout->addWidget(Image32_Pattern, 0, 1, 2, 1);
    Layout->setRowStretch(2, 1);
    return Page;
}

QWidget *TForm_LayerEditor32::CreateGradientPage()
{
    const TSettings Start;
    auto *Page = Named(new QWidget, "Gradient");
    auto *Layout = new QVBoxLayout(Page);
    Layout->setContentsMargins(0, 0, 0, 0);
    // The two boxes are independent, so either end of the gradient, both or neither can be
    // transparent.
    CheckBoxGradient_TransStart
        = CheckBox(Page, "CheckBoxGradient_TransStart", QStringLiteral("Anfang transparent"), Start.GradientTransStart);
    CheckBoxGradient_TransEnd
        = CheckBox(Page, "CheckBoxGradient_TransEnd", QStringLiteral("Ende transparent"), Start.GradientTransEnd);
    Layout->addWidget(CheckBoxGradient_TransStart);
    Layout->addWidget(CheckBoxGradient_TransEnd);
    Layout->addStretch(1);
    return Page;
}

// Reads the controls afresh at each call and keeps no copy. The line, circle and rectangle tools
// call it on every move, so a changed control counts from the next move on. Colours, alpha and the
// pattern are not read here; the drawing calls pass FPattern beside the result.
TLineStyleSettings TForm_LayerEditor32::LineStyleSettings() const
{
    TSettings Settings;
    Settings.PenSize = SpinEdit_PenSize->value();
    Settings.Arrow = CheckBox_LineArrow->isChecked();
    Settings.ArrowSize = SpinEdit_ArrowSize->value();
    // This is -1 while no style is checked, so a style has to be chosen before the result is used
    // for drawing.
    Settings.StyleIndex = FDrawStyles->checkedId();
    Settings.NormMiddleLine = CheckBox_DrawMiddleLineLine->isChecked();
    Settings.NormMidLinePerc = SpinEdit_NormMidLinePerc->value();
    Settings.StippleCnt = SpinEdit_StippleCnt->value();
    Settings.StippleMiddleLine = CheckBox_DrawMiddleLineStibble->isChecked();
    // Back from index to colour number: index 0 is colour 1, index 1 is colour 2.
    Settings.StippleMiddleLineColor = ComboBox_MiddleLineColorStibble->currentIndex() + 1;
    Settings.StippleOuterLine = CheckBox_DrawOutline->isChecked();
    Settings.StippleMidLinePerc = SpinEdit_StippleMidLinePerc->value();
    Settings.PatternOutline = CheckBox_PatternOutline->isChecked();
    Settings.GradientTransStart = CheckBoxGradient_TransStart->isChecked();
    Settings.GradientTransEnd = CheckBoxGradient_TransEnd->isChecked();
    return Settings;
}

// To be called once: a second call would connect everything again, and each click would run its
// command twice.
void TForm_LayerEditor32::ConnectSettings()
{
    ColorPickerHSV1->OnChange = [this] { ColorPickerHSV1Change(); };
    // One connection serves both slots. As the two buttons exclude each other, "Color 1" going off
    // means that "Color 2" is now checked.
    connect(RadioButton_Color1, &QRadioButton::toggled, this,
        [this](bool Checked) { FSession->Colors().SetCheckedSlot(Checked ? 1 : 2); });
    // Each button passes the colour slot operation it stands for, and ColorCommand is the common
    // way for all four.
    connect(SpeedButton_SetColTo1, &QToolButton::clicked, this, [this] { ColorCommand(&TColorSlots::SetColTo1); });
    connect(SpeedButton_SetColTo2, &QToolButton::clicked, this, [this] { ColorCommand(&TColorSlots::SetColTo2); });
    connect(SpeedButton_SwitchCol, &QToolButton::clicked, this, [this] { ColorCommand(&TColorSlots::SwitchCol); });
    connect(SpeedButton_ChangeColToDef, &QToolButton::clicked, this,
        [this] { ColorCommand(&TColorSlots::ChangeColToDef); });
    // valueChanged also fires when code moves the slider, so an alpha value loaded from a preset
    // takes the same way as one set by hand.
    connect(GaugeBar_Alpha, &QSlider::valueChanged, this, &TForm_LayerEditor32::GaugeBar_AlphaChange);
    connect(SpeedButton_DefSize1, &QToolButton::clicked, this, [this] { SpeedButton_DefSizeClick(0); });
    connect(SpeedButton_DefSize2, &QToolButton::clicked, this, [this] { SpeedButton_DefSizeClick(1); });
    connect(SpeedButton_DefSize3, &QToolButton::clicked, this, [this] { SpeedButton_DefSizeClick(2); });
    // A change of style signals twice, once for the button going off and once for the one coming
    // on. From style 1 to 2, the signal for 1 is ignored and the one for 2 shows page 2. It also
    // fires when a preset checks the button, which a click signal would not.
    connect(FDrawStyles, &QButtonGroup::idToggled, this, [this](int Style, bool Checked) {
        if (Checked)
            Notebook->setCurrentIndex(Style);
    });
    connect(
        ComboBox_DrawPattern, &QComboBox::currentIndexChanged, this, &TForm_LayerEditor32::ComboBox_DrawPatternChange);
}
