/*
 * Builds the window of the note editor and connects its controls to the handlers. The constructor
 * stacks three parts: the tool bar, the text field, which takes the spare height, and the panel
 * with the two buttons. The tool bar is made before the text field, so nothing may touch
 * RichEdit_Main while the bar is being filled. From then on the document itself reports changes,
 * which raise FChangeFlag.
 */
#include "form_noticeeditor.h"

#include "combochoice.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr QSize ClientSize(686, 530);
constexpr int EditMargin = 10;
constexpr int DefaultFontPixels = 16;

// Only suggestions: the size box is editable, and ComboBox_FontSizeChange turns whatever text it
// holds into a number.
const QStringList FontSizes { QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"),
    QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20"),
    QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("28"), QStringLiteral("32"), QStringLiteral("48"),
    QStringLiteral("72") };

// A plain char pointer rather than a QString lets the table below be constexpr. Rgb is written as
// 0xRRGGBB without alpha.
struct TNamedColor
{
    const char *Name;
    QRgb Rgb;
};

// The sixteen standard colours a colour box offers.
constexpr TNamedColor StandardColors[] = { { "Black", 0x000000 }, { "Maroon", 0x800000 }, { "Green", 0x008000 },
    { "Olive", 0x808000 }, { "Navy", 0x000080 }, { "Purple", 0x800080 }, { "Teal", 0x008080 }, { "Gray", 0x808080 },
    { "Silver", 0xc0c0c0 }, { "Red", 0xff0000 }, { "Lime", 0x00ff00 }, { "Yellow", 0xffff00 }, { "Blue", 0x0000ff },
    { "Fuchsia", 0xff00ff }, { "Aqua", 0x00ffff }, { "White", 0xffffff } };

// A one-pixel pen draws the right and lower edge at 0 + 15, the last pixel of the 16 by 16
// picture. The frame keeps light colours such as White visible on a light list.
QIcon ColorSwatch(const QColor &Color)
{
    QPixmap Swatch(16, 16);
    Swatch.fill(Color);
    QPainter Painter(&Swatch);
    Painter.setPen(Qt::black);
    Painter.drawRect(0, 0, 15, 15);
    return QIcon(Swatch);
}

// Without NoFocus a click would take the keyboard focus from the text, and the user would have to
// click back into it before typing on.
QToolButton *ToggleButton(const QString &Name, const QString &Text, QWidget *Parent)
{
    QToolButton *Button = new QToolButton(Parent);
    Button->setObjectName(Name);
    Button->setText(Text);
    Button->setCheckable(true);
    Button->setFocusPolicy(Qt::NoFocus);
    return Button;
}

} // namespace

TForm_NoticeEditor::TForm_NoticeEditor(QWidget *Parent)
    : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("Note-Editor"));
    // Removes the "?" button that some platforms put into the title bar of a dialog.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(ClientSize);
    QVBoxLayout *Layout = new QVBoxLayout(this);
    // The outer layout has no margins; each of the three parts brings its own EditMargin at the
    // sides.
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(CreateToolBar());
    CreateRichEdit();
    QHBoxLayout *EditRow = new QHBoxLayout;
    EditRow->setContentsMargins(EditMargin, 0, EditMargin, 0);
    EditRow->addWidget(RichEdit_Main);
    Layout->addLayout(EditRow, 1);
    Layout->addWidget(CreateBottomPanel());
}

void TForm_NoticeEditor::CreateRichEdit()
{
    RichEdit_Main = new QTextEdit(this);
    RichEdit_Main->setObjectName(QStringLiteral("RichEdit_Main"));
    RichEdit_Main->setAcceptRichText(true);
    // The default font shows only where the text carries no font of its own; it does not count as
    // formatting of the note.
    QFont Default(QStringLiteral("Arial"));
    Default.setPixelSize(DefaultFontPixels);
    RichEdit_Main->document()->setDefaultFont(Default);
    QPalette Colours = RichEdit_Main->palette();
    // A selection is drawn in the inactive colours while the text field is without the focus, for
    // instance when a size is being typed. Copying the active colours keeps the selection just as
    // visible then.
    for (QPalette::ColorRole Role : { QPalette::Highlight, QPalette::HighlightedText })
        Colours.setColor(QPalette::Inactive, Role, Colours.color(QPalette::Active, Role));
    RichEdit_Main->setPalette(Colours);
    // contentsChanged also fires for pure formatting and while a note is being loaded, which is
    // why LoadNote resets the flag after reading.
    connect(RichEdit_Main->document(), &QTextDocument::contentsChanged, this, [this] { FChangeFlag = true; });
}

QWidget *TForm_NoticeEditor::CreateToolBar()
{
    QWidget *ToolBar = new QWidget(this);
    QHBoxLayout *Layout = new QHBoxLayout(ToolBar);
    Layout->setContentsMargins(EditMargin, 4, EditMargin, 4);

    ComboBox_FontStyle = new QComboBox(ToolBar);
    ComboBox_FontStyle->setObjectName(QStringLiteral("ComboBox_FontStyle"));
    ComboBox_FontStyle->setEditable(true);
    // Typed text is used as the current choice but not added to the list.
    ComboBox_FontStyle->setInsertPolicy(QComboBox::NoInsert);
    ComboBox_FontStyle->setMinimumWidth(180);
    FillFontFamilies();
    Layout->addWidget(ComboBox_FontStyle);

    ComboBox_FontSize = new QComboBox(ToolBar);
    ComboBox_FontSize->setObjectName(QStringLiteral("ComboBox_FontSize"));
    ComboBox_FontSize->setEditable(true);
    ComboBox_FontSize->setInsertPolicy(QComboBox::NoInsert);
    ComboBox_FontSize->addItems(FontSizes);
    ComboBox_FontSize->setCurrentText(QStringLiteral("12"));
    Layout->addWidget(ComboBox_FontSize);

    Layout->addWidget(CreateFormatButtons(ToolBar));

    ColorBox_Color = new QComboBox(ToolBar);
    ColorBox_Color->setObjectName(QStringLiteral("ColorBox_Color"));
    FillColors();
    Layout->addWidget(ColorBox_Color);
    Layout->addStretch(1);

    // Connected after the boxes have been filled and preset, because the handlers use
    // RichEdit_Main, which is still null at this point.
    OnComboChoice(ComboBox_FontStyle, [this] { ComboBox_FontStyleChange(); });
    OnComboChoice(ComboBox_FontSize, [this] { ComboBox_FontSizeChange(); });
    // activated is sent for a choice by the user, not when code sets the index.
    connect(ColorBox_Color, &QComboBox::activated, this, &TForm_NoticeEditor::ColorBox_ColorChange);
    return ToolBar;
}

QWidget *TForm_NoticeEditor::CreateFormatButtons(QWidget *Parent)
{
    QWidget *Buttons = new QWidget(Parent);
    QHBoxLayout *Layout = new QHBoxLayout(Buttons);
    Layout->setContentsMargins(0, 0, 0, 0);
    ToolButton_Bold = ToggleButton(QStringLiteral("ToolButton_Bold"), QStringLiteral("B"), Buttons);
    ToolButton_Italic = ToggleButton(QStringLiteral("ToolButton_Italic"), QStringLiteral("I"), Buttons);
    ToolButton_Underline = ToggleButton(QStringLiteral("ToolButton_Underline"), QStringLiteral("U"), Buttons);
    // Each button wears the style it switches. font() gives no changeable reference, so a copy is
    // altered and set back.
    QFont Bold = ToolButton_Bold->font();
    Bold.setBold(true);
    ToolButton_Bold->setFont(Bold);
    QFont Italic = ToolButton_Italic->font();
    Italic.setItalic(true);
    ToolButton_Italic->setFont(Italic);
    QFont Underline = ToolButton_Underline->font();
    Underline.setUnderline(true);
    ToolButton_Underline->setFont(Underline);
    for (QToolButton *Button : { ToolButton_Bold, ToolButton_Italic, ToolButton_Underline }) {
        Layout->addWidget(Button);
        // The three buttons share one slot, which tells them apart by sender(); it therefore has
        // to be reached through their signals.
        connect(Button, &QToolButton::clicked, this, &TForm_NoticeEditor::ToolButton_StyleClick);
    }
    Layout->addSpacing(8);

    ToolButton_LeftJustify = ToggleButton(QStringLiteral("ToolButton_LeftJustify"), QStringLiteral("Left"), Buttons);
    ToolButton_Center = ToggleButton(QStringLiteral("ToolButton_Center"), QStringLiteral("Center"), Buttons);
    ToolButton_RightJustify = ToggleButton(QStringLiteral("ToolButton_RightJustify"), QStringLiteral("Right"), Buttons);
    // The group is exclusive, so one alignment is checked at a time. The ids are the Qt alignment
    // values themselves: a click on "Center" passes Qt::AlignHCenter to AlignmentClick without a
    // lookup. A new button needs such an id too, as Qt would otherwise give it a negative one.
    FAlignments = new QButtonGroup(this);
    FAlignments->addButton(ToolButton_LeftJustify, Qt::AlignLeft);
    FAlignments->addButton(ToolButton_Center, Qt::AlignHCenter);
    FAlignments->addButton(ToolButton_RightJustify, Qt::AlignRight);
    // Checking by code sends no idClicked, so AlignmentClick is not run before the text field
    // exists.
    ToolButton_LeftJustify->setChecked(true);
    for (QToolButton *Button : { ToolButton_LeftJustify, ToolButton_Center, ToolButton_RightJustify })
        Layout->addWidget(Button);
    connect(FAlignments, &QButtonGroup::idClicked, this, &TForm_NoticeEditor::AlignmentClick);
    return Buttons;
}

QWidget *TForm_NoticeEditor::CreateBottomPanel()
{
    QWidget *Panel = new QWidget(this);
    QHBoxLayout *Layout = new QHBoxLayout(Panel);
    Layout->setContentsMargins(EditMargin, 8, EditMargin, 8);
    Button_Close = new QPushButton(QStringLiteral("Close"), Panel);
    Button_Close->setObjectName(QStringLiteral("Button_Close"));
    Button_Save = new QPushButton(QStringLiteral("Save"), Panel);
    Button_Save->setObjectName(QStringLiteral("Button_Save"));
    for (QPushButton *Button : { Button_Close, Button_Save }) {
        Button->setMinimumSize(120, 36);
        // Push buttons in a dialog are auto-default, so Enter in one of the editable boxes could
        // otherwise trigger "Close" or "Save".
        Button->setAutoDefault(false);
        Layout->addWidget(Button);
    }
    Layout->addStretch(1);
    // Goes through the overridden reject(), which asks about unsaved changes.
    connect(Button_Close, &QPushButton::clicked, this, &TForm_NoticeEditor::reject);
    connect(Button_Save, &QPushButton::clicked, this, &TForm_NoticeEditor::Button_SaveClick);
    return Panel;
}

// The families in the order the font database lists them.
void TForm_NoticeEditor::FillFontFamilies()
{
    ComboBox_FontStyle->addItems(QFontDatabase::families());
    // In an editable box this sets the text even if the list has no such family.
    ComboBox_FontStyle->setCurrentText(QStringLiteral("Arial"));
}

void TForm_NoticeEditor::FillColors()
{
    for (const TNamedColor &Named : StandardColors) {
        // fromRgb ignores the missing alpha and gives an opaque colour. It is stored as the item's
        // data, where ColorBox_ColorChange reads it back, so the names serve display only.
        const QColor Color = QColor::fromRgb(Named.Rgb);
        ColorBox_Color->addItem(ColorSwatch(Color), QString::fromLatin1(Named.Name), Color);
    }
}

void TForm_NoticeEditor::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored; the focus then stays where the user left it.
    if (!Event->spontaneous())
        RichEdit_Main->setFocus();
}
