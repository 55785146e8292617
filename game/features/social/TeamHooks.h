// What the team models change outside themselves: the HUD heads, the
// task/team panel's team tab, the head icon's leader mark and the team mark
// of players on the map. The models call this one face, which the social
// feature installs at start-up, so Team names no window and no other
// feature; a test installs its own to watch the models.
//
//   if (quorvel::TeamHooks* h = quorvel::TeamHooks::get()) h->mateAdded(mate);
//
// Main thread only.
#pragma once

#include <cstdint>

namespace quorvel {

struct TeamMate;
class BotTeamMate;

class TeamHooks {
public:
    virtual ~TeamHooks() = default;

    // The own player's role id, 0 before the world has one.
    virtual uint32_t ownRoleId() = 0;
    // The team mark of the player with this role id, when he is on the map.
    virtual void markPlayer(uint32_t roleId, bool mate) = 0;
    virtual void showTeamButton() = 0;
    // Hides the team tab's button and shows the task tab.
    virtual void hideTeamButton() = 0;
    virtual void setLeaderMark(bool shown) = 0;

    // The heads: a mate read (given a free head unless he is the player), a
    // record changed (its head redrawn when it has one), records gone (the
    // heads rebuilt from the team in the store), the team emptied.
    virtual void mateAdded(const TeamMate& mate) = 0;
    virtual void mateChanged(const TeamMate& mate) = 0;
    virtual void matesChanged() = 0;
    virtual void teamCleared() = 0;
    virtual void botMateAdded(const BotTeamMate& mate) = 0;
    virtual void botMateChanged(const BotTeamMate& mate) = 0;

    // The installed face (not owned); null before the feature installs one.
    static TeamHooks* get();
    static void install(TeamHooks* hooks);
};

}  // namespace quorvel
