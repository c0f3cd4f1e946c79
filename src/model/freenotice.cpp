/*
 * Links a notice and its watches through a shared list of numbered callbacks. The notice owns the
 * list and the watches hold it weakly, so either side may go first.
 */
#include "freenotice.h"

#include <algorithm>
#include <utility>

// The watchers are called after the list has been taken from the notice, so
// that a watcher may release watches, its own included.
TFreeNotice::~TFreeNotice()
{
    const auto Watchers = std::exchange(FWatchers->List, {});
    // Makes the watches' weak pointers expire before the callbacks run, so a Release from inside
    // one finds no list to change.
    FWatchers.reset();
    for (const auto &Watcher : Watchers)
        Watcher.second();
}

TFreeWatch::TFreeWatch(const TFreeNotice &Notice, TFreeNotice::TOnFreed OnFreed)
    : FWatchers(Notice.FWatchers)
    , FId(Notice.FWatchers->NextId++)
{
    Notice.FWatchers->List.emplace_back(FId, std::move(OnFreed));
}

TFreeWatch::TFreeWatch(TFreeWatch &&Other) noexcept
    : FWatchers(std::exchange(Other.FWatchers, {}))
    , FId(std::exchange(Other.FId, -1))
{ }

TFreeWatch &TFreeWatch::operator=(TFreeWatch &&Other) noexcept
{
    if (this != &Other) {
        // Ends the old registration before its number is overwritten; otherwise its callback would
        // stay listed with no watch to remove it.
        Release();
        FWatchers = std::exchange(Other.FWatchers, {});
        FId = std::exchange(Other.FId, -1);
    }
    return *this;
}

void TFreeWatch::Release()
{
    if (const auto Watchers = FWatchers.lock()) {
        auto &List = Watchers->List;
        List.erase(
            std::remove_if(List.begin(), List.end(), [this](const auto &Watcher) { return Watcher.first == FId; }),
            List.end());
    }
    FWatchers.reset();
    FId = -1;
}
