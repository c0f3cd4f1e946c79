#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// Small helpers over Qt's DOM for the program's XML files: elements are
// found by name among the children of an element (the first of a name
// counts); the document element's own name is never checked.

// Loads FileNamePath as an XML document; throws EKivoError naming the file,
// line and column when it cannot be read or is not well-formed.
QDomDocument LoadXmlDocument(const QString &FileNamePath);

// The first child element of Parent named Name; throws EKivoError naming the
// element when there is none.
QDomElement RequiredChild(const QDomElement &Parent, const QString &Name);
