#include "tileslots.h"

#include <utility>

TTileSlots::TTileSlots(const TTileSlots &Other)
{
    *this = Other;
}

TTileSlots &TTileSlots::operator=(const TTileSlots &Other)
{
    if (this == &Other)
        return *this;
    std::vector<std::unique_ptr<QImage>> Slots(Other.FSlots.size());
    for (size_t I = 0; I < Slots.size(); ++I)
        if (const QImage *Tile = Other.Tile(I))
            Slots[I] = std::make_unique<QImage>(*Tile);
    FSlots = std::move(Slots);
    return *this;
}

void TTileSlots::Reset(size_t Count)
{
    FSlots.clear();
    FSlots.resize(Count);
}

QImage &TTileSlots::Put(size_t Index, QImage Tile)
{
    FSlots[Index] = std::make_unique<QImage>(std::move(Tile));
    return *FSlots[Index];
}
