/*
 * Rounds a picture's pixel range inward to 2 MB boundaries for madvise.
 */
#include "hugepages.h"

#include <QImage>

#include <cstdint>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {

constexpr std::uintptr_t HugePageBytes = std::uintptr_t(2) << 20;

} // namespace

void AdviseHugePages(const QImage &Picture)
{
#ifdef Q_OS_LINUX
    // Only the huge pages that lie wholly within the pixels.
    const auto First = reinterpret_cast<std::uintptr_t>(Picture.constBits());
    // Pixels from 3 MB to 9 MB give Start 4 MB and End 8 MB.
    const std::uintptr_t Start = (First + HugePageBytes - 1) & ~(HugePageBytes - 1);
    const std::uintptr_t End = (First + std::uintptr_t(Picture.sizeInBytes())) & ~(HugePageBytes - 1);
    // A small picture can put End below Start, and the unsigned length would wrap.
    if (End > Start)
        madvise(reinterpret_cast<void *>(Start), End - Start, MADV_HUGEPAGE);
#else
    Q_UNUSED(Picture);
#endif
}
