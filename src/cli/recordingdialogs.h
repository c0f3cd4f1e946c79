#pragma once

#include "model/dialogseam.h"

#include <QStringList>

// The dialog seam of the command-line tool while it loads and selects: no
// box is shown. The texts of message boxes and error boxes are kept, in
// order, in Messages; questions are answered like a user who cancels; the
// "ErrorLog" text list is not kept, because its lines stay in the
// management's error list. Installs itself for its lifetime.
class TRecordingDialogs final : public TDialogSeam
{
public:
    TRecordingDialogs();
    ~TRecordingDialogs() override;

    TRecordingDialogs(const TRecordingDialogs &) = delete;
    TRecordingDialogs &operator=(const TRecordingDialogs &) = delete;

    void ShowMessage(const QString &Text) override;
    bool HasUser() const override { return false; }
    TMsgDlgBtn MessageDlg(const QString &Text, TMsgDlgType Type, TMsgDlgButtons Buttons) override;
    void ShowError(const QString &Text) override;
    bool InputQuery(const QString &Caption, const QString &Prompt, QString &Value) override;
    QString OpenFileName(const QString &Caption, const QString &Folder, const QString &Filter) override;
    QString SaveFileName(
        const QString &Caption, const QString &Folder, const QString &ProposedName, const QString &Filter) override;
    bool PickFolder(const QString &Caption, const QString &Root, QString &Directory, bool EditBox, bool ShowFiles,
        bool NewFolderButton) override;
    bool ShowTextList(const QString &Caption, QStringList &List, const QString &FontName, bool Editable, bool WordWrap,
        int Width) override;

    QStringList Messages;

private:
    TDialogSeam *FPrevious;
};
