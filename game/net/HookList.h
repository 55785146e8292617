// The plain functions a lower layer calls on one event, each added once by
// the layer above that needs the call (at start-up, from its register
// function): a null one is refused, the same one again is kept once, and
// they run in the order they came. The login's entry requests, the store's
// and the controller's clear hooks and the world's exit and step hooks are
// such lists. Main thread only.
//
//   HookList<void (*)()>& exitHooks() { static HookList<void (*)()> hooks; return hooks; }
//   exitHooks().add(&dropOffer);
//   exitHooks().runAll();
#pragma once

#include <algorithm>
#include <vector>

namespace quorvel {

template <class Hook>
class HookList {
public:
    void add(Hook hook) {
        if (hook != nullptr && std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
    }

    template <class... Args>
    void runAll(Args... args) const {
        for (Hook hook : hooks) hook(args...);
    }

private:
    std::vector<Hook> hooks;
};

}  // namespace quorvel
