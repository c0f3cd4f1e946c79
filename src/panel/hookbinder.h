#pragma once

#include <functional>
#include <utility>

// Binds one of the process-wide hooks (hooks.h) for as long as its owner
// lives: Bind sets the hook, and Unbind, or the binder's end, clears it
// again, but only while the hook still holds what this binder set; a hook
// that another owner has bound since is left alone. A binder is tied to its
// owner's address and cannot be copied or moved.
template <typename THook> class THookBinder;

template <typename R, typename... TArgs> class THookBinder<std::function<R(TArgs...)>>
{
    using THook = std::function<R(TArgs...)>;

    // What the hook holds while bound: the call, marked with its binder.
    struct TBound
    {
        const THookBinder *Binder;
        THook Call;
        R operator()(TArgs... Args) const { return Call(std::forward<TArgs>(Args)...); }
    };

public:
    explicit THookBinder(THook &Hook)
        : FHook(Hook)
    { }
    THookBinder(THook &Hook, THook Call)
        : FHook(Hook)
    {
        Bind(std::move(Call));
    }
    ~THookBinder() { Unbind(); }

    THookBinder(const THookBinder &) = delete;
    THookBinder &operator=(const THookBinder &) = delete;

    void Bind(THook Call) { FHook = TBound { this, std::move(Call) }; }
    void Unbind()
    {
        if (Bound())
            FHook = nullptr;
    }
    // True while the hook holds what this binder set.
    bool Bound() const
    {
        const TBound *Held = FHook.template target<TBound>();
        return Held && Held->Binder == this;
    }

private:
    THook &FHook;
};
