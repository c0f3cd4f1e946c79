/*
 * Keeps bitmaps in a list ordered by last use and bounded by a byte budget. Find and Store put
 * their entry at the front, and Evict takes entries from the back. FBytes is the sum of the
 * entries' Bytes, so single entries must be removed through Erase.
 */
#include "layercache.h"

#include "picturememory.h"

qint64 TLayerCache::DefaultBudgetBytes()
{
    return PhysicalMemoryBytes() / 8;
}

TLayerCache::TLayerCache(qint64 BudgetBytes)
    : FBudgetBytes(BudgetBytes)
{ }

const TBitmap32 *TLayerCache::Find(const TLayerCacheKey &Key)
{
    for (auto Entry = FEntries.begin(); Entry != FEntries.end(); ++Entry)
        if (Entry->Key == Key) {
            // Splicing relinks the node without copying the bitmap. The pointer returned holds
            // until that entry is erased, which a later Store or SetBudgetBytes may do.
            FEntries.splice(FEntries.begin(), FEntries, Entry);
            return &FEntries.front().Layer;
        }
    return nullptr;
}

// Entries of the same stamp with the other flag stay: they can still be
// asked for when "Draw Without Boxes" is toggled back.
void TLayerCache::Store(const TLayerCacheKey &Key, const TBitmap32 &Layer)
{
    for (auto Entry = FEntries.begin(); Entry != FEntries.end();)
        if (Entry->Key.Mainlayer == Key.Mainlayer && Entry->Key.Group == Key.Group
            && (Entry->Key.ChangeTimeStamp != Key.ChangeTimeStamp || Entry->Key.WithoutBoxes == Key.WithoutBoxes))
            Entry = Erase(Entry);
        else
            ++Entry;
    // Measured once and kept in the entry, so that Erase subtracts exactly what was added here.
    const qint64 Bytes = Layer.StoredBytes();
    FEntries.push_front({ Key, Layer, Bytes });
    FBytes += Bytes;
    Evict();
}

void TLayerCache::Clear()
{
    FEntries.clear();
    FBytes = 0;
}

void TLayerCache::SetBudgetBytes(qint64 BudgetBytes)
{
    FBudgetBytes = BudgetBytes;
    Evict();
}

std::list<TLayerCache::TEntry>::iterator TLayerCache::Erase(std::list<TEntry>::iterator Entry)
{
    FBytes -= Entry->Bytes;
    return FEntries.erase(Entry);
}

void TLayerCache::Evict()
{
    while (FBytes > FBudgetBytes)
        Erase(std::prev(FEntries.end()));
}
