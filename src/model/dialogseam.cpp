/*
 * Keeps the pointer to the dialog seam in use, which starts at a console fallback and returns to
 * it when null is installed. The fallback prints texts and gives cancelling answers without
 * waiting for input.
 */
#include "dialogseam.h"

#include <cstdio>

// Returns Default itself on cancel, so whatever an implementation left in Value is ignored.
QString TDialogSeam::InputBox(const QString &Caption, const QString &Prompt, const QString &Default)
{
    QString Value = Default;
    return InputQuery(Caption, Prompt, Value) ? Value : Default;
}

// The base version drops the default button; a seam that supports one overrides this.
TMsgDlgBtn TDialogSeam::MessageDlgWithDefault(const QString &Text, TMsgDlgType Type, TMsgDlgButtons Buttons, TMsgDlgBtn)
{
    return MessageDlg(Text, Type, Buttons);
}

namespace {

// Writes every text to standard error and cancels every question.
class TConsoleDialogs final : public TDialogSeam
{
public:
    void ShowMessage(const QString &Text) override { Print(Text); }
    bool HasUser() const override { return false; }

    TMsgDlgBtn MessageDlg(const QString &Text, TMsgDlgType, TMsgDlgButtons Buttons) override
    {
        Print(Text);
        // The first offered button in this order wins: Yes with No answers mbNo, OK alone answers
        // mbOK, and Yes alone falls through to mbNone.
        for (TMsgDlgBtn Btn : { TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbAbort, TMsgDlgBtn::mbOK })
            if (Buttons.testFlag(Btn))
                return Btn;
        return TMsgDlgBtn::mbNone;
    }

    void ShowError(const QString &Text) override { Print(Text); }

    bool InputQuery(const QString &, const QString &Prompt, QString &) override
    {
        Print(Prompt);
        return false;
    }

    QString OpenFileName(const QString &, const QString &, const QString &) override { return {}; }

    QString SaveFileName(const QString &, const QString &, const QString &, const QString &) override { return {}; }

    bool PickFolder(const QString &, const QString &, QString &, bool, bool, bool) override { return false; }

    bool ShowTextList(const QString &Caption, QStringList &List, const QString &, bool, bool, int) override
    {
        Print(Caption + QLatin1Char(':'));
        for (const QString &Line : List)
            Print(Line);
        return false;
    }

private:
    // Text is passed as an argument, not as the format, so a percent sign in it prints unchanged.
    static void Print(const QString &Text) { std::fprintf(stderr, "%s\n", qUtf8Printable(Text)); }
};

TConsoleDialogs ConsoleDialogs;
TDialogSeam *CurrentDialogs = &ConsoleDialogs;

} // namespace

TDialogSeam &Dialogs()
{
    return *CurrentDialogs;
}

// The result is never null, so a caller can pass it back later to restore the earlier seam.
TDialogSeam *SetDialogs(TDialogSeam *Seam)
{
    TDialogSeam *Previous = CurrentDialogs;
    CurrentDialogs = Seam ? Seam : &ConsoleDialogs;
    return Previous;
}
