#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamAttributes>

#include <optional>
#include <utility>
#include <vector>

class TWriteResult;

// The preset file kept as its text, so that a save changes only the elements
// it edits: every other byte stays as it was, comments, character references,
// white-space-only text and the layout included. (A DOM round trip drops
// white-space-only text, and with it a map folder name of blanks.) The file
// is UTF-8; elements are located by their place in the text.

// An element of the text, with where it stands: indexes into the text.
struct TXmlSpan
{
    QString Name;
    QXmlStreamAttributes Attributes;
    // Its character data, and that of descendants deeper than the located
    // levels; the text of a leaf as a DOM would give it.
    QString Text;
    qsizetype Begin = 0; // the "<" of its start tag
    qsizetype ContentBegin = 0; // just after its start tag
    qsizetype ContentEnd = 0; // the "<" of its end tag; ContentBegin for <name/>
    qsizetype End = 0; // just after its end tag, or after "/>"
    bool EmptyTag = false; // written as <name/>
    std::vector<TXmlSpan> Children; // located elements only

    // The first child element named ChildName; null when there is none.
    const TXmlSpan *FirstChild(const QString &ChildName) const;
    // The same, but throws EKivoError naming both elements when there is none.
    const TXmlSpan &RequiredChild(const QString &ChildName) const;
    QString Attribute(const QString &AttributeName) const;
};

// An element to be written: a name, attributes in their order, and either a
// text or child elements.
struct TNewXmlElement
{
    QString Name;
    std::vector<std::pair<QString, QString>> Attributes;
    QString Text;
    std::vector<TNewXmlElement> Children;
};

// A replacement of the text between Begin and End.
struct TXmlEdit
{
    qsizetype Begin = 0;
    qsizetype End = 0;
    QString Text;
};

class TXmlText
{
public:
    // Reads FileNamePath and locates its elements down to Depth levels (the
    // document element is level 1). Throws EKivoError naming the file when it
    // cannot be read, is not UTF-8 or is not well-formed.
    TXmlText(const QString &FileNamePath, int Depth);

    const TXmlSpan &DocumentElement() const { return FRoot; }
    const QString &FileNamePath() const { return FFileNamePath; }

    // The edit that removes Element, and the line break and indentation in
    // front of it when it starts a line.
    TXmlEdit Removal(const TXmlSpan &Element) const;
    // The edit that adds Child after the last child element of Parent (whose
    // parent is GrandParent), on a line of its own, indented as the other
    // children or one step deeper than Parent: the step by which Parent is
    // indented from GrandParent, else one blank. New lines end as the file's
    // lines do.
    TXmlEdit Appending(const TXmlSpan &GrandParent, const TXmlSpan &Parent, const TNewXmlElement &Child) const;

    // Writes the text with Edits applied (they must not overlap) through the
    // write service.
    TWriteResult Save(std::vector<TXmlEdit> Edits) const;

private:
    void Locate(int Depth);
    // The blanks and tabs in front of Element when it starts a line.
    std::optional<QString> IndentOf(const TXmlSpan &Element) const;
    QString LineBreak() const;

    QString FFileNamePath;
    QByteArray FBom;
    QString FText;
    TXmlSpan FRoot;
};
