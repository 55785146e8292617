// Where the item popup's two seed actions go: plant here (action 35, the
// field that opened the seed chooser) and plant everywhere (action 40, every
// empty field). The manor's seed chooser fills the hook while it is open
// and empties it when it goes, so the item floor never names the manor. An
// empty hook is "no chooser open".
//
//   quorvel::SeedPlantHook& hook = quorvel::SeedPlantHook::get();
//   if (hook.plantHere == nullptr) { /* no chooser */ } else hook.plantHere();
//
// Main thread only.
#pragma once

namespace quorvel {

struct SeedPlantHook {
    void (*plantHere)() = nullptr;
    void (*plantEverywhere)() = nullptr;

    static SeedPlantHook& get() {
        static SeedPlantHook hook;
        return hook;
    }
};

}  // namespace quorvel
