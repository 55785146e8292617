// A layer's script touch handler with its touch settings.
#pragma once

#include "engine/script/SGScriptHandlerEntry.h"

namespace sg2d {

// The settings are fixed at construction, as there are no setters. The handler itself belongs to
// the base class, which releases it on destruction.
class SGTouchScriptHandlerEntry : public SGScriptHandlerEntry {
public:
    SGTouchScriptHandlerEntry(int handler, bool isMultiTouches, int priority, bool swallowsTouches);

    static SGTouchScriptHandlerEntry* create(int handler, bool isMultiTouches, int priority, bool swallowsTouches);

    bool isMultiTouches() const { return m_bIsMultiTouches != 0; }
    int getPriority() const { return m_nPriority; }
    bool getSwallowsTouches() const { return m_bSwallowsTouches != 0; }

private:
    // Flags are stored as 0 or 1 and read back by comparing with zero.
    int m_bIsMultiTouches;
    int m_nPriority;
    int m_bSwallowsTouches;
};

}  // namespace sg2d
