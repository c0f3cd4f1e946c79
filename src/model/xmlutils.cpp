#include "xmlutils.h"

#include "kivoerror.h"

#include <QFile>

QDomDocument LoadXmlDocument(const QString &FileNamePath)
{
    QFile File(FileNamePath);
    if (!File.open(QIODevice::ReadOnly))
        throw EKivoError(QStringLiteral("Cannot open \"%1\": %2").arg(FileNamePath, File.errorString()));
    QDomDocument Document;
    QString Error;
    int Line = 0;
    int Column = 0;
    if (!Document.setContent(&File, &Error, &Line, &Column))
        throw EKivoError(QStringLiteral("\"%1\" is not valid XML: %2 (line %3, column %4)")
                             .arg(FileNamePath, Error)
                             .arg(Line)
                             .arg(Column));
    return Document;
}

QDomElement RequiredChild(const QDomElement &Parent, const QString &Name)
{
    const QDomElement Child = Parent.firstChildElement(Name);
    if (Child.isNull())
        throw EKivoError(QStringLiteral("Element \"%1\" not found in \"%2\"").arg(Name, Parent.tagName()));
    return Child;
}
