/*
 * Builds the dialog for a main layer's caption, folder name and visibility conditions, fills it
 * and reports its closing. The constructor creates the controls and then connects them; Show
 * stores the callback and the group and fills the fields from an existing main layer or the
 * clipboard. For a new layer the folder name follows the caption until the user types one, and
 * typed names are filtered on every edit. When the dialog finishes, FormClose hands it to the
 * callback, which decides whether it stays hidden or is freed.
 */
#include "form_newlayer.h"

#include "dirnamefilter.h"

#include "model/gsmainlayer.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

namespace {

constexpr int ClientWidth = 355;
constexpr int ClientHeight = 378;
constexpr int MaxTypedDirName = 55;
const QColor EntryCondColour(0, 128, 0);

QLabel *NewLabel(const QString &Text, QWidget *Parent, const QRect &Place)
{
    auto *Label = new QLabel(Text, Parent);
    Label->setGeometry(Place);
    return Label;
}

QLineEdit *NewEdit(const QString &Name, QWidget *Parent, const QRect &Place)
{
    auto *Edit = new QLineEdit(Parent);
    Edit->setObjectName(Name);
    Edit->setGeometry(Place);
    return Edit;
}

// A button that Enter in one of the fields does not press.
QPushButton *NewButton(const QString &Name, const QString &Text, QWidget *Parent, const QRect &Place)
{
    auto *Button = new QPushButton(Text, Parent);
    Button->setObjectName(Name);
    Button->setGeometry(Place);
    Button->setAutoDefault(false);
    return Button;
}

} // namespace

TForm_NewLayer::TForm_NewLayer(QWidget *AOwner)
    : QDialog(AOwner)
{
    setWindowTitle(QStringLiteral("Layergroup"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(ClientWidth, ClientHeight);
    CreateControls();
    ConnectControls();
}

void TForm_NewLayer::CreateControls()
{
    // Creation order is also Qt's default tab order, so the fields are created from top to bottom.
    Label_LayerRuntimeID = NewLabel(QString(), this, QRect(8, 4, 339, 16));
    Label_LayerRuntimeID->setObjectName(QStringLiteral("Label_LayerRuntimeID"));
    Label_LayerRuntimeID->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NewLabel(QStringLiteral("Layer-Caption:"), this, QRect(8, 18, 339, 16));
    Edit_LayerCaption = NewEdit(QStringLiteral("Edit_LayerCaption"), this, QRect(8, 34, 339, 22));
    NewLabel(QStringLiteral("Directory-Name:"), this, QRect(8, 62, 339, 16));
    Edit_DirName = NewEdit(QStringLiteral("Edit_DirName"), this, QRect(8, 78, 339, 22));
    CreateConditionBox();
    CheckBox_NewLayerEdit = new QCheckBox(QStringLiteral("Continue with new PNG-layer *edit*"), this);
    CheckBox_NewLayerEdit->setObjectName(QStringLiteral("CheckBox_NewLayerEdit"));
    CheckBox_NewLayerEdit->setGeometry(8, 316, 339, 20);
    Button_Abort = NewButton(QStringLiteral("Button_Abort"), QStringLiteral("Abort"), this, QRect(8, 344, 90, 26));
    Button_OK = NewButton(QStringLiteral("Button_OK"), QStringLiteral("OK"), this, QRect(257, 344, 90, 26));
}

void TForm_NewLayer::CreateConditionBox()
{
    GroupBox1 = new QGroupBox(QStringLiteral("Condition-Strings <add with Enter> <delete with del>"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 108, 339, 200);
    Edit_EntryCond = NewEdit(QStringLiteral("Edit_EntryCond"), GroupBox1, QRect(8, 20, 323, 22));
    QPalette Green = Edit_EntryCond->palette();
    Green.setColor(QPalette::Text, EntryCondColour);
    Edit_EntryCond->setPalette(Green);
    ListBox_Conditions = new QListWidget(GroupBox1);
    ListBox_Conditions->setObjectName(QStringLiteral("ListBox_Conditions"));
    ListBox_Conditions->setGeometry(8, 46, 323, 84);
    QLabel *Label3
        = NewLabel(QStringLiteral("(visibility-condition of the Layer) Blank = allways; use right mouse-key"),
            GroupBox1, QRect(8, 132, 323, 30));
    Label3->setWordWrap(true);
    QFont Italic = Label3->font();
    Italic.setItalic(true);
    Label3->setFont(Italic);
    Button_EditView
        = NewButton(QStringLiteral("Button_EditView"), QStringLiteral("View F4"), GroupBox1, QRect(8, 166, 90, 26));
    Button_ClearCondition = NewButton(
        QStringLiteral("Button_ClearCondition"), QStringLiteral("Clear"), GroupBox1, QRect(241, 166, 90, 26));
}

void TForm_NewLayer::ConnectControls()
{
    connect(Edit_LayerCaption, &QLineEdit::textChanged, this, &TForm_NewLayer::Edit_LayerCaptionChange);
    // textEdited reports only the user's edits, textChanged also those made by setText, so a name
    // set by code is not taken as typed.
    connect(Edit_DirName, &QLineEdit::textEdited, this, &TForm_NewLayer::Edit_DirNameEdited);
    connect(Edit_DirName, &QLineEdit::textChanged, this, &TForm_NewLayer::Edit_DirNameChange);
    connect(Edit_EntryCond, &QLineEdit::returnPressed, this, &TForm_NewLayer::Edit_EntryCondReturn);
    connect(ListBox_Conditions, &QListWidget::itemDoubleClicked, this, &TForm_NewLayer::ListBox_ConditionsDblClick);
    connect(Button_EditView, &QPushButton::clicked, this, &TForm_NewLayer::Button_EditViewClick);
    connect(Button_ClearCondition, &QPushButton::clicked, this, &TForm_NewLayer::Button_ClearConditionClick);
    connect(Button_Abort, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button_OK, &QPushButton::clicked, this, &TForm_NewLayer::Button_OKClick);
    // finished follows accept and reject alike, so Abort and Escape reach FormClose too.
    connect(this, &QDialog::finished, this, &TForm_NewLayer::FormClose);
    connect(new QShortcut(Qt::Key_F4, this), &QShortcut::activated, this, &TForm_NewLayer::Button_EditViewClick);
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QDialog::reject);
    Edit_EntryCond->installEventFilter(this);
    ListBox_Conditions->installEventFilter(this);
    // Mouse presses in a list go to its viewport and keys to the list itself, so both are watched.
    ListBox_Conditions->viewport()->installEventFilter(this);
}

void TForm_NewLayer::Show(TPostNewLayer DoPostNewLayer, TLayerGroupBase *LayerGroup, TGSMainlayer *ExistingMainlayer)
{
    show();
    FPostNewLayer = std::move(DoPostNewLayer);
    FEditMode = false;
    FLayerGroup = LayerGroup;
    Label_LayerRuntimeID->setVisible(ExistingMainlayer != nullptr);
    if (ExistingMainlayer)
        ShowExistingMainlayer(*ExistingMainlayer);
    else
        TakeClipboardCondition();
    // Set last, because filling in the folder name runs Edit_DirNameChange, which clears it; from
    // here on, false means the name was changed after the dialog was filled.
    FLightChange = true;
    Edit_LayerCaption->setFocus();
}

void TForm_NewLayer::ShowExistingMainlayer(const TGSMainlayer &Mainlayer)
{
    // Must be set before the caption is filled in, or Edit_LayerCaptionChange would replace the
    // stored folder name with an automatic one.
    FEditMode = true;
    FExistingDirName = Mainlayer.LayerDirName();
    // Also stores the name in FDirNameBefore, so that its length counts for the typing limit.
    SetDirName(Mainlayer.LayerDirName());
    Edit_LayerCaption->setText(Mainlayer.Caption());
    // A condition without valid terms ("none", which always fits) keeps the
    // text it was stored with, or it would be written back empty and lost.
    for (int Index = 0; Index < Mainlayer.ConditionCount(); ++Index) {
        const TMainLayerCondition *Condition = Mainlayer.GetCondition(Index);
        const QString Full = Condition->ConditionStringFull();
        ListBox_Conditions->addItem(Full.isEmpty() ? Condition->StoredText() : Full);
    }
    Label_LayerRuntimeID->setText(QStringLiteral("Runtime-id: ") + QString::number(Mainlayer.LayerID()));
}

void TForm_NewLayer::TakeClipboardCondition()
{
    const QString Text = QApplication::clipboard()->text();
    // Only text holding an @ is taken as a condition; other clipboard text leaves the list as it
    // is.
    if (!Text.contains(QLatin1Char('@')))
        return;
    ListBox_Conditions->clear();
    ListBox_Conditions->addItem(Text);
}

void TForm_NewLayer::Edit_LayerCaptionChange()
{
    // The tool tip holds the prefix: su019_ with the caption Mill 2 gives su019_mill_2. Setting
    // the name by code leaves FDirNameTyped false, so the next caption change is followed too.
    if (!FEditMode && !FDirNameTyped)
        SetDirName(AutomaticDirName(Edit_DirName->toolTip(), Edit_LayerCaption->text()));
}

void TForm_NewLayer::Edit_DirNameEdited()
{
    // Typed keys, pasted and dropped text alike: only characters a folder
    // name may hold get in, and typing stops at the length limit unless the
    // name was longer already.
    const QString Text = Edit_DirName->text();
    // The text is filtered in two parts, left and right of the cursor, so that the cursor keeps
    // its place when characters drop out.
    const int Cursor = Edit_DirName->cursorPosition();
    QString Before = FilteredDirName(Text.left(Cursor));
    const QString After = FilteredDirName(Text.mid(Cursor));
    // A longer name sets its own limit: with 60 characters it may shrink but not grow, and once
    // cut to 58 its limit is 58.
    const qsizetype Limit = std::max<qsizetype>(MaxTypedDirName, FDirNameBefore.size());
    // The excess comes off just left of the cursor, where new text went in: with a limit of 55, 48
    // characters before the cursor and 10 after it leave 45 before it.
    if (Before.size() + After.size() > Limit)
        Before.truncate(std::max<qsizetype>(Limit - After.size(), 0));
    SetDirName(Before + After);
    // Done after SetDirName, because setText moves the cursor to the end.
    Edit_DirName->setCursorPosition(int(Before.size()));
    // Emptying the field lets the name follow the caption again.
    FDirNameTyped = !Edit_DirName->text().trimmed().isEmpty();
}

void TForm_NewLayer::SetDirName(const QString &Text)
{
    FDirNameBefore = Text;
    // An equal text is not set again, since setText would reset the cursor and the undo history.
    if (Edit_DirName->text() != Text)
        Edit_DirName->setText(Text);
}

void TForm_NewLayer::Edit_DirNameChange()
{
    if (Edit_DirName->text().trimmed().isEmpty())
        FDirNameTyped = false;
    // Typing the old name back does not set this again.
    FLightChange = false;
}

bool TForm_NewLayer::eventFilter(QObject *Watched, QEvent *Event)
{
    // Returning true keeps the event from the watched widget, so each handler's result decides
    // whether the widget still sees it.
    if (Watched == Edit_EntryCond)
        return Edit_EntryCondEvent(Event);
    if (Watched == ListBox_Conditions)
        return ListBox_ConditionsKeyDown(Event);
    if (Watched == ListBox_Conditions->viewport())
        return ListBox_ConditionsMouseDown(Event);
    return QDialog::eventFilter(Watched, Event);
}

void TForm_NewLayer::FormClose()
{
    TCloseAction Action = TCloseAction::caHide;
    if (FPostNewLayer)
        FPostNewLayer(this, Action);
    // deleteLater waits for the event loop, because the dialog is still emitting finished here.
    if (Action == TCloseAction::caFree)
        deleteLater();
}
