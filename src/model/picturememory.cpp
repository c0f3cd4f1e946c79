/*
 * Turns picture sizes into bytes of decoded pixels and weighs them against the machine's physical
 * memory. The three checks share one pattern: an empty string means the memory suffices, otherwise
 * a message is built with the sizes and amounts.
 */
#include "picturememory.h"

#include <QImageReader>

#include <limits>
#include <mutex>
#include <unistd.h>

namespace {

constexpr qint64 BytesPerPixel = 4;
constexpr qint64 MaxBytes = std::numeric_limits<qint64>::max();
constexpr qint64 MB = qint64(1) << 20;
constexpr double GB = double(qint64(1) << 30);

QString InGB(qint64 Bytes)
{
    return QString::number(double(Bytes) / GB, 'f', 1) + QStringLiteral(" GB");
}

} // namespace

qint64 PhysicalMemoryBytes()
{
    return qint64(sysconf(_SC_PHYS_PAGES)) * qint64(sysconf(_SC_PAGESIZE));
}

// Sides of up to 2^31 pixels may multiply to more bytes than 64 bits hold:
// such a picture needs the most there is.
qint64 PictureMemoryBytes(QSize Size)
{
    // The sides are widened before multiplying: their product stays below 2^62, which fits qint64
    // but not int.
    const qint64 Pixels = qint64(Size.width()) * qint64(Size.height());
    // Dividing the limit keeps the test itself from overflowing: two sides near 2^31 give about
    // 2^62 pixels, above the bound of about 2^61, so the result is MaxBytes.
    return Pixels > MaxBytes / BytesPerPixel ? MaxBytes : Pixels * BytesPerPixel;
}

QString PictureMemoryProblem(const QString &FileNamePath, QSize Size)
{
    const qint64 Physical = PhysicalMemoryBytes();
    const qint64 Needed = PictureMemoryBytes(Size);
    if (Needed <= Physical / 2)
        return {};
    return QStringLiteral("The picture \"%1\" is %2 × %3 pixels and would need %4 of memory; this machine has %5, "
                          "and one picture may take at most half of it.")
        .arg(FileNamePath)
        .arg(Size.width())
        .arg(Size.height())
        .arg(InGB(Needed), InGB(Physical));
}

QString MapLayersMemoryProblem(const QString &MapName, QSize Size, int Layers)
{
    const qint64 Physical = PhysicalMemoryBytes();
    const qint64 Picture = PictureMemoryBytes(Size);
    // The layer count is tested first because it is the divisor. Dividing the budget avoids a
    // product that could overflow: with 16 GB and 3 layers, each layer may take 4 GB.
    if (Layers <= 0 || Picture <= Physical / 4 * 3 / Layers)
        return {};
    const qint64 Needed = Picture > MaxBytes / Layers ? MaxBytes : Picture * Layers;
    return QStringLiteral("The map \"%1\" is %2 × %3 pixels; showing it would need %4 of memory, and this "
                          "machine has %5. It is not shown.")
        .arg(MapName)
        .arg(Size.width())
        .arg(Size.height())
        .arg(InGB(Needed), InGB(Physical));
}

QString SnapshotMemoryProblem(QSize Size, int MapLayers)
{
    const qint64 Physical = PhysicalMemoryBytes();
    // The added 1 is the snapshot itself; the message below gives its share alone.
    const qint64 Needed = PictureMemoryBytes(Size) * (MapLayers + 1);
    if (Needed <= Physical / 4 * 3)
        return {};
    return QStringLiteral("A snapshot of the map (%1 × %2 pixels) would need %3 of memory beside the map's, and this "
                          "machine has %4. No snapshot was taken.")
        .arg(Size.width())
        .arg(Size.height())
        .arg(InGB(PictureMemoryBytes(Size)), InGB(Physical));
}

void SetPictureAllocationLimit()
{
    static std::once_flag Once;
    // The reader takes its limit in whole megabytes, so the value is rounded up and does not fall
    // below the physical memory.
    std::call_once(Once, [] { QImageReader::setAllocationLimit(int((PhysicalMemoryBytes() + MB - 1) / MB)); });
}
