// Holds the installed script engine, if any (never, in this program).
//
// Hooks read getScriptEngine() and skip their work when it is null.
#pragma once

namespace sg2d {

class SGScriptEngineProtocol;

class SGScriptEngineManager {
public:
    static SGScriptEngineManager* sharedManager();
    static void purgeSharedManager();

    SGScriptEngineProtocol* getScriptEngine() const { return m_pScriptEngine; }
    // Not owned. Kept for tests and a future engine; nothing here sets it.
    void setScriptEngine(SGScriptEngineProtocol* engine) { m_pScriptEngine = engine; }
    void removeScriptEngine() { m_pScriptEngine = nullptr; }

private:
    SGScriptEngineManager() = default;
    SGScriptEngineProtocol* m_pScriptEngine = nullptr;
};

}  // namespace sg2d
