#include "layerconfig.h"

#include "kivoerror.h"
#include "xmlutils.h"

#include <QFileInfo>

TLayerConfig::TLayerConfig(const QString &FileNamePath)
    : FFileNamePath(FileNamePath)
    , FExists(QFileInfo(FileNamePath).isFile())
{ }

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
