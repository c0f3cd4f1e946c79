// Notes are "notice.rtf" files: a bold heading and a few paragraphs, written
// as plain RTF that word processors and the program's notes editor read.
// A paragraph may carry marks: "**" bold, "//" italic, "__" underline
// around a part of it, and "[center] " or "[red] " at its start.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace demo {

struct Note
{
    QString title;
    QStringList paragraphs;
    bool isEmpty() const { return title.isEmpty() && paragraphs.isEmpty(); }
};

QByteArray toRtf(const Note &note);

} // namespace demo
