#include "xmlutils.h"

#include "filesizelimit.h"
#include "kivoerror.h"
#include "writeservice.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// The program's XML files are three or four levels deep. The DOM parser's
// time grows faster than the depth, so a file nested far deeper is refused
// by a streaming scan before any document is built.
constexpr int MaxXmlDepth = 256;

// Whether Bytes nests elements deeper than MaxXmlDepth. A file that is not
// well-formed ends the scan; the DOM parser then reports where.
bool NestedTooDeep(const QByteArray &Bytes)
{
    QXmlStreamReader Reader(Bytes);
    int Depth = 0;
    while (!Reader.atEnd()) {
        const QXmlStreamReader::TokenType Token = Reader.readNext();
        if (Token == QXmlStreamReader::StartElement && ++Depth > MaxXmlDepth)
            return true;
        if (Token == QXmlStreamReader::EndElement)
            --Depth;
    }
    return false;
}

} // namespace

QDomDocument LoadXmlDocument(const QString &FileNamePath)
{
    QFile File(FileNamePath);
    if (!File.open(QIODevice::ReadOnly))
        throw EKivoError(QStringLiteral("Cannot open \"%1\": %2").arg(FileNamePath, File.errorString()));
    const QString SizeProblem = WholeReadSizeProblem(File, FileNamePath, MaxXmlFileBytes);
    if (!SizeProblem.isEmpty())
        throw EKivoError(SizeProblem);
    const QByteArray Bytes = File.readAll();
    if (NestedTooDeep(Bytes))
        throw EKivoError(QStringLiteral("\"%1\" is not read: its elements are nested more than %2 levels deep")
                             .arg(FileNamePath)
                             .arg(MaxXmlDepth));
    QDomDocument Document;
    QString Error;
    int Line = 0;
    int Column = 0;
    if (!Document.setContent(Bytes, &Error, &Line, &Column))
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
    // Qt's DOM takes in a few things it then writes raw and cannot read
    // again (a NUL in a processing instruction at the start of the file):
    // such a document is not written, so the file stays readable.
    QString Error;
    if (!QDomDocument().setContent(Bytes, &Error))
        return TWriteResult::Failure(
            FileNamePath, QStringLiteral("the document would not read back as XML (%1)").arg(Error));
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

bool IsXmlText(const QString &Text)
{
    for (qsizetype At = 0; At < Text.size(); ++At) {
        const QChar Char = Text.at(At);
        if (Char.isHighSurrogate() && At + 1 < Text.size() && Text.at(At + 1).isLowSurrogate()) {
            ++At;
            continue;
        }
        const char16_t Code = Char.unicode();
        const bool Allowed = Code == u'\t' || Code == u'\n' || Code == u'\r'
            || (Code >= 0x20 && !Char.isSurrogate() && Code != 0xFFFE && Code != 0xFFFF);
        if (!Allowed)
            return false;
    }
    return true;
}

QString NodeText(const QDomNode &Node)
{
    if (Node.isElement())
        return Node.toElement().text();
    return Node.isText() ? Node.nodeValue() : QString();
}
