/*
 * Builds the number dialog and keeps its controls in step with FStamp, which holds the number and
 * the prefix. Edits travel from a control through its handler into FStamp at once, while
 * ShowNumber carries the number the other way after FStamp itself has changed it. Construction
 * needs its order: size, controls, then connections.
 */
#include "form_drawnr.h"

#include "int64spinbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int ClientWidth = 135;
constexpr int ClientHeight = 119;
constexpr int LargeFontPixels = 27;

// Room the window manager takes beside a title for its buttons and margins.
constexpr int TitleBarExtra = 120;

template <typename TControl> TControl *Place(TControl *Control, const QString &Name, const QRect &Area)
{
    Control->setObjectName(Name);
    Control->setGeometry(Area);
    return Control;
}

// The controls' column is ClientWidth wide; a dialog widened for its title
// centres it.
int ColumnLeft(const QWidget &Dialog)
{
    // A dialog 215 wide puts the column at 40, leaving 40 on either side.
    return (Dialog.width() - ClientWidth) / 2;
}

void SetLargeFont(QWidget *Control)
{
    // The change is made on a copy of the font, which takes effect only when it is set again.
    QFont Large = Control->font();
    Large.setPixelSize(LargeFontPixels);
    Control->setFont(Large);
}

} // namespace

TForm_DrawNr::TForm_DrawNr(QWidget *AOwner)
    : QDialog(AOwner)
{
    setWindowTitle(QStringLiteral("Draw Number"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The window manager cuts a title that does not fit.
    const int TitleWidth = fontMetrics().horizontalAdvance(windowTitle()) + TitleBarExtra;
    // The width must be final before CreateControls, because ColumnLeft centres the column by it.
    setFixedSize(std::max(ClientWidth, TitleWidth), ClientHeight);
    CreateControls();
    // Connected last, so that filling the controls with their first values calls no handler.
    ConnectControls();
}

void TForm_DrawNr::CreateControls()
{
    const QPoint Column(ColumnLeft(*this), 0);
    CheckBox_Pref = Place(new QCheckBox(QStringLiteral("Prefix"), this), QStringLiteral("CheckBox_Pref"),
        QRect(8, 13, 62, 20).translated(Column));
    ComboBox_Prefix
        = Place(new QComboBox(this), QStringLiteral("ComboBox_Prefix"), QRect(72, 4, 55, 38).translated(Column));
    SetLargeFont(ComboBox_Prefix);
    for (char Letter = 'A'; Letter <= 'Z'; ++Letter)
        ComboBox_Prefix->addItem(QString(QLatin1Char(Letter)));
    ComboBox_Prefix->setCurrentIndex(0);
    // Matches the prefix box, which starts unchecked; CheckBox_PrefClick changes both together
    // from then on.
    ComboBox_Prefix->setEnabled(false);
    SpinEdit_Nr
        = Place(new TInt64SpinBox(this), QStringLiteral("SpinEdit_Nr"), QRect(8, 46, 119, 38).translated(Column));
    SetLargeFont(SpinEdit_Nr);
    ShowNumber();
    Button_OK = Place(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("Button_OK"),
        QRect(30, 88, 75, 26).translated(Column));
    Button_OK->setDefault(true);
}

void TForm_DrawNr::ConnectControls()
{
    connect(CheckBox_Pref, &QCheckBox::toggled, this, &TForm_DrawNr::CheckBox_PrefClick);
    connect(ComboBox_Prefix, &QComboBox::currentIndexChanged, this, &TForm_DrawNr::ComboBox_PrefixChange);
    connect(SpinEdit_Nr, &TInt64SpinBox::valueChanged, this, &TForm_DrawNr::SpinEdit_NrChange);
    connect(Button_OK, &QPushButton::clicked, this, &TForm_DrawNr::Button_OKClick);
}

void TForm_DrawNr::ShowModal()
{
    // StartEntry resets the number first, so that ShowNumber puts the new one into the box before
    // the dialog opens.
    FStamp.StartEntry();
    ShowNumber();
    // The result of exec is not needed, as the handlers have already stored each edit in FStamp.
    exec();
}

void TForm_DrawNr::IncNr()
{
    FStamp.IncNr();
    ShowNumber();
}

void TForm_DrawNr::ShowNumber()
{
    // Once connected, a change of the value here also runs SpinEdit_NrChange, which hands the
    // box's number back to FStamp.
    SpinEdit_Nr->setValue(FStamp.Number());
}

void TForm_DrawNr::CheckBox_PrefClick()
{
    ComboBox_Prefix->setEnabled(CheckBox_Pref->isChecked());
    // Only the flag is passed on; the letter chosen in the box is left as it is.
    FStamp.SetPrefixChecked(CheckBox_Pref->isChecked());
}

void TForm_DrawNr::ComboBox_PrefixChange()
{
    // front() needs a text that is not empty; the items A to Z provide one.
    FStamp.SetPrefixLetter(ComboBox_Prefix->currentText().front());
}

void TForm_DrawNr::SpinEdit_NrChange()
{
    FStamp.SetNumber(SpinEdit_Nr->value());
}

void TForm_DrawNr::Button_OKClick()
{
    // Confirm comes before accept, so FStamp is up to date when the dialog closes and ShowModal
    // returns.
    FStamp.Confirm();
    accept();
}
