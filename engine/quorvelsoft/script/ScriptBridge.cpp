/*
 * Forwards handler calls to whichever engine is set at that moment; with none, prepareHandler
 * returns 0.
 */
#include "engine/quorvelsoft/script/ScriptBridge.h"

#include "engine/quorvelsoft/script/IScriptEngine.h"

namespace quorvel {

ScriptBridge* ScriptBridge::getInstance() {
    // Never deleted, so a ScriptHandlerList destroyed during static teardown can still call it.
    static ScriptBridge* s_instance = new ScriptBridge();
    return s_instance;
}

int ScriptBridge::prepareHandler(int id) { return engine ? engine->prepare(id) : 0; }

void ScriptBridge::executeHandler(int id, int argumentCount) {
    if (engine) engine->execute(id, argumentCount);
}

void ScriptBridge::pushValue(const void* value, const char* typeName) {
    if (engine) engine->pushValue(value, typeName);
}

}  // namespace quorvel
