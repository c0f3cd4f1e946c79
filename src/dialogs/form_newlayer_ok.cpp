// "OK" of the main-layer dialog: the checks, the question and the writing.
#include "form_newlayer.h"

#include "model/dialogseam.h"
#include "model/layergroup.h"
#include "model/mainlayerconfig.h"
#include "model/textutils.h"
#include "model/typedname.h"
#include "model/xmlutils.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

namespace {

constexpr int MinDirNameLength = 4;
constexpr int TextListWidth = 300;

} // namespace

// The checks run before the question, so the user is asked about missing conditions only once the
// input has no errors. Each early return leaves the dialog open with its input.
void TForm_NewLayer::Button_OKClick()
{
    if (!CheckInput() || !ConditionsConfirmed())
        return;
    const QString Folder = FLayerGroup->LayerGroupDir() + QLatin1Char('/') + Edit_DirName->text();
    const TWriteResult Result = WriteMainlayerConfig(Folder, Edit_LayerCaption->text(), ConditionLines());
    if (!Result.Ok()) {
        // The input stays for another try.
        Dialogs().ShowMessage(Result.Reason());
        return;
    }
    // Set only after a successful write, and before accept() ends the dialog.
    FSaved = true;
    accept();
}

bool TForm_NewLayer::CheckInput()
{
    // FErrLog is shared with CheckDirName and CheckStorableTexts, which only append to it.
    // Clearing it here drops the messages of the last try, and showing it at the end puts all
    // problems into one list.
    FErrLog.clear();
    CheckDirName(Edit_DirName->text());
    if (Edit_LayerCaption->text().trimmed().isEmpty())
        FErrLog.append(QStringLiteral("Please enter a caption for the new Layer!"));
    CheckStorableTexts();
    if (FErrLog.isEmpty())
        return true;
    Dialogs().ShowTextList(QStringLiteral("Fehler"), FErrLog, QStringLiteral("Arial"), false, true, TextListWidth);
    return false;
}

void TForm_NewLayer::CheckDirName(const QString &DirName)
{
    // Outer blanks do not count towards the length: "ab" followed by three blanks has two
    // characters and is refused.
    if (DirName.trimmed().size() < MinDirNameLength) {
        FErrLog.append(QStringLiteral("Please enter a directory name with more than 4 characters!"));
        return;
    }
    // The field lets no separator in, but the whole name is checked once more.
    const TCheckedName Checked = CheckedNameInFolder(FLayerGroup->LayerGroupDir(), DirName);
    // Checked.Path is used only past this point, once the name has been accepted.
    if (!Checked.Ok()) {
        FErrLog.append(Checked.Refusal);
        return;
    }
    // An edited main layer may keep its own folder, but never take another's.
    const bool OwnFolder = FEditMode && DirName == FExistingDirName;
    // exists() is also true for a plain file, so a file of that name blocks the folder as well.
    if (!OwnFolder && QFileInfo::exists(Checked.Path))
        FErrLog.append(QStringLiteral("Directory ") + QuotedStr(DirName) + QStringLiteral(" already exists!"));
}

void TForm_NewLayer::CheckStorableTexts()
{
    if (!IsXmlText(Edit_LayerCaption->text()))
        FErrLog.append(QStringLiteral("The caption holds a control character and cannot be stored."));
    // Each bad line gets its own message with its text quoted, so two bad conditions give two
    // entries.
    for (const QString &Line : ConditionLines())
        if (!IsXmlText(Line))
            FErrLog.append(QStringLiteral("The condition %1 holds a control character and cannot be stored.")
                               .arg(QuotedStr(Line)));
}

bool TForm_NewLayer::ConditionsConfirmed()
{
    // With at least one condition the question is skipped. Otherwise any answer but "Yes" gives
    // false, and Button_OKClick returns with nothing written.
    return ListBox_Conditions->count() > 0
        || Dialogs().MessageDlg(QStringLiteral("No conditions were defined. Go on anyway?"), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo)
        == TMsgDlgBtn::mbYes;
}
