// What the notification strip tells the open online-time gift window: the
// seconds it was handed, each tick's time text, and the moment the gift can
// be claimed. The window registers itself while it is open and leaves when
// it dies, so the strip names no feature.
//
//   quorvel::OnlineGiftListener::set(this);     // the window opens
//   quorvel::OnlineGiftListener::leave(this);   // its destructor
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

class OnlineGiftListener {
public:
    virtual ~OnlineGiftListener() = default;
    virtual void setRemainingSeconds(int32_t seconds) = 0;
    virtual void showCountdownText(const std::string& text) = 0;
    virtual void showClaimable() = 0;

    static OnlineGiftListener* current() { return slot(); }
    static void set(OnlineGiftListener* listener) { slot() = listener; }
    // Clears the slot only when it still names this listener.
    static void leave(OnlineGiftListener* listener) {
        if (slot() == listener) slot() = nullptr;
    }

private:
    static OnlineGiftListener*& slot() {
        static OnlineGiftListener* s = nullptr;
        return s;
    }
};

}  // namespace quorvel
