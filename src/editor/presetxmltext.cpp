/*
 * Loads a UTF-8 XML file as one string, notes where its elements stand down to a given depth, and
 * saves by splicing replacements into that string instead of writing a new document. The
 * constructor reads the bytes and calls Locate, which builds the tree of spans under FRoot.
 * Removal and Appending only turn spans into edits, and Save applies the edits to a copy of the
 * text. Spans and edits all count from the text as loaded, so edits made from one object fit
 * together in one Save. That text stays unchanged afterwards, so a later Save starts from it
 * again.
 */
#include "presetxmltext.h"

#include "model/kivoerror.h"
#include "model/writeservice.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

const QByteArray Utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

// A parser reads a bare line break or tab in an attribute as a blank, and a bare carriage return
// anywhere as a line feed. Writing them as character references lets such values come back as they
// were.
QString Escaped(const QString &Text, bool InAttribute)
{
    QString Out;
    Out.reserve(Text.size());
    for (const QChar Char : Text) {
        switch (Char.unicode()) {
        case u'&':
            Out += QLatin1String("&amp;");
            break;
        case u'<':
            Out += QLatin1String("&lt;");
            break;
        case u'>':
            Out += QLatin1String("&gt;");
            break;
        case u'\r':
            Out += QLatin1String("&#13;");
            break;
        case u'"':
            Out += InAttribute ? QLatin1String("&quot;") : QLatin1String("\"");
            break;
        case u'\t':
            Out += InAttribute ? QLatin1String("&#9;") : QLatin1String("\t");
            break;
        case u'\n':
            Out += InAttribute ? QLatin1String("&#10;") : QLatin1String("\n");
            break;
        default:
            Out += Char;
        }
    }
    return Out;
}

// Indent is the indentation of Element itself, used for its end tag and, with Step added, for its
// children. It is not written before the start tag, so the caller puts it there. Children win over
// Text: an element given both is written without its text. Names go out unescaped and must be
// valid XML names.
QString Markup(const TNewXmlElement &Element, const QString &Indent, const QString &Step, const QString &LineBreak)
{
    QString Out = u'<' + Element.Name;
    for (const auto &[Name, Value] : Element.Attributes)
        Out += u' ' + Name + QLatin1String("=\"") + Escaped(Value, true) + u'"';
    if (Element.Children.empty() && Element.Text.isEmpty())
        return Out + QLatin1String("/>");
    const QString EndTag = QLatin1String("</") + Element.Name + u'>';
    if (Element.Children.empty())
        return Out + u'>' + Escaped(Element.Text, false) + EndTag;
    Out += u'>';
    for (const TNewXmlElement &Child : Element.Children)
        Out += LineBreak + Indent + Step + Markup(Child, Indent + Step, Step, LineBreak);
    return Out + LineBreak + Indent + EndTag;
}

bool IsBlank(QChar Char)
{
    return Char == u' ' || Char == u'\t';
}

} // namespace

// The result points into Children, so it holds only as long as that vector is neither changed nor
// destroyed.
const TXmlSpan *TXmlSpan::FirstChild(const QString &ChildName) const
{
    const auto Found = std::find_if(
        Children.begin(), Children.end(), [&](const TXmlSpan &Child) { return Child.Name == ChildName; });
    return Found == Children.end() ? nullptr : &*Found;
}

const TXmlSpan &TXmlSpan::RequiredChild(const QString &ChildName) const
{
    const TXmlSpan *Child = FirstChild(ChildName);
    if (!Child)
        throw EKivoError(QStringLiteral("Element \"%1\" not found in \"%2\"").arg(ChildName, Name));
    return *Child;
}

// A missing attribute gives an empty string, the same as one written with an empty value.
QString TXmlSpan::Attribute(const QString &AttributeName) const
{
    return Attributes.value(AttributeName).toString();
}

TXmlText::TXmlText(const QString &FileNamePath, int Depth)
    : FFileNamePath(FileNamePath)
{
    QFile File(FileNamePath);
    if (!File.open(QIODevice::ReadOnly))
        throw EKivoError(QStringLiteral("Cannot open \"%1\": %2").arg(FileNamePath, File.errorString()));
    QByteArray Bytes = File.readAll();
    // The mark is kept apart so that offsets count from the first character of the XML. Save puts
    // it back in front.
    if (Bytes.startsWith(Utf8Bom)) {
        FBom = Utf8Bom;
        Bytes.remove(0, Utf8Bom.size());
    }
    FText = QString::fromUtf8(Bytes);
    // Decoding replaces invalid bytes with a substitute character, so encoding again gives other
    // bytes and reveals them. The equality also means that unedited text is written back byte for
    // byte.
    if (FText.toUtf8() != Bytes)
        throw EKivoError(QStringLiteral("\"%1\" is not read: it is not UTF-8").arg(FileNamePath));
    Locate(Depth);
}

void TXmlText::Locate(int Depth)
{
    QXmlStreamReader Reader(FText);
    std::vector<TXmlSpan *> Open;
    int Level = 0;
    // Finds the "<" of the tag that ends just before Offset. Searching backwards is enough because
    // well-formed XML has no bare "<" within a tag, not even in an attribute value.
    const auto Located = [&](qsizetype Offset) {
        if (Offset < 1 || FText.at(Offset - 1) != u'>')
            throw EKivoError(QStringLiteral("\"%1\" is not read: an element at offset %2 cannot be located")
                                 .arg(FFileNamePath)
                                 .arg(Offset));
        return FText.lastIndexOf(u'<', Offset - 1);
    };
    while (!Reader.atEnd()) {
        const QXmlStreamReader::TokenType Token = Reader.readNext();
        const qsizetype Offset = Reader.characterOffset();
        if (Token == QXmlStreamReader::StartDocument && !Reader.documentEncoding().isEmpty()
            && Reader.documentEncoding().compare(QLatin1String("utf-8"), Qt::CaseInsensitive) != 0)
            throw EKivoError(QStringLiteral("\"%1\" is not read: it declares the encoding %2, not UTF-8")
                                 .arg(FFileNamePath, Reader.documentEncoding().toString()));
        // The stream reader lets a document type declaration pass inside
        // the document element, where the settings' own reader refuses it.
        if (Token == QXmlStreamReader::DTD && !FRoot.Name.isEmpty())
            throw EKivoError(
                QStringLiteral("\"%1\" is not valid XML: a document type declaration after the document element's "
                               "start (line %2, column %3)")
                    .arg(FFileNamePath)
                    .arg(Reader.lineNumber())
                    .arg(Reader.columnNumber()));
        // Level counts the deeper elements too, so that start and end tags stay paired. With Depth
        // 2, a third-level start raises Level to 3 and records nothing; its end compares 3 with 2,
        // pops nothing and leaves Level at 2.
        if (Token == QXmlStreamReader::StartElement && ++Level <= Depth) {
            // Growing Children may move earlier siblings, but those are closed and no longer in
            // Open. An open element's own vector of siblings does not grow before it ends, so the
            // pointers in Open stay valid.
            TXmlSpan &Span = Open.empty() ? FRoot : Open.back()->Children.emplace_back();
            Span.Name = Reader.qualifiedName().toString();
            Span.Attributes = Reader.attributes();
            Span.Begin = Located(Offset);
            Span.ContentBegin = Offset;
            Open.push_back(&Span);
        } else if (Token == QXmlStreamReader::EndElement && Level-- <= Depth) {
            TXmlSpan &Span = *Open.back();
            Open.pop_back();
            Span.End = Offset;
            // For <name/> the reader reports the end without moving on, so both offsets are equal;
            // for <name></name> the end lies behind the end tag.
            Span.EmptyTag = Offset == Span.ContentBegin;
            Span.ContentEnd = Span.EmptyTag ? Span.ContentBegin : Located(Offset);
        } else if (Token == QXmlStreamReader::Characters && !Open.empty()) {
            Open.back()->Text += Reader.text();
        }
    }
    // An error also ends the loop above, so malformed or cut-off input is noticed only here.
    if (Reader.hasError())
        throw EKivoError(QStringLiteral("\"%1\" is not valid XML: %2 (line %3, column %4)")
                             .arg(FFileNamePath, Reader.errorString())
                             .arg(Reader.lineNumber())
                             .arg(Reader.columnNumber()));
}

// An empty string means a line start without indentation, while nullopt means that something else
// precedes the element on its line. The start of the text counts as a line start.
std::optional<QString> TXmlText::IndentOf(const TXmlSpan &Element) const
{
    qsizetype Start = Element.Begin;
    while (Start > 0 && IsBlank(FText.at(Start - 1)))
        --Start;
    if (Start > 0 && FText.at(Start - 1) != u'\n')
        return std::nullopt;
    return FText.mid(Start, Element.Begin - Start);
}

// One CR LF pair anywhere in the file decides for all new lines.
QString TXmlText::LineBreak() const
{
    return FText.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
}

// Only the break in front goes; the one behind stays and ends the previous line. An element that
// shares its line, or stands on the first one, is cut out alone and the blanks before it remain.
TXmlEdit TXmlText::Removal(const TXmlSpan &Element) const
{
    qsizetype Start = Element.Begin;
    while (Start > 0 && IsBlank(FText.at(Start - 1)))
        --Start;
    if (Start == 0 || FText.at(Start - 1) != u'\n')
        return { Element.Begin, Element.End, {} };
    --Start;
    if (Start > 0 && FText.at(Start - 1) == u'\r')
        --Start;
    return { Start, Element.End, {} };
}

TXmlEdit TXmlText::Appending(const TXmlSpan &GrandParent, const TXmlSpan &Parent, const TNewXmlElement &Child) const
{
    const QString ParentIndent = IndentOf(Parent).value_or(QString());
    const QString GrandParentIndent = IndentOf(GrandParent).value_or(QString());
    // With GrandParent indented by two blanks and Parent by four, Step is two and a first child
    // gets six. If one uses tabs and the other blanks, the prefix test fails and Step is a single
    // blank.
    const bool Nested = ParentIndent.size() > GrandParentIndent.size() && ParentIndent.startsWith(GrandParentIndent);
    const QString Step = Nested ? ParentIndent.mid(GrandParentIndent.size()) : QStringLiteral(" ");
    const std::optional<QString> SiblingIndent
        = Parent.Children.empty() ? std::nullopt : IndentOf(Parent.Children.back());
    const QString Indent = SiblingIndent.value_or(ParentIndent + Step);
    const QString Line = LineBreak() + Indent + Markup(Child, Indent, Step, LineBreak());
    // The last two characters, "/>", are replaced by ">", the child and a new end tag, which turns
    // <name/> into a pair of tags.
    if (Parent.EmptyTag)
        return { Parent.End - 2, Parent.End,
            u'>' + Line + LineBreak() + ParentIndent + QLatin1String("</") + Parent.Name + u'>' };
    // Begin equal to End makes a pure insertion. The break and indentation that followed the last
    // child now follow the new one and still lead to the end tag.
    if (!Parent.Children.empty())
        return { Parent.Children.back().End, Parent.Children.back().End, Line };
    // A line break already within the content comes after the inserted child, so none is added.
    // For <name></name> the end tag needs a break and Parent's indentation of its own.
    const bool EndTagOnOwnLine
        = FText.mid(Parent.ContentBegin, Parent.ContentEnd - Parent.ContentBegin).contains(u'\n');
    return { Parent.ContentBegin, Parent.ContentBegin, EndTagOnOwnLine ? Line : Line + LineBreak() + ParentIndent };
}

TWriteResult TXmlText::Save(std::vector<TXmlEdit> Edits) const
{
    // Working from the back keeps the remaining offsets right: an edit at 50 changes nothing in
    // front of it, so one at 10 still fits.
    std::sort(Edits.begin(), Edits.end(), [](const TXmlEdit &A, const TXmlEdit &B) { return A.Begin > B.Begin; });
    QString Text = FText;
    for (const TXmlEdit &Edit : Edits)
        Text.replace(Edit.Begin, Edit.End - Edit.Begin, Edit.Text);
    return WriteFileAtomically(FFileNamePath, FBom + Text.toUtf8());
}
