/*
 * Reads the run tests' settings from the environment and opens windows by their registered names.
 * A name goes first through a small table of sample arguments, and one not found there falls
 * through to the plain opening, where the NPC menu alone needs a unit from the current world.
 */
#include "tests/run/WindowsByName.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

#include "game/ui/MenuOpeners.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "tests/run/PlayChapter.h"

namespace runtest {

// The pieces join into one string, so each but the last must end in a space or two flags would
// fuse.
const char* const kMakeRunWorld =
    "--questions --inventory --gift-pack --hud --character --bag --chat-dialogs --npc-shop --auction --enhance "
    "--guide --supply --cash-shop --gems --fashion --item-services --prologue --legion --legion-npc --pets "
    "--dungeons --payment --activities --friends --rewards --legion-manage --rankings --legion-battle --soul "
    "--avatar --mounts --events --caravan --team --mail --pvp --marriage --heroes --manor";

// Unset or empty gives an empty set, which the callers take as no filter. Spaces are kept: "a, b"
// yields "a" and " b".
std::set<std::string> namesIn(const char* variable) {
    std::set<std::string> names;
    const char* v = std::getenv(variable);
    std::stringstream list(v != nullptr ? v : "");
    for (std::string name; std::getline(list, name, ',');) {
        if (!name.empty()) names.insert(name);
    }
    return names;
}

// Text that is not a number gives 0, not the fallback.
int envInt(const char* variable, int fallback) {
    const char* v = std::getenv(variable);
    return v != nullptr && *v != '\0' ? std::atoi(v) : fallback;
}

// True means the opening was asked for, not that a window shows; false comes only when the NPC
// menu finds no unit to name.
bool openByName(const std::string& name) {
    if (name != quorvel::MenuOpeners::kNpcMenu) {
        quorvel::MenuOpeners::open(hudStack(), name);
        return true;
    }
    quorvel::Npc* npc = world() != nullptr ? world()->findNearestNpc() : nullptr;
    if (npc == nullptr || npc->getUnitId() == nullptr) return false;
    quorvel::MenuOpeners::open(hudStack(), name, quorvel::MenuArgs{{int64_t(npc->getUnitId()->toU64()), -1}, {}});
    return true;
}

bool openWithSampleEntry(const std::string& name) {
    static const std::map<std::string, std::vector<int64_t>> kOpenedWith = {
        {quorvel::skillwindows::kSkillDetail, {101, 0}},
        {quorvel::MenuOpeners::kSkillQueryDetail, {951, 3}},
        {quorvel::skillwindows::kSoulSkillDetail, {601}},
        {quorvel::MenuOpeners::kPickupItemDetail, {9001, 0}},
    };
    if (auto with = kOpenedWith.find(name); with != kOpenedWith.end()) {
        quorvel::MenuOpeners::open(hudStack(), name, quorvel::MenuArgs(with->second));
        return true;
    }
    return openByName(name);
}

}  // namespace runtest
