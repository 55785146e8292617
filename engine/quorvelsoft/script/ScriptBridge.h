// The process-wide hook to an optional script engine.
//
// Without an engine (always, in this program) every call is a no-op, so
// delegate lists with script handler ids never reach script code.
#pragma once

#include <typeinfo>

namespace quorvel {

class IScriptEngine;

class ScriptBridge {
public:
    static ScriptBridge* getInstance();

    IScriptEngine* getEngine() const { return engine; }
    // Not owned. For tests and a future engine; the program sets none.
    void setEngine(IScriptEngine* e) { engine = e; }

    int prepareHandler(int id);
    void executeHandler(int id, int argumentCount);
    void pushValue(const void* value, const char* typeName);

    // Hands value, named by its type, to handler id. Nothing without an engine.
    template <typename T>
    void invoke(int id, T value) {
        if (!engine) return;
        prepareHandler(id);
        pushValue(&value, typeid(T).name());
        executeHandler(id, 1);
    }

    template <typename T1, typename T2>
    void invoke(int id, T1 first, T2 second) {
        if (!engine) return;
        prepareHandler(id);
        pushValue(&first, typeid(T1).name());
        pushValue(&second, typeid(T2).name());
        executeHandler(id, 2);
    }

private:
    ScriptBridge() = default;
    IScriptEngine* engine = nullptr;
};

}  // namespace quorvel
