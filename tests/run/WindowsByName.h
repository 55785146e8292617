// What the run tests that go through every window by its registered name
// share: make run's world, the names chosen from the environment, and the
// opener that comes to a window as a player does (the NPC dialog with the
// nearest NPC, as a tap on him opens it).
#pragma once

#include <set>
#include <string>

namespace runtest {

// make run's world (tools/run.sh), without the voice store it starts beside.
extern const char* const kMakeRunWorld;

// The names a variable of the environment lists, name,name; empty when
// it is not set (every registered name).
std::set<std::string> namesIn(const char* variable);
// A number from the environment, or the fallback.
int envInt(const char* variable, int fallback);

// False when nothing could be asked for: the NPC dialog on a map without
// an NPC.
bool openByName(const std::string& name);

// The same, the detail windows a player opens from a list's entry (a skill
// of the skill tree, a drop list's skill, a node of the soul tree, the
// auto-fight's potion) with one of the sample world's entries: by an id
// the world does not know they would wait out the server's time-out.
bool openWithSampleEntry(const std::string& name);

}  // namespace runtest
