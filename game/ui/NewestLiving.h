// The one object of a class that answers now, for a class of which the
// newest built is the one called (a platform layer's callbacks, a warning on
// screen): an object takes the slot when it is built and gives it back when
// it dies, only while the slot still names it, so a call through the slot
// never reaches a destroyed object and an older one dying leaves a newer one
// named.
//
//   class Sdk2GameBridge_Update : public ui::NewestLiving<Sdk2GameBridge_Update> { ... };
//   if (Sdk2GameBridge_Update* b = ui::NewestLiving<Sdk2GameBridge_Update>::newest()) b->continueStart();
//
// Main thread only.
#pragma once

namespace ui {

template <class T>
class NewestLiving {
public:
    // The newest one still alive, or null.
    static T* newest() { return static_cast<T*>(current_); }

    NewestLiving(const NewestLiving&) = delete;
    NewestLiving& operator=(const NewestLiving&) = delete;

protected:
    NewestLiving() { current_ = this; }
    ~NewestLiving() { forgetNewest(); }

    // For one that stops answering before it dies (on leaving the screen).
    void forgetNewest() {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline NewestLiving* current_ = nullptr;
};

}  // namespace ui
