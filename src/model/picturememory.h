#pragma once

#include <QSize>
#include <QString>

// How much memory pictures may take. A decoded picture takes 4 bytes a
// pixel (the bitmap's ARGB32); one picture may take at most half of the
// machine's physical memory, so that a converted copy still fits beside it.

qint64 PhysicalMemoryBytes();
qint64 PictureMemoryBytes(QSize Size);

// Empty when a picture of Size fits; else a message that names
// FileNamePath, its size, the memory it would need and the machine's.
QString PictureMemoryProblem(const QString &FileNamePath, QSize Size);

// Sets the image reader's allocation limit, which applies to the whole
// process, to the physical memory: every picture PictureMemoryProblem lets
// through decodes, 16 bits a channel included. Idempotent and thread-safe.
void SetPictureAllocationLimit();
