/*
 * Creates the single manager on first request and, after a purge, a fresh one with no engine set.
 */
#include "engine/script/SGScriptEngineManager.h"

namespace sg2d {

namespace {
SGScriptEngineManager* s_manager = nullptr;
}

SGScriptEngineManager* SGScriptEngineManager::sharedManager() {
    if (!s_manager) s_manager = new SGScriptEngineManager();
    return s_manager;
}

void SGScriptEngineManager::purgeSharedManager() {
    delete s_manager;
    s_manager = nullptr;
}

}  // namespace sg2d
