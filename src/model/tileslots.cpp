/*
 * Copies, fills and lists tile slots whose chunks are made on demand. Reset just notes the number
 * of slots; the first Put sizes the list of chunks from it.
 */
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
    // The copy is built aside and moved in last, so a failed allocation leaves this object
    // unchanged.
    std::vector<std::unique_ptr<TChunk>> Chunks(Other.FChunks.size());
    for (size_t C = 0; C < Chunks.size(); ++C) {
        const TChunk *From = Other.FChunks[C].get();
        if (!From)
            continue;
        Chunks[C] = std::make_unique<TChunk>();
        for (size_t I = 0; I < ChunkSize; ++I)
            if (const QImage *Tile = (*From)[I].get())
                (*Chunks[C])[I] = std::make_unique<QImage>(*Tile);
    }
    FCount = Other.FCount;
    FChunks = std::move(Chunks);
    return *this;
}

void TTileSlots::Reset(size_t Count)
{
    FCount = Count;
    FChunks.clear();
}

QImage &TTileSlots::Put(size_t Index, QImage Tile)
{
    // Rounds up: 130 slots need (130 + 63) / 64 = 3 chunks. Index must be below FCount; index 70
    // is slot 6 of chunk 1.
    if (FChunks.empty())
        FChunks.resize((FCount + ChunkSize - 1) / ChunkSize);
    std::unique_ptr<TChunk> &Chunk = FChunks[Index / ChunkSize];
    if (!Chunk)
        Chunk = std::make_unique<TChunk>();
    std::unique_ptr<QImage> &Slot = (*Chunk)[Index % ChunkSize];
    Slot = std::make_unique<QImage>(std::move(Tile));
    return *Slot;
}

std::vector<size_t> TTileSlots::Kept() const
{
    std::vector<size_t> Indexes;
    for (size_t C = 0; C < FChunks.size(); ++C)
        if (const TChunk *Chunk = FChunks[C].get())
            for (size_t I = 0; I < ChunkSize; ++I)
                if ((*Chunk)[I])
                    Indexes.push_back(C * ChunkSize + I);
    return Indexes;
}
