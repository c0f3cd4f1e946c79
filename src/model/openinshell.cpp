#include "openinshell.h"

#include "dialogseam.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

// The path is handed over as a file address, never to a shell.
bool OpenInShell(const QString &Path)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(Path)))
        return true;
    Dialogs().ShowMessage(QStringLiteral("'") + QDir::toNativeSeparators(Path)
        + QStringLiteral("' could not be opened: the desktop offers no program to open it."));
    return false;
}
