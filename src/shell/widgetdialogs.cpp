/*
 * Answers the program's questions with modal Qt windows placed over the active window. Plain
 * messages and errors share one helper, while questions translate the program's button flags into
 * Qt buttons and the pressed button back again. Text input and file choices go to Qt's dialogs,
 * and folder choice and text lists to the program's own. Calls block until the window is closed.
 */
#include "widgetdialogs.h"

#include "form_textlist.h"
#include "pickfolder.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace {

// Title points at a string literal, so the struct can be copied and returned freely.
struct TDlgLook
{
    QMessageBox::Icon Icon;
    const char *Title;
};

// Information is the fallback as well: a value without a case of its own ends at the last return.
TDlgLook LookOf(TMsgDlgType Type)
{
    switch (Type) {
    case TMsgDlgType::mtWarning:
        return { QMessageBox::Warning, "Warning" };
    case TMsgDlgType::mtConfirmation:
        return { QMessageBox::Question, "Confirm" };
    case TMsgDlgType::mtError:
        return { QMessageBox::Critical, "Error" };
    case TMsgDlgType::mtInformation:
        break;
    }
    return { QMessageBox::Information, "Information" };
}

// Read in both directions by MessageDlgWithDefault: from flag to Qt button when the box is built,
// and from the pressed button back to the flag. A flag without a row here shows no button. The
// order on screen comes from the platform's button layout, not from these rows.
const std::pair<TMsgDlgBtn, QMessageBox::StandardButton> ButtonMap[] = {
    { TMsgDlgBtn::mbYes, QMessageBox::Yes },
    { TMsgDlgBtn::mbNo, QMessageBox::No },
    { TMsgDlgBtn::mbOK, QMessageBox::Ok },
    { TMsgDlgBtn::mbCancel, QMessageBox::Cancel },
    { TMsgDlgBtn::mbAbort, QMessageBox::Abort },
};

// A box looks the same whichever window opened it: the program's palette,
// and its texts in the palette's colours even where the opening window
// styles its own labels otherwise.
void UseProgramLook(QMessageBox &Box)
{
    Box.setPalette(QApplication::palette());
    Box.setStyleSheet(QStringLiteral("QMessageBox { background: palette(window); }"
                                     "QMessageBox QLabel { color: palette(window-text); background: transparent; }"));
}

void ShowBox(QMessageBox::Icon Icon, const QString &Title, const QString &Text)
{
    QMessageBox Box(Icon, Title, Text, QMessageBox::Ok, QApplication::activeWindow());
    UseProgramLook(Box);
    Box.exec();
}

} // namespace

void TWidgetDialogs::ShowMessage(const QString &Text)
{
    ShowBox(QMessageBox::NoIcon, QApplication::applicationName(), Text);
}

TMsgDlgBtn TWidgetDialogs::MessageDlg(const QString &Text, TMsgDlgType Type, TMsgDlgButtons Buttons)
{
    // mbNone matches no row of ButtonMap, so no default or escape button is set and Qt applies its
    // own rules.
    return MessageDlgWithDefault(Text, Type, Buttons, TMsgDlgBtn::mbNone);
}

TMsgDlgBtn TWidgetDialogs::MessageDlgWithDefault(
    const QString &Text, TMsgDlgType Type, TMsgDlgButtons Buttons, TMsgDlgBtn Default)
{
    const TDlgLook Look = LookOf(Type);
    // Starts without buttons; the loop below adds those asked for.
    QMessageBox Box(
        Look.Icon, QString::fromLatin1(Look.Title), Text, QMessageBox::NoButton, QApplication::activeWindow());
    UseProgramLook(Box);
    for (const auto &[Btn, Standard] : ButtonMap)
        if (Buttons.testFlag(Btn)) {
            QPushButton *Button = Box.addButton(Standard);
            // The default button also answers Escape and the close box: with Yes and No and
            // Default mbNo, Enter, Escape and closing all return mbNo. A Default that is not among
            // Buttons has no effect.
            if (Btn == Default) {
                Box.setDefaultButton(Button);
                Box.setEscapeButton(Button);
            }
        }
    Box.exec();
    const QMessageBox::StandardButton Pressed = Box.standardButton(Box.clickedButton());
    for (const auto &[Btn, Standard] : ButtonMap)
        if (Standard == Pressed)
            return Btn;
    return TMsgDlgBtn::mbNone;
}

void TWidgetDialogs::ShowError(const QString &Text)
{
    ShowBox(QMessageBox::Critical, QApplication::applicationName(), Text);
}

// Wide enough for its title and for a name of some length: the window
// manager cuts a title that does not fit.
bool TWidgetDialogs::InputQuery(const QString &Caption, const QString &Prompt, QString &Value)
{
    QInputDialog Dialog(QApplication::activeWindow());
    Dialog.setWindowTitle(Caption);
    Dialog.setLabelText(Prompt);
    Dialog.setTextValue(Value);
    // The dialog's layout decides its width; the line sets it.
    const int TitleWidth = Dialog.fontMetrics().horizontalAdvance(Caption) + 120;
    // A caption 250 pixels wide asks for 370; one of 100 pixels would give 220 and gets the floor
    // of 300.
    if (auto *Line = Dialog.findChild<QLineEdit *>())
        Line->setMinimumWidth(std::max(300, TitleWidth));
    // Value is left as it was on cancel. After OK it may be empty, since the text is not checked
    // here.
    if (Dialog.exec() != QDialog::Accepted)
        return false;
    Value = Dialog.textValue();
    return true;
}

// A cancelled dialog gives an empty string, as does SaveFileName.
QString TWidgetDialogs::OpenFileName(const QString &Caption, const QString &Folder, const QString &Filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), Caption, Folder, Filter);
}

QString TWidgetDialogs::SaveFileName(
    const QString &Caption, const QString &Folder, const QString &ProposedName, const QString &Filter)
{
    // Folder "/maps" and name "a.png" start the dialog at "/maps/a.png"; without a name it opens
    // on the folder alone.
    const QString Start = ProposedName.isEmpty() ? Folder : Folder + QLatin1Char('/') + ProposedName;
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), Caption, Start, Filter);
}

bool TWidgetDialogs::PickFolder(
    const QString &Caption, const QString &Root, QString &Directory, bool EditBox, bool ShowFiles, bool NewFolderButton)
{
    // The leading :: reaches the free function; without it the member would call itself endlessly.
    return ::PickFolder(Caption, Root, Directory, EditBox, ShowFiles, NewFolderButton);
}

bool TWidgetDialogs::ShowTextList(
    const QString &Caption, QStringList &List, const QString &FontName, bool Editable, bool WordWrap, int Width)
{
    return ShowTextListDialog(Caption, List, FontName, Editable, WordWrap, Width);
}
