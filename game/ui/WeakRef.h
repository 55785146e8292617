// A listener pointer that reads null once the listener (a WeakTarget) has
// died. Not owning; main thread only.
//
//   ui::WeakRef<ui::ActionListener> listener(window);
//   if (ui::ActionListener* l = listener.get()) l->actionPerformed(source, event);
#pragma once

#include <memory>

#include "game/ui/WeakTarget.h"

namespace ui {

template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target) { reset(target); }  // NOLINT: plain pointers convert on purpose

    void reset(T* target) {
        ptr_ = target;
        token_ = target ? static_cast<const WeakTarget*>(target)->weakToken() : std::weak_ptr<void>();
    }
    // Null when none was set or the listener died.
    T* get() const { return ptr_ && !token_.expired() ? ptr_ : nullptr; }
    // Whether `target` is the one set (alive or not), for "forget it when
    // it is this one" checks.
    bool holds(const T* target) const { return target && ptr_ == target; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<void> token_;
};

}  // namespace ui
