#pragma once

#include <QFlags>
#include <QString>
#include <QStringList>

// Every message box, input box, file dialog and folder picker of the program
// is asked for through this one interface. The shell installs the widget
// implementation at start; tests install a scripted answerer that records
// every text shown; without either, a console fallback writes the texts to
// standard error and answers every question with its cancelling button (that
// is what the headless command-line tool gets).

enum class TMsgDlgType { mtInformation, mtWarning, mtConfirmation, mtError };

enum class TMsgDlgBtn { mbNone = 0, mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8, mbAbort = 16 };
Q_DECLARE_FLAGS(TMsgDlgButtons, TMsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMsgDlgButtons)

class TDialogSeam
{
public:
    virtual ~TDialogSeam() = default;

    // An information box with the single button "OK".
    virtual void ShowMessage(const QString &Text) = 0;
    // A box of the given type and buttons; returns the button pressed, or
    // mbNone when the box was closed without one.
    virtual TMsgDlgBtn MessageDlg(const QString &Text, TMsgDlgType Type, TMsgDlgButtons Buttons) = 0;
    // The same with Default (one of Buttons) as the button that Enter
    // presses and that answers Escape; the plain box where the seam has no
    // such choice.
    virtual TMsgDlgBtn MessageDlgWithDefault(
        const QString &Text, TMsgDlgType Type, TMsgDlgButtons Buttons, TMsgDlgBtn Default);
    // The application's standard error box: the text of an error that
    // stopped an operation; the program goes on afterwards.
    virtual void ShowError(const QString &Text) = 0;
    // A one-line input; true when confirmed, Value then holds the text typed.
    virtual bool InputQuery(const QString &Caption, const QString &Prompt, QString &Value) = 0;
    // A file to open; empty when cancelled. Filter uses Qt's "Name (*.png)" form.
    virtual QString OpenFileName(const QString &Caption, const QString &Folder, const QString &Filter) = 0;
    // A file to write; empty when cancelled.
    virtual QString SaveFileName(
        const QString &Caption, const QString &Folder, const QString &ProposedName, const QString &Filter)
        = 0;
    // The folder picker: Directory preselected when it exists; true with the
    // chosen folder in Directory.
    virtual bool PickFolder(const QString &Caption, const QString &Root, QString &Directory, bool EditBox,
        bool ShowFiles, bool NewFolderButton)
        = 0;
    // The modal text-list dialog (see ShowTextListDialog); true when closed
    // with "Ok", and then, if Editable, List holds the edited lines.
    virtual bool ShowTextList(
        const QString &Caption, QStringList &List, const QString &FontName, bool Editable, bool WordWrap, int Width)
        = 0;

    // Whether a user answers the boxes; false for a seam that shows no box
    // and answers every question itself. A question that only spares a user
    // clicks is not asked without one.
    virtual bool HasUser() const { return true; }

    // The input box: Default when cancelled.
    QString InputBox(const QString &Caption, const QString &Prompt, const QString &Default);
};

// The seam in use. Never null: the console fallback answers until another is set.
TDialogSeam &Dialogs();

// Installs Seam (not owned; it must outlive its use) or, with nullptr, the
// console fallback again. Returns the seam that was in use before.
TDialogSeam *SetDialogs(TDialogSeam *Seam);
