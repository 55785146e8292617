// A script function reference kept by the engine (a handler plus an id).
//
// Destroying an entry with a handler asks the script engine, when installed,
// to drop that handler.
#pragma once

#include "engine/base/SGObject.h"

namespace sg2d {

class SGScriptHandlerEntry : public SGObject {
public:
    explicit SGScriptHandlerEntry(int handler);
    ~SGScriptHandlerEntry() override;

    static SGScriptHandlerEntry* create(int handler);

    int getHandler() const { return m_nHandler; }
    int getEntryId() const { return m_nEntryId; }

protected:
    int m_nHandler;
    int m_nEntryId;
};

}  // namespace sg2d
