/*
 * Asks before replacing; with nothing at the path no question appears, and any answer but Yes
 * refuses.
 */
#include "overridequestion.h"

#include "dialogseam.h"
#include "fileutils.h"

bool MayReplace(const QString &Path)
{
    return !EntryExists(Path)
        || Dialogs().MessageDlg(QStringLiteral("File already exists! Override?"), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbYes | TMsgDlgBtn::mbCancel)
        == TMsgDlgBtn::mbYes;
}
