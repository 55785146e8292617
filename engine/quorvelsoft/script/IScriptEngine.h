// The script engine as the script bridge and the delegate lists call it.
// No engine is installed in this program; the bridge stays without one.
#pragma once

namespace quorvel {

class IScriptEngine {
public:
    virtual ~IScriptEngine() = default;

    virtual void removeHandler(int id) = 0;
    virtual void pushInt(int value) = 0;
    virtual void pushObject(void* object, const char* className) = 0;
    virtual void pushValue(const void* value, const char* typeName) = 0;
    virtual int prepare(int id) = 0;
    virtual void execute(int id, int argumentCount) = 0;
};

}  // namespace quorvel
