/*
 * Gives each entry its own id and, on destruction, hands a nonzero handler back to the installed
 * engine.
 */
#include "engine/script/SGScriptHandlerEntry.h"

#include "engine/script/SGScriptEngineManager.h"
#include "engine/script/SGScriptEngineProtocol.h"

namespace sg2d {

SGScriptHandlerEntry::SGScriptHandlerEntry(int handler) : m_nHandler(handler) {
    // Shared by all entries and incremented before use, so ids start at 1.
    static int newEntryId = 0;
    m_nEntryId = ++newEntryId;
}

SGScriptHandlerEntry::~SGScriptHandlerEntry() {
    if (m_nHandler != 0) {
        if (SGScriptEngineProtocol* engine = SGScriptEngineManager::sharedManager()->getScriptEngine()) {
            engine->removeScriptHandler(m_nHandler);
        }
        m_nHandler = 0;
    }
}

SGScriptHandlerEntry* SGScriptHandlerEntry::create(int handler) {
    auto* e = new SGScriptHandlerEntry(handler);
    e->autorelease();
    return e;
}

}  // namespace sg2d
