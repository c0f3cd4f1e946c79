/*
 * Runs Qt's folder dialog and holds the user to one root folder. Folders entered while the dialog
 * is open are tested and lead back to the root when they lie outside it, and the accepted folder
 * is tested once more before the caller's variable receives it.
 */
#include "pickfolder.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace {

bool IsBelow(const QString &Path, const QString &Root)
{
    // An empty Root sets no limit.
    if (Root.isEmpty())
        return true;
    const QString CleanRoot = QDir::cleanPath(QFileInfo(Root).absoluteFilePath());
    const QString CleanPath = QDir::cleanPath(QFileInfo(Path).absoluteFilePath());
    // The trailing slash keeps siblings out: under "/maps", "/maps/a" passes and "/maps2" fails.
    const QString Prefix = CleanRoot.endsWith(QLatin1Char('/')) ? CleanRoot : CleanRoot + QLatin1Char('/');
    return CleanPath == CleanRoot || CleanPath.startsWith(Prefix);
}

void ConfigurePicker(QFileDialog &Picker, bool EditBox, bool ShowFiles, bool NewFolderButton)
{
    Picker.setFileMode(QFileDialog::Directory);
    Picker.setOption(QFileDialog::DontUseNativeDialog);
    Picker.setOption(QFileDialog::ShowDirsOnly, !ShowFiles);
    Picker.setOption(QFileDialog::ReadOnly, !NewFolderButton);
    // Finding the field by its object name needs Qt's own dialog, hence DontUseNativeDialog above.
    if (QLineEdit *NameField = Picker.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        NameField->setEnabled(EditBox);
}

} // namespace

bool PickFolder(
    const QString &Caption, const QString &Root, QString &Directory, bool EditBox, bool ShowFiles, bool NewFolderButton)
{
    if (!QFileInfo(Directory).isDir())
        Directory.clear();
    QFileDialog Picker(QApplication::activeWindow(), Caption);
    ConfigurePicker(Picker, EditBox, ShowFiles, NewFolderButton);
    Picker.setDirectory(Directory.isEmpty() ? Root : Directory);
    // Stepping above Root leads back to it.
    QObject::connect(&Picker, &QFileDialog::directoryEntered, &Picker, [&Picker, &Root](const QString &Entered) {
        if (!IsBelow(Entered, Root))
            Picker.setDirectory(Root);
    });
    if (Picker.exec() != QDialog::Accepted || Picker.selectedFiles().isEmpty())
        return false;
    const QString Chosen = QDir::cleanPath(Picker.selectedFiles().constFirst());
    // A folder can be selected or typed without being entered, so directoryEntered may not have
    // tested it.
    if (!IsBelow(Chosen, Root))
        return false;
    Directory = Chosen;
    return true;
}
