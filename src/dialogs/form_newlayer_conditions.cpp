// Editing the condition list of the main-layer dialog.
#include "form_newlayer.h"

#include "model/dialogseam.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

// The width handed to ShowTextList by both list dialogs opened here.
constexpr int TextListWidth = 300;

} // namespace

// Only the double-click is reported as handled. The focus and enter cases act too, yet return
// false so that the field still gets the event.
bool TForm_NewLayer::Edit_EntryCondEvent(QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::MouseButtonDblClick:
        Edit_EntryCond->clear();
        return true;
    case QEvent::FocusIn:
    case QEvent::Enter:
        // After the click that gave the focus, which would place the cursor.
        QTimer::singleShot(0, Edit_EntryCond, &QLineEdit::selectAll);
        return false;
    case QEvent::FocusOut: {
        const Qt::FocusReason Reason = static_cast<QFocusEvent *>(Event)->reason();
        // Moving the focus while a focus change is still running would be undone by that change,
        // so the call waits for the next turn of the event loop. Button_OK is also the timer's
        // context object: if it is destroyed first, the call is dropped.
        if (Reason == Qt::TabFocusReason || Reason == Qt::BacktabFocusReason)
            QTimer::singleShot(0, Button_OK, [this] { Button_OK->setFocus(); });
        return false;
    }
    default:
        return false;
    }
}

bool TForm_NewLayer::ListBox_ConditionsKeyDown(QEvent *Event)
{
    if (Event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(Event)->key() != Qt::Key_Delete)
        return false;
    // A list widget can keep a current item that is no longer selected, so both are asked for
    // before something is removed.
    if (QListWidgetItem *Item = ListBox_Conditions->currentItem(); Item && Item->isSelected()) {
        // Deleting a QListWidgetItem also takes it out of its list; no takeItem is needed.
        delete Item;
        FLightChange = false;
    }
    return true;
}

bool TForm_NewLayer::ListBox_ConditionsMouseDown(QEvent *Event)
{
    if (Event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent *>(Event)->button() != Qt::RightButton)
        return false;
    // The right button works on the line selected before; it selects none.
    SplitSelectedCondition();
    return true;
}

void TForm_NewLayer::Edit_EntryCondReturn()
{
    const QString Text = Edit_EntryCond->text();
    // Trimming serves the blank test alone. The duplicate test compares the text as typed, so case
    // and outer blanks count. A refused text stays in the field.
    if (Text.trimmed().isEmpty() || ConditionLines().contains(Text))
        return;
    ListBox_Conditions->addItem(Text);
    Edit_EntryCond->clear();
    FLightChange = false;
}

void TForm_NewLayer::ListBox_ConditionsDblClick()
{
    // The line stays in the list. Pressing Return on the unchanged text is therefore refused as a
    // duplicate, while an altered text is added as a further line.
    if (QListWidgetItem *Item = ListBox_Conditions->currentItem())
        Edit_EntryCond->setText(Item->text());
}

void TForm_NewLayer::SplitSelectedCondition()
{
    QListWidgetItem *Item = ListBox_Conditions->currentItem();
    if (!Item || !Item->isSelected())
        return;
    // "A+B+C" is offered as three lines; Terms is then read back, so with B removed the item
    // becomes "A+C". When ShowTextList returns false, the item keeps its text.
    QStringList Terms = Item->text().split(QLatin1Char('+'));
    if (!Dialogs().ShowTextList(
            QStringLiteral("Condition-String"), Terms, QStringLiteral("Tahoma"), true, false, TextListWidth))
        return;
    QStringList Kept;
    for (const QString &Term : Terms)
        if (!Term.trimmed().isEmpty())
            Kept.append(Term);
    Item->setText(Kept.join(QLatin1Char('+')));
    FLightChange = false;
}

void TForm_NewLayer::Button_EditViewClick()
{
    // The dialog works on a copy, so a cancelled edit leaves the list as it was.
    QStringList Lines = ConditionLines();
    if (!Dialogs().ShowTextList(
            QStringLiteral("All Conditions"), Lines, QStringLiteral("Tahoma"), true, false, TextListWidth))
        return;
    SetConditionLines(Lines);
    FLightChange = false;
}

void TForm_NewLayer::Button_ClearConditionClick()
{
    ListBox_Conditions->clear();
    FLightChange = false;
}

// The texts come in row order. The duplicate test, the checks behind "OK" and the writing all read
// the conditions through here.
QStringList TForm_NewLayer::ConditionLines() const
{
    QStringList Lines;
    for (int Row = 0; Row < ListBox_Conditions->count(); ++Row)
        Lines.append(ListBox_Conditions->item(Row)->text());
    return Lines;
}

void TForm_NewLayer::SetConditionLines(const QStringList &Lines)
{
    // addItems appends, so the old lines have to go first. FLightChange is left to the caller.
    ListBox_Conditions->clear();
    ListBox_Conditions->addItems(Lines);
}
