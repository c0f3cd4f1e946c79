#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include "writeservice.h"

// Small helpers over Qt's DOM for the program's XML files: elements are
// found by name among the children of an element (the first of a name
// counts); the document element's own name is never checked.

// Loads FileNamePath as an XML document; throws EKivoError naming the file,
// line and column when it cannot be read or is not well-formed, and without
// building a document when its elements nest more than 256 levels deep or
// the file is larger than filesizelimit.h allows.
QDomDocument LoadXmlDocument(const QString &FileNamePath);

// Writes Document as UTF-8 with the declaration <?xml version="1.0"
// encoding="utf-8"?>, indented by one blank per level, through the write
// service: a failed write leaves the old file as it was, and an unchanged
// document does not touch the file. A document whose text would not read
// back as XML is refused without writing.
TWriteResult SaveXmlDocument(const QDomDocument &Document, const QString &FileNamePath);

// A new document holding only an empty document element named Name.
QDomDocument NewXmlDocument(const QString &Name);

// The first child element of Parent named Name, appended when there is none.
QDomElement ChildOrAppend(QDomElement Parent, const QString &Name);

// Replaces the content of Element by Text (an empty Text leaves it empty).
void SetElementText(QDomElement Element, const QString &Text);

// The text of a list entry: an element's text or a text node's value;
// comments and other nodes give an empty text.
QString NodeText(const QDomNode &Node);

// Whether an XML 1.0 document can hold Text: no control characters other
// than tab, line feed and carriage return, no U+FFFE or U+FFFF and no
// unpaired surrogates. Qt's DOM writes such characters raw and then cannot
// read its own file.
bool IsXmlText(const QString &Text);

// The first child element of Parent named Name; throws EKivoError naming the
// element when there is none.
QDomElement RequiredChild(const QDomElement &Parent, const QString &Name);
