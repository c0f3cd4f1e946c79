#include "xmlutils.h"

#include "kivoerror.h"
#include "writeservice.h"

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

TWriteResult SaveXmlDocument(const QDomDocument &Document, const QString &FileNamePath)
{
    QDomDocument Copy = Document.cloneNode(true).toDocument();
    const QDomNode First = Copy.firstChild();
    if (First.isProcessingInstruction() && First.nodeName() == QLatin1String("xml"))
        Copy.removeChild(First);
    const QByteArray Bytes = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n") + Copy.toByteArray(1);
    return WriteFileAtomically(FileNamePath, Bytes);
}

QDomDocument NewXmlDocument(const QString &Name)
{
    QDomDocument Document;
    Document.appendChild(Document.createElement(Name));
    return Document;
}

QDomElement ChildOrAppend(QDomElement Parent, const QString &Name)
{
    QDomElement Child = Parent.firstChildElement(Name);
    if (Child.isNull())
        Child = Parent.appendChild(Parent.ownerDocument().createElement(Name)).toElement();
    return Child;
}

void SetElementText(QDomElement Element, const QString &Text)
{
    while (!Element.firstChild().isNull())
        Element.removeChild(Element.firstChild());
    if (!Text.isEmpty())
        Element.appendChild(Element.ownerDocument().createTextNode(Text));
}

QString NodeText(const QDomNode &Node)
{
    if (Node.isElement())
        return Node.toElement().text();
    return Node.isText() ? Node.nodeValue() : QString();
}
