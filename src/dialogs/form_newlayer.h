#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TForm_NewLayer;
class TGSMainlayer;
class TLayerGroupBase;

// What becomes of the main-layer dialog once its callback has returned:
// hidden, for the caller to read and free later, or freed by itself.
enum class TCloseAction { caHide, caFree };

// Called when the main-layer dialog closes, however it was closed.
using TPostNewLayer = std::function<void(TForm_NewLayer *Dialog, TCloseAction &Action)>;

// The dialog that defines a new main layer of a group, or edits the
// caption, folder name and visibility conditions of an existing one, and
// writes its "config.xml". It is not modal: the result comes back through
// the callback given to Show, which reads Saved, LightChange, the folder
// name and the check box. The caller sets the folder-name prefix as the
// tool tip of Edit_DirName before Show.
class TForm_NewLayer : public QDialog
{
    Q_OBJECT

public:
    explicit TForm_NewLayer(QWidget *AOwner);

    // Shows the dialog for a new main layer of LayerGroup, or for editing
    // ExistingMainlayer when given. Neither is owned; both must outlive the
    // dialog's use.
    void Show(TPostNewLayer DoPostNewLayer, TLayerGroupBase *LayerGroup, TGSMainlayer *ExistingMainlayer);

    // The main layer's "config.xml" was written.
    bool Saved() const { return FSaved; }
    // An existing main layer was edited and nothing but its caption may
    // have changed; always false for a new main layer.
    bool LightChange() const { return FEditMode && FLightChange; }

    QLabel *Label_LayerRuntimeID;
    QLineEdit *Edit_LayerCaption;
    QLineEdit *Edit_DirName;
    QGroupBox *GroupBox1;
    QLineEdit *Edit_EntryCond;
    QListWidget *ListBox_Conditions;
    QPushButton *Button_EditView;
    QPushButton *Button_ClearCondition;
    QCheckBox *CheckBox_NewLayerEdit;
    QPushButton *Button_Abort;
    QPushButton *Button_OK;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void CreateControls();
    void CreateConditionBox();
    void ConnectControls();
    void ShowExistingMainlayer(const TGSMainlayer &Mainlayer);
    void TakeClipboardCondition();

    void Edit_LayerCaptionChange();
    void Edit_DirNameEdited();
    void Edit_DirNameChange();
    void SetDirName(const QString &Text);

    bool Edit_EntryCondEvent(QEvent *Event);
    bool ListBox_ConditionsKeyDown(QEvent *Event);
    bool ListBox_ConditionsMouseDown(QEvent *Event);
    void Edit_EntryCondReturn();
    void ListBox_ConditionsDblClick();
    void SplitSelectedCondition();
    void Button_EditViewClick();
    void Button_ClearConditionClick();
    QStringList ConditionLines() const;
    void SetConditionLines(const QStringList &Lines);

    void Button_OKClick();
    bool CheckInput();
    void CheckDirName(const QString &DirName);
    void CheckStorableTexts();
    bool ConditionsConfirmed();
    void FormClose();

    bool FEditMode = false;
    TLayerGroupBase *FLayerGroup = nullptr;
    // The folder name of the main layer being edited.
    QString FExistingDirName;
    QStringList FErrLog;
    TPostNewLayer FPostNewLayer;
    bool FSaved = false;
    bool FLightChange = false;
    // The folder name was typed by the user and no longer follows the caption.
    bool FDirNameTyped = false;
    // The folder name before the user's latest edit.
    QString FDirNameBefore;
};
