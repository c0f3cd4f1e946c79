#include "scripteddialogs.h"

TScriptedDialogs::TScriptedDialogs()
    : FPrevious(SetDialogs(this))
{ }

TScriptedDialogs::~TScriptedDialogs()
{
    SetDialogs(FPrevious);
}

void TScriptedDialogs::ShowMessage(const QString &Text)
{
    Shown.append({ QStringLiteral("message"), {}, Text });
}

TMsgDlgBtn TScriptedDialogs::MessageDlg(const QString &Text, TMsgDlgType, TMsgDlgButtons Buttons)
{
    Shown.append({ QStringLiteral("dialog"), {}, Text });
    if (!ButtonAnswers.isEmpty())
        return ButtonAnswers.dequeue();
    for (TMsgDlgBtn Btn : { TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbAbort, TMsgDlgBtn::mbOK })
        if (Buttons.testFlag(Btn))
            return Btn;
    return TMsgDlgBtn::mbNone;
}

TMsgDlgBtn TScriptedDialogs::MessageDlgWithDefault(
    const QString &Text, TMsgDlgType Type, TMsgDlgButtons Buttons, TMsgDlgBtn Default)
{
    DefaultButtons.append(Default);
    return MessageDlg(Text, Type, Buttons);
}

void TScriptedDialogs::ShowError(const QString &Text)
{
    Shown.append({ QStringLiteral("error"), {}, Text });
}

bool TScriptedDialogs::InputQuery(const QString &Caption, const QString &Prompt, QString &Value)
{
    Shown.append({ QStringLiteral("input"), Caption, Prompt });
    InputPresets.append(Value);
    if (TextAnswers.isEmpty())
        return false;
    Value = TextAnswers.dequeue();
    return true;
}

QString TScriptedDialogs::OpenFileName(const QString &Caption, const QString &Folder, const QString &Filter)
{
    Shown.append({ QStringLiteral("open"), Caption, {} });
    FileDialogFolders.append(Folder);
    FileDialogFilters.append(Filter);
    return TextAnswers.isEmpty() ? QString() : TextAnswers.dequeue();
}

QString TScriptedDialogs::SaveFileName(
    const QString &Caption, const QString &Folder, const QString &ProposedName, const QString &Filter)
{
    Shown.append({ QStringLiteral("save"), Caption, ProposedName });
    FileDialogFolders.append(Folder);
    FileDialogFilters.append(Filter);
    return TextAnswers.isEmpty() ? QString() : TextAnswers.dequeue();
}

bool TScriptedDialogs::PickFolder(const QString &Caption, const QString &, QString &Directory, bool, bool, bool)
{
    Shown.append({ QStringLiteral("folder"), Caption, Directory });
    if (TextAnswers.isEmpty())
        return false;
    Directory = TextAnswers.dequeue();
    return true;
}

bool TScriptedDialogs::ShowTextList(
    const QString &Caption, QStringList &List, const QString &, bool Editable, bool, int)
{
    Shown.append({ QStringLiteral("textlist"), Caption, List.join(QLatin1Char('\n')) });
    if (TextListAnswers.isEmpty() || !TextListAnswers.dequeue())
        return false;
    if (Editable && !TextListEdits.isEmpty())
        List = TextListEdits.dequeue();
    return true;
}

QStringList TScriptedDialogs::Texts(const QString &Kind) const
{
    QStringList Result;
    for (const TShown &Item : Shown)
        if (Item.Kind == Kind)
            Result.append(Item.Text);
    return Result;
}
