/*
 * Adds touch settings to a script handler entry, whose base class still assigns the id and
 * releases the handler.
 */
#include "engine/script/SGTouchScriptHandlerEntry.h"

namespace sg2d {

SGTouchScriptHandlerEntry::SGTouchScriptHandlerEntry(int handler, bool isMultiTouches, int priority,
                                                     bool swallowsTouches)
    : SGScriptHandlerEntry(handler),
      m_bIsMultiTouches(isMultiTouches ? 1 : 0),
      m_nPriority(priority),
      m_bSwallowsTouches(swallowsTouches ? 1 : 0) {}

// The entry is already autoreleased, so a caller that keeps it past the pool's next drain must
// retain it.
SGTouchScriptHandlerEntry* SGTouchScriptHandlerEntry::create(int handler, bool isMultiTouches, int priority,
                                                             bool swallowsTouches) {
    auto* e = new SGTouchScriptHandlerEntry(handler, isMultiTouches, priority, swallowsTouches);
    e->autorelease();
    return e;
}

}  // namespace sg2d
