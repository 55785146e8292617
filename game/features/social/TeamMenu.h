// The player action popup for a team member, as the team window and the
// HUD team heads open it: the options in their order for the member's
// online state, whether the player leads and the map's scene kind; the
// leader's two options carry the commands that come back to the caller.
//
//   FunctionMenu* menu = teammenu::makeMenu(mate, team, this);   // null: no popup
//   menu->placeAtPoint(touch);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/UiForward.h"

namespace quorvel {

class FunctionMenu;
class Team;

namespace teammenu {

inline constexpr const char* kKick = "kickoutTeam";
inline constexpr const char* kTransfer = "transferLeader";
// The scene kind on which the team votes a kick instead (option 12).
inline constexpr uint8_t kVoteSceneKind = 1;

struct Option {
    int id;
    std::string command;
};

// Before the popup's own filters (legion rights, a limited member).
std::vector<Option> options(bool online, bool playerLeads, uint8_t sceneKind, int teamSize);
// Whether the first record flagged as leader is the player's own.
bool playerLeads(const Team* team, uint32_t ownRoleId);
// A popup from the team page or the heads (source 2) for this member,
// autoreleased; null when the member is the player himself.
FunctionMenu* makeMenu(uint32_t roleId, const std::string& name, bool online, uint8_t limited,
                       ui::ActionListener* listener);

}  // namespace teammenu

}  // namespace quorvel
