// What the notification strip tells the first top-up offer's window once per
// tick: the offer's time left (the text and colour of the strip's own
// label) and the offer's end. The window registers itself while it is open
// and leaves when it dies, so the strip names no feature.
//
//   quorvel::OfferCountdownListener::set(this);     // the window opens
//   quorvel::OfferCountdownListener::leave(this);   // its destructor
//
// Main thread only.
#pragma once

#include <string>

#include "engine/quorvelsoft/graphics/GraphicsDefs.h"

namespace quorvel {

class OfferCountdownListener {
public:
    virtual ~OfferCountdownListener() = default;
    virtual void onOfferCountdown(const std::string& text, const qv::QVColor4F& colour) = 0;
    virtual void onOfferOver() = 0;

    static OfferCountdownListener* current() { return slot(); }
    static void set(OfferCountdownListener* listener) { slot() = listener; }
    // Clears the slot only when it still names this listener.
    static void leave(OfferCountdownListener* listener) {
        if (slot() == listener) slot() = nullptr;
    }

private:
    static OfferCountdownListener*& slot() {
        static OfferCountdownListener* s = nullptr;
        return s;
    }
};

}  // namespace quorvel
