/*
 * Reads the symbol library's two lists from its XML settings and writes them back.
 * UpdatePicLibSettings loads the document, lets the caller's function change it in memory and
 * saves the whole of it, so elements that function leaves alone survive. The two Put functions
 * replace their list completely, which means a caller must pass the full list and not just the new
 * entries.
 */
#include "piclibsettings.h"

#include "model/kivoerror.h"
#include "model/textutils.h"
#include "model/xmlutils.h"

#include <QFileInfo>

namespace {

const QString LastUsedPicsName = QStringLiteral("lastusedpics");
const QString PngSizeName = QStringLiteral("pngsize");
const QString ItemName = QStringLiteral("item");
const QString NameAttribute = QStringLiteral("name");

// The element Name of the document element, emptied; added when missing.
QDomElement EmptiedChild(QDomDocument &Document, const QString &Name)
{
    QDomElement Element = ChildOrAppend(Document.documentElement(), Name);
    SetElementText(Element, QString());
    return Element;
}

} // namespace

std::optional<QDomDocument> ReadPicLibSettings(const QString &FileNamePath)
{
    if (!QFileInfo::exists(FileNamePath))
        return std::nullopt;
    try {
        QDomDocument Document = LoadXmlDocument(FileNamePath);
        // A document without a root element counts as unreadable, so the other functions can rely
        // on there being one to look in or append to.
        if (Document.documentElement().isNull())
            return std::nullopt;
        return Document;
    } catch (const EKivoError &) {
        return std::nullopt;
    }
}

std::optional<QStringList> LastUsedPics(const QDomDocument &Document)
{
    const QDomElement List = Document.documentElement().firstChildElement(LastUsedPicsName);
    // No value means the element is missing; an element without usable entries gives an empty list
    // instead, so callers can tell the two apart.
    if (List.isNull())
        return std::nullopt;
    QStringList Pics;
    // The children are taken whatever their element name is. A path that names a folder is dropped
    // as well, because isFile() is false for it.
    for (QDomElement Item = List.firstChildElement(); !Item.isNull(); Item = Item.nextSiblingElement())
        if (QFileInfo(Item.text()).isFile())
            Pics << Item.text();
    return Pics;
}

std::vector<TPngItemSetting> PngSizes(const QDomDocument &Document)
{
    std::vector<TPngItemSetting> Sizes;
    const QDomElement List = Document.documentElement().firstChildElement(PngSizeName);
    for (QDomElement Item = List.firstChildElement(); !Item.isNull(); Item = Item.nextSiblingElement())
        if (const std::optional<int> Zoom = ParseDecimalInt(Item.text().trimmed()))
            Sizes.push_back({ Item.attribute(NameAttribute), *Zoom });
    return Sizes;
}

// A path or id that an XML document cannot hold is left out: written raw,
// it would make the file unreadable.
void PutLastUsedPics(QDomDocument &Document, const QStringList &Pics)
{
    QDomElement List = EmptiedChild(Document, LastUsedPicsName);
    for (const QString &Pic : Pics)
        if (IsXmlText(Pic))
            SetElementText(List.appendChild(Document.createElement(ItemName)).toElement(), Pic);
}

void PutPngSizes(QDomDocument &Document, const std::vector<TPngItemSetting> &Sizes)
{
    QDomElement List = EmptiedChild(Document, PngSizeName);
    for (const TPngItemSetting &Size : Sizes) {
        if (!IsXmlText(Size.itemid))
            continue;
        // QDomElement is a handle to a shared node, so the attribute and text set after appending
        // still reach the document.
        QDomElement Item = List.appendChild(Document.createElement(ItemName)).toElement();
        Item.setAttribute(NameAttribute, Size.itemid);
        SetElementText(Item, QString::number(Size.zoom));
    }
}

TWriteResult UpdatePicLibSettings(const QString &FileNamePath, const std::function<void(QDomDocument &)> &Change)
{
    std::optional<QDomDocument> Document = ReadPicLibSettings(FileNamePath);
    // Success here means that nothing had to be written; Change has not been called, so a caller
    // must not count on its side effects.
    if (!Document)
        return TWriteResult::Success();
    Change(*Document);
    return SaveXmlDocument(*Document, FileNamePath);
}
