#pragma once

#include <QString>

class QFile;

// Files the program reads whole are refused, before they are read, when
// they are far larger than such a file ever is: such a file is damaged or
// not what its name says, and its parsed document would take many times its
// size in memory.

// A settings file ("config.xml" and the other XML files) holds a few
// kilobytes.
constexpr qint64 MaxXmlFileBytes = qint64(64) << 20;
// A note may hold pictures, which are passed over when it is read.
constexpr qint64 MaxNoteFileBytes = qint64(256) << 20;

// Empty when the open File has at most Limit bytes; else a message that
// names FileNamePath, its size and the limit.
QString WholeReadSizeProblem(const QFile &File, const QString &FileNamePath, qint64 Limit);
