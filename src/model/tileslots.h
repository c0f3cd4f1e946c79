#pragma once

#include <QImage>

#include <memory>
#include <vector>

// The tiles of a tiled bitmap, one slot each: a slot without a tile costs
// one pointer, which counts for the hundreds of thousands of slots of a
// large map's layer. Copies share the tiles' pixels, as copies of QImage do.
class TTileSlots
{
public:
    TTileSlots() = default;
    TTileSlots(const TTileSlots &Other);
    TTileSlots &operator=(const TTileSlots &Other);
    TTileSlots(TTileSlots &&) = default;
    TTileSlots &operator=(TTileSlots &&) = default;

    // Count slots, none with a tile.
    void Reset(size_t Count);
    size_t Count() const { return FSlots.size(); }
    // The tile in slot Index, or null.
    const QImage *Tile(size_t Index) const { return FSlots[Index].get(); }
    QImage *Tile(size_t Index) { return FSlots[Index].get(); }
    // Tile goes into slot Index, in place of what was there.
    QImage &Put(size_t Index, QImage Tile);

private:
    std::vector<std::unique_ptr<QImage>> FSlots;
};
