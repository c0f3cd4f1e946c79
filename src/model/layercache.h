#pragma once

#include "bitmap32.h"

#include <QString>

#include <list>

class TGSMainlayer;
class TLayerGroupBase;

// What a group's layer showed: the main layer drawn, its change time stamp
// at that drawing and whether the boxes were left out. A change time stamp
// begins with the main layer's number, unique in the program's run, and is
// renewed by every change of the main layer's files, so an equal key means
// equal pixels.
struct TLayerCacheKey
{
    const TLayerGroupBase *Group = nullptr;
    const TGSMainlayer *Mainlayer = nullptr;
    QString ChangeTimeStamp;
    bool WithoutBoxes = false;

    bool operator==(const TLayerCacheKey &) const = default;
};

// The layers the map view composed last (PNG layers, embedded graphics and
// boxes), so that a group switching back to a main layer it showed shows it
// again without reading its PNG layers. Holds copies of the bitmaps, which
// share their pixels with the view's layer until either is drawn on. The
// least recently used layers go first once the kept bytes exceed the budget.
// Keys are compared, never followed: a main layer may go before its entries.
class TLayerCache
{
public:
    // An eighth of the machine's physical memory.
    static qint64 DefaultBudgetBytes();

    explicit TLayerCache(qint64 BudgetBytes = DefaultBudgetBytes());

    // The layer kept under Key, now the most recently used; null when none.
    const TBitmap32 *Find(const TLayerCacheKey &Key);
    // Keeps Layer under Key as the most recently used, in place of the
    // main layer's entries of other change time stamps, which can no longer
    // be asked for; then lets go of the least recently used ones while the
    // budget is exceeded, Layer itself when it alone exceeds it.
    void Store(const TLayerCacheKey &Key, const TBitmap32 &Layer);
    void Clear();

    qint64 BudgetBytes() const { return FBudgetBytes; }
    // Lets go of the least recently used layers that the new budget leaves no room for.
    void SetBudgetBytes(qint64 BudgetBytes);
    qint64 Bytes() const { return FBytes; }
    int Count() const { return int(FEntries.size()); }

private:
    struct TEntry
    {
        TLayerCacheKey Key;
        TBitmap32 Layer;
        qint64 Bytes = 0;
    };

    std::list<TEntry>::iterator Erase(std::list<TEntry>::iterator Entry);
    void Evict();

    qint64 FBudgetBytes;
    qint64 FBytes = 0;
    std::list<TEntry> FEntries; // the most recently used first
};
