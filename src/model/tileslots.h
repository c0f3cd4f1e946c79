#pragma once

#include <QImage>

#include <array>
#include <memory>
#include <vector>

// The tiles of a tiled bitmap, one slot each. The slots come in chunks of
// ChunkSize, and a chunk is made only when a tile is put into it: a bitmap
// without tiles holds no slots at all, and one with a few tiles holds one
// pointer per chunk besides, so that making, copying and clearing the
// hundreds of thousands of slots of a large map's layer costs what its
// tiles cost, not what its size would. Copies share the tiles' pixels, as
// copies of QImage do.
class TTileSlots
{
public:
    static constexpr size_t ChunkSize = 64;

    TTileSlots() = default;
    TTileSlots(const TTileSlots &Other);
    TTileSlots &operator=(const TTileSlots &Other);
    TTileSlots(TTileSlots &&) = default;
    TTileSlots &operator=(TTileSlots &&) = default;

    // Count slots, none with a tile.
    void Reset(size_t Count);
    size_t Count() const { return FCount; }
    // The tile in slot Index, or null.
    const QImage *Tile(size_t Index) const { return Find(Index); }
    QImage *Tile(size_t Index) { return Find(Index); }
    // Tile goes into slot Index, in place of what was there.
    QImage &Put(size_t Index, QImage Tile);
    // The slots that hold a tile, in ascending order.
    std::vector<size_t> Kept() const;

private:
    using TChunk = std::array<std::unique_ptr<QImage>, ChunkSize>;

    QImage *Find(size_t Index) const
    {
        if (FChunks.empty())
            return nullptr;
        const TChunk *Chunk = FChunks[Index / ChunkSize].get();
        return Chunk ? (*Chunk)[Index % ChunkSize].get() : nullptr;
    }

    size_t FCount = 0;
    std::vector<std::unique_ptr<TChunk>> FChunks; // empty until a tile is put
};
