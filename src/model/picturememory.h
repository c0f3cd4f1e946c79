#pragma once

#include <QSize>
#include <QString>

// How much memory pictures may take. A decoded picture takes 4 bytes a
// pixel (the bitmap's ARGB32); one picture may take at most half of the
// machine's physical memory, so that a converted copy still fits beside it.

qint64 PhysicalMemoryBytes();
qint64 PictureMemoryBytes(QSize Size); // saturates at the largest qint64

// Empty when a picture of Size fits; else a message that names
// FileNamePath, its size, the memory it would need and the machine's.
QString PictureMemoryProblem(const QString &FileNamePath, QSize Size);

// Empty when Layers full-size bitmaps of Size (the background among them)
// fit in three quarters of the machine's memory; else a message that names
// the map MapName, its size and layer count, the memory they would need and
// the machine's. A map that passes cannot push the machine into swapping.
QString MapLayersMemoryProblem(const QString &MapName, QSize Size, int Layers);

// Empty when a snapshot of a shown map of Size, one more full-size picture
// beside the layers MapLayersMemoryProblem let through, fits in the same
// three quarters of the machine's memory; else a message that names what
// it would need and the machine's memory.
QString SnapshotMemoryProblem(QSize Size, int MapLayers);

// Sets the image reader's allocation limit, which applies to the whole
// process, to the physical memory: every picture PictureMemoryProblem lets
// through decodes, 16 bits a channel included. Idempotent and thread-safe.
void SetPictureAllocationLimit();
