/*
 * Stands in for the user's dialogs: it records the texts of boxes and declines each question, file
 * choice and folder choice at once, so the caller goes on without waiting.
 */
#include "recordingdialogs.h"

TRecordingDialogs::TRecordingDialogs()
    : FPrevious(SetDialogs(this))
{ }

TRecordingDialogs::~TRecordingDialogs()
{
    // Puts back the seam that was in place before, so nested instances must end in reverse order
    // of their creation.
    SetDialogs(FPrevious);
}

void TRecordingDialogs::ShowMessage(const QString &Text)
{
    Messages.append(Text);
}

TMsgDlgBtn TRecordingDialogs::MessageDlg(const QString &Text, TMsgDlgType, TMsgDlgButtons Buttons)
{
    Messages.append(Text);
    // The first offered button in this order is the answer: OK with Cancel gives mbCancel, OK
    // alone gives mbOK.
    for (TMsgDlgBtn Btn : { TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbAbort, TMsgDlgBtn::mbOK })
        if (Buttons.testFlag(Btn))
            return Btn;
    return TMsgDlgBtn::mbNone;
}

void TRecordingDialogs::ShowError(const QString &Text)
{
    Messages.append(Text);
}

bool TRecordingDialogs::InputQuery(const QString &, const QString &, QString &)
{
    return false;
}

QString TRecordingDialogs::OpenFileName(const QString &, const QString &, const QString &)
{
    return {};
}

QString TRecordingDialogs::SaveFileName(const QString &, const QString &, const QString &, const QString &)
{
    return {};
}

bool TRecordingDialogs::PickFolder(const QString &, const QString &, QString &, bool, bool, bool)
{
    return false;
}

bool TRecordingDialogs::ShowTextList(const QString &, QStringList &, const QString &, bool, bool, int)
{
    return false;
}
