// Script handler ids held by a delegate list (0 marks a removed id).
#pragma once

#include <vector>

namespace quorvel {
namespace delegates {

class ScriptHandlerList {
public:
    ScriptHandlerList() = default;
    ~ScriptHandlerList();
    ScriptHandlerList(const ScriptHandlerList&) = delete;
    ScriptHandlerList& operator=(const ScriptHandlerList&) = delete;

    // With an engine: removes every non-zero id from it, then empties the list.
    void unregisterAll();
    // Drops the zero ids, keeping the order of the rest.
    void compact();

    std::vector<int> handlerIds;
};

}  // namespace delegates
}  // namespace quorvel
