#pragma once

#include <functional>
#include <memory>
#include <vector>

// Tells whoever keeps a plain pointer to an object that the object is being
// freed. The object holds a TFreeNotice; a keeper registers a TFreeWatch on
// it and is called once, while the object goes, unless it let go of the
// watch before. A copied object starts without watchers.
class TFreeNotice
{
public:
    using TOnFreed = std::function<void()>;

    TFreeNotice() = default;
    TFreeNotice(const TFreeNotice &) { }
    TFreeNotice &operator=(const TFreeNotice &) { return *this; }
    ~TFreeNotice();

private:
    friend class TFreeWatch;
    struct TWatchers
    {
        int NextId = 0;
        std::vector<std::pair<int, TOnFreed>> List;
    };
    std::shared_ptr<TWatchers> FWatchers = std::make_shared<TWatchers>();
};

// A registration with one TFreeNotice; it ends with the watch, with Release,
// or when the notice has called it.
class TFreeWatch
{
public:
    TFreeWatch() = default;
    TFreeWatch(const TFreeNotice &Notice, TFreeNotice::TOnFreed OnFreed);
    ~TFreeWatch() { Release(); }

    TFreeWatch(const TFreeWatch &) = delete;
    TFreeWatch &operator=(const TFreeWatch &) = delete;
    TFreeWatch(TFreeWatch &&Other) noexcept;
    TFreeWatch &operator=(TFreeWatch &&Other) noexcept;

    void Release();

private:
    std::weak_ptr<TFreeNotice::TWatchers> FWatchers;
    int FId = -1;
};
