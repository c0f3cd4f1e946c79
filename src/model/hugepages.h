#pragma once

class QImage;

// Asks the kernel to back the pixels of a large picture that nothing has
// written to yet with huge pages where it can, so that writing its rows the
// first time costs one page fault for every 2 MB instead of one for every
// 4 KB. A hint only: the pixels are the same either way, and where the
// system has no such pages nothing changes.
void AdviseHugePages(const QImage &Picture);
