/*
 * Gives the ids a delegate list holds back to the engine found through ScriptBridge, on request
 * and at destruction.
 */
#include "engine/quorvelsoft/script/ScriptHandlerList.h"

#include <algorithm>

#include "engine/quorvelsoft/script/IScriptEngine.h"
#include "engine/quorvelsoft/script/ScriptBridge.h"

namespace quorvel {
namespace delegates {

ScriptHandlerList::~ScriptHandlerList() { unregisterAll(); }

void ScriptHandlerList::unregisterAll() {
    IScriptEngine* engine = ScriptBridge::getInstance()->getEngine();
    // Returning here keeps the ids, so a later call made with an engine set can still remove them.
    if (!engine) return;
    for (int id : handlerIds) {
        if (id != 0) engine->removeHandler(id);
    }
    handlerIds.clear();
}

void ScriptHandlerList::compact() {
    handlerIds.erase(std::remove(handlerIds.begin(), handlerIds.end(), 0), handlerIds.end());
}

}  // namespace delegates
}  // namespace quorvel
