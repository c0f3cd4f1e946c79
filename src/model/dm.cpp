/*
 * Publishes the data module through DM, loads its settings and resolves program file names step by
 * step.
 */
#include "dm.h"

#include "dialogseam.h"
#include "fileutils.h"
#include "kivoerror.h"

#include <QDir>

TDM *DM = nullptr;

TDM::TDM(const QString &PrgPath)
    : FPrgPath(QDir::cleanPath(PrgPath))
{
    // Set before the settings are read, so code running during the reading or its error box can
    // already use DM.
    DM = this;
    DataModuleCreate();
}

TDM::~TDM()
{
    if (DM == this)
        DM = nullptr;
}

QString TDM::PrgFile(const QString &Name) const
{
    QString Path = FPrgPath;
    for (const QString &Step : Name.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        Path = FindEntryIgnoringCase(Path, Step);
    return Path;
}

bool TDM::ShowNotes(const QString &FileNamePath) const
{
    return !FileNamePath.isEmpty() && FNotesEditor && FNotesEditor(FileNamePath);
}

void TDM::DataModuleCreate()
{
    try {
        ReadPrgConfig(PrgFile(QStringLiteral("config.xml")), FPrgConfig);
    } catch (const EKivoError &Error) {
        Dialogs().ShowError(Error.Message());
        return;
    }
    // Reached only when the reading threw no EKivoError.
    FPrgConfig.Color_Panel = QColor(192, 192, 192);
    FPrgConfig.Color_Label = QColor(Qt::black);
}
