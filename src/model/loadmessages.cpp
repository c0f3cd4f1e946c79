/*
 * Decides for each message whether it gets a plain box, the box with the question or a place in
 * the collected list. One process-wide state carries that decision from call to call. The
 * outermost scope resets it at both ends, so messages outside a load get plain boxes.
 */
#include "loadmessages.h"

#include "dialogseam.h"

#include <utility>

namespace {

struct TLoadState
{
    bool Running = false;
    int BoxesShown = 0;
    bool Asked = false;
    bool Collecting = false;
    QStringList Collected;
};

TLoadState State;

const QString CollectQuestion
    = QStringLiteral("\n\nMore problems like this may follow. Show the rest together in one list "
                     "when loading has finished, instead of one box each?");

// The box that offers to collect; true when the user chose to.
bool AskToCollect(const QString &Text)
{
    // Set before the dialog opens, so a message arriving meanwhile cannot ask again.
    State.Asked = true;
    return Dialogs().MessageDlg(
               Text + CollectQuestion, TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo)
        == TMsgDlgBtn::mbYes;
}

} // namespace

TLoadMessageScope::TLoadMessageScope()
    : FOuter(!State.Running)
{
    if (FOuter)
        State = TLoadState { true };
}

TLoadMessageScope::~TLoadMessageScope()
{
    if (FOuter)
        State = TLoadState {};
}

QStringList TLoadMessageScope::TakeCollected()
{
    return FOuter ? std::exchange(State.Collected, {}) : QStringList();
}

void TLoadMessageScope::ShowCollected()
{
    QStringList Collected = TakeCollected();
    if (!Collected.isEmpty())
        Dialogs().ShowTextList(QStringLiteral("ErrorLog"), Collected, QStringLiteral("Arial"), false, true, 400);
}

void ShowLoadMessage(const QString &Text)
{
    if (State.Collecting) {
        State.Collected.append(Text);
        return;
    }
    // With the limit of 3, three plain boxes raise BoxesShown to 3 and the fourth message carries
    // the question.
    if (State.Running && !State.Asked && State.BoxesShown >= LoadMessageBoxesBeforeQuestion && Dialogs().HasUser()) {
        State.Collecting = AskToCollect(Text);
        return;
    }
    if (State.Running)
        ++State.BoxesShown;
    Dialogs().ShowMessage(Text);
}
