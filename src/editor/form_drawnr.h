#pragma once

#include "numberstamp.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QPushButton;
class TInt64SpinBox;

// "Draw Number": the modal dialog behind the editor's "Insert Number" tool,
// where the user enters the next number and, optionally, a capital letter
// as its prefix. The editor makes one with its window and keeps it, so
// that the counter lasts while the editor is open; the tool asks it for
// IncNr and NrStr.
class TForm_DrawNr : public QDialog
{
    Q_OBJECT

public:
    explicit TForm_DrawNr(QWidget *AOwner);

    // The number becomes 1, then the dialog shows modally. What the user
    // edits is kept however the dialog is closed; only "OK" restarts the
    // counting at the number entered.
    void ShowModal();

    void IncNr();
    QString NrStr() const { return FStamp.NrStr(); }
    const TNumberStamp &Stamp() const { return FStamp; }

    QCheckBox *CheckBox_Pref;
    QComboBox *ComboBox_Prefix;
    TInt64SpinBox *SpinEdit_Nr;
    QPushButton *Button_OK;

private:
    void CreateControls();
    void ConnectControls();
    void ShowNumber();

    void CheckBox_PrefClick();
    void ComboBox_PrefixChange();
    void SpinEdit_NrChange();
    void Button_OKClick();

    TNumberStamp FStamp;
};
