#pragma once

#include "model/dialogseam.h"

#include <QList>
#include <QQueue>
#include <QString>

// A dialog seam for tests: installs itself for its lifetime, records every
// text shown and answers from scripted queues. An empty queue answers like a
// user who cancels.
class TScriptedDialogs final : public TDialogSeam
{
public:
    struct TShown
    {
        QString Kind; // "message", "dialog", "error", "input", "open", "save", "folder", "textlist"
        QString Caption;
        QString Text;
    };

    TScriptedDialogs();
    ~TScriptedDialogs() override;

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

    // The texts of every shown item of one kind, in order.
    QStringList Texts(const QString &Kind) const;

    QList<TShown> Shown;
    // The text each input box opened with, in order.
    QStringList InputPresets;
    // The default button of each box that named one, in order.
    QList<TMsgDlgBtn> DefaultButtons;
    // The folder and the filter each file dialog opened with, in order.
    QStringList FileDialogFolders;
    QStringList FileDialogFilters;
    QQueue<TMsgDlgBtn> ButtonAnswers;
    QQueue<QString> TextAnswers; // input boxes, file and folder dialogs
    QQueue<bool> TextListAnswers;
    // The lines a user typed into an editable text list closed with "Ok";
    // without one the list comes back as it was shown.
    QQueue<QStringList> TextListEdits;

private:
    TDialogSeam *FPrevious;
};
