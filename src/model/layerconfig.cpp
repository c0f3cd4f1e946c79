#include "layerconfig.h"

#include "fileaccess.h"
#include "kivoerror.h"
#include "xmlutils.h"

#include <QFileInfo>

TLayerConfig::TLayerConfig(const QString &FileNamePath)
    : FFileNamePath(FileNamePath)
    , FExists(QFileInfo(FileNamePath).isFile())
{
    // A file that a folder on its way keeps from being seen is not missing:
    // every step that asks for it learns that it may not be read.
    if (!FExists) {
        FError = ReadProblemText(FileNamePath, TEntryKind::File, {});
        FExists = FRead = !FError.isEmpty();
    }
}

QDomElement TLayerConfig::Root()
{
    if (!FExists)
        return {};
    if (!FRead) {
        FRead = true;
        try {
            FDocument = LoadXmlDocument(FFileNamePath);
        } catch (const EKivoError &Error) {
            FError = Error.Message();
        }
    }
    if (!FError.isEmpty())
        throw EKivoError(FError);
    return FDocument.documentElement();
}
