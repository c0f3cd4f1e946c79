/*
 * Updates a main layer's config by loading the document, changing only the caption and conditions,
 * and saving it whole. Working on the loaded document is what preserves the elements it does not
 * touch. Failures come back as a result that names the path concerned, and the folder is created
 * only after the texts have passed their check.
 */
#include "mainlayerconfig.h"

#include "fileutils.h"
#include "kivoerror.h"
#include "xmlutils.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The document of FileNamePath, or a new one when there is no such file.
// Throws EKivoError when the file is there but cannot be read.
QDomDocument ExistingOrNewDocument(const QString &FileNamePath)
{
    QDomDocument Document;
    if (QFileInfo::exists(FileNamePath))
        Document = LoadXmlDocument(FileNamePath);
    // A new document has no root element yet, and the caller appends its children to the root.
    if (Document.documentElement().isNull())
        Document.appendChild(Document.createElement(QStringLiteral("gslayer")));
    return Document;
}

void SetConditions(QDomElement Root, const QStringList &Conditions)
{
    QDomElement Element = ChildOrAppend(Root, QStringLiteral("conditions"));
    // The old entries go first, so the element ends up with exactly the new list; an empty list
    // leaves it empty.
    while (!Element.firstChild().isNull())
        Element.removeChild(Element.firstChild());
    for (const QString &Condition : Conditions)
        SetElementText(Element.appendChild(Root.ownerDocument().createElement(QStringLiteral("condition"))).toElement(),
            Condition);
}

TWriteResult SaveInFolder(const QString &LayerFolder, const QString &Caption, const QStringList &Conditions)
{
    const QString FileNamePath = FindEntryIgnoringCase(LayerFolder, QStringLiteral("config.xml"));
    QDomDocument Document;
    try {
        Document = ExistingOrNewDocument(FileNamePath);
    } catch (const EKivoError &Error) {
        // Returning here keeps an existing but unreadable file from being replaced by a new
        // document.
        return TWriteResult::Failure(FileNamePath, Error.Message());
    }
    QDomElement Root = Document.documentElement();
    SetElementText(ChildOrAppend(Root, QStringLiteral("caption")), Caption);
    SetConditions(Root, Conditions);
    ChildOrAppend(Root, QStringLiteral("pnglayers"));
    return SaveXmlDocument(Document, FileNamePath);
}

} // namespace

TWriteResult WriteMainlayerConfig(const QString &LayerFolder, const QString &Caption, const QStringList &Conditions)
{
    const QString FileNamePath = LayerFolder + QStringLiteral("/config.xml");
    if (!IsXmlText(Caption) || !std::all_of(Conditions.cbegin(), Conditions.cend(), IsXmlText))
        return TWriteResult::Failure(FileNamePath, QStringLiteral("the text holds a control character"));
    const bool Created = !QFileInfo(LayerFolder).isDir();
    if (Created && !QDir().mkdir(LayerFolder))
        return TWriteResult::Failure(LayerFolder, QStringLiteral("the folder cannot be created"));
    const TWriteResult Result = SaveInFolder(LayerFolder, Caption, Conditions);
    // Created limits the removal to a folder made by this call; rmdir removes only an empty
    // folder.
    if (!Result.Ok() && Created)
        QDir().rmdir(LayerFolder);
    return Result;
}
