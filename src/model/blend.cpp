#include "blend.h"

#include <algorithm>
#include <utility>

// BlendRow is the inner loop of drawing one layer onto another, and layers
// are mostly empty. It tests eight source pixels at a time for full
// transparency and blends only the blocks that hold some alpha. Memory, not
// arithmetic, sets its speed: the destination pixels of those blocks are
// scattered, so the row is scanned one chunk ahead and their loads are
// prefetched while the chunk before is blended.

namespace {

constexpr int BlockSize = 8;
constexpr int ChunkBlocks = 64;

// The blocks of one chunk that are not fully transparent.
struct TChunk
{
    int Blocks[ChunkBlocks];
    int Count = 0;
};

bool BlockTransparent(const QRgb *Source)
{
    QRgb Any = 0;
    for (int I = 0; I < BlockSize; ++I)
        Any |= Source[I];
    return (Any >> 24) == 0;
}

// Blends a whole block without branches: BlendPixel with alpha 0 gives the
// destination and with 255 the source exactly, so transparent and opaque
// pixels come out as the rule says. Mixing into a local array first tells
// the compiler that source and destination do not overlap, so it can
// vectorise the loop.
void BlendBlock(QRgb *Dest, const QRgb *Source, uint32_t Master)
{
    QRgb Mixed[BlockSize];
    for (int I = 0; I < BlockSize; ++I)
        Mixed[I] = BlendPixel(Source[I], Dest[I], MulAlpha(Source[I] >> 24, Master));
    std::copy(Mixed, Mixed + BlockSize, Dest);
}

// Collects the blocks First <= b < Last that are not fully transparent and
// prefetches their destination pixels.
void ScanChunk(TChunk &Chunk, QRgb *Dest, const QRgb *Source, int First, int Last)
{
    Chunk.Count = 0;
    for (int Block = First; Block < Last; ++Block)
        if (!BlockTransparent(Source + Block * BlockSize)) {
            __builtin_prefetch(Dest + Block * BlockSize, 1);
            Chunk.Blocks[Chunk.Count++] = Block;
        }
}

void BlendChunk(const TChunk &Chunk, QRgb *Dest, const QRgb *Source, uint32_t Master)
{
    for (int I = 0; I < Chunk.Count; ++I)
        BlendBlock(Dest + Chunk.Blocks[I] * BlockSize, Source + Chunk.Blocks[I] * BlockSize, Master);
}

} // namespace

void BlendRow(QRgb *Dest, const QRgb *Source, int Count, uint32_t Master)
{
    const int Blocks = Count / BlockSize;
    TChunk Chunks[2];
    TChunk *Ahead = &Chunks[0];
    TChunk *Behind = &Chunks[1];
    for (int Block = 0; Block < Blocks; Block += ChunkBlocks) {
        ScanChunk(*Ahead, Dest, Source, Block, std::min(Block + ChunkBlocks, Blocks));
        BlendChunk(*Behind, Dest, Source, Master);
        std::swap(Ahead, Behind);
    }
    BlendChunk(*Behind, Dest, Source, Master);
    for (int I = Blocks * BlockSize; I < Count; ++I)
        Dest[I] = BlendPixel(Source[I], Dest[I], MulAlpha(Source[I] >> 24, Master));
}
