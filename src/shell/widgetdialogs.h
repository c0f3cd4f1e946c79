#pragma once

#include "model/dialogseam.h"

// The dialog seam answered by real windows: Qt message boxes, input dialog,
// file dialogs, the folder picker and the text-list dialog, each modal and
// centred on the active window.
class TWidgetDialogs final : public TDialogSeam
{
public:
    void ShowMessage(const QString &Text) override;
    TMsgDlgBtn MessageDlg(const QString &Text, TMsgDlgType Type, TMsgDlgButtons Buttons) override;
    TMsgDlgBtn MessageDlgWithDefault(
        const QString &Text, TMsgDlgType Type, TMsgDlgButtons Buttons, TMsgDlgBtn Default) override;
    void ShowError(const QString &Text) override;
    bool InputQuery(const QString &Caption, const QString &Prompt, QString &Value) override;
    QString OpenFileName(const QString &Caption, const QString &Folder, const QString &Filter) override;
    QString SaveFileName(
        const QString &Caption, const QString &Folder, const QString &ProposedName, const QString &Filter) override;
    bool PickFolder(const QString &Caption, const QString &Root, QString &Directory, bool EditBox, bool ShowFiles,
        bool NewFolderButton) override;
    bool ShowTextList(const QString &Caption, QStringList &List, const QString &FontName, bool Editable, bool WordWrap,
        int Width) override;
};
