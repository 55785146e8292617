/*
 * Builds the popup for one team member: options decides the entries from plain values, playerLeads
 * supplies one of those values, and makeMenu gathers the state and fills the menu. Since options
 * reads no global state, its order can be checked without a popup.
 */
#include "game/features/social/TeamMenu.h"

#include "game/core/UserData.h"
#include "game/features/social/FunctionMenu.h"
#include "game/features/social/Team.h"
#include "game/world/Player.h"

namespace quorvel::teammenu {

std::vector<Option> options(bool online, bool leads, uint8_t sceneKind, int teamSize) {
    using F = FunctionMenu;
    // The order here is the order of adding. An offline member, seen by a player who does not lead
    // on an ordinary scene, gets add friend, mail and blacklist.
    std::vector<Option> out;
    if (online) out.insert(out.end(), {{F::kPrivateChat, ""}, {F::kInfo, ""}, {F::kPetView, ""}});
    out.push_back({F::kAddFriend, ""});
    if (sceneKind == kVoteSceneKind) {
        // A vote needs a third member: a team of 2 gets no entry, a team of 3 does.
        if (teamSize > 2) out.push_back({F::kKickProposal, ""});
    } else if (leads) {
        out.push_back({F::kTeamKick, kKick});
        // An offline member can be removed but not made leader.
        if (online) out.push_back({F::kTeamLeader, kTransfer});
    }
    if (online) out.push_back({F::kLegionInvite, ""});
    out.insert(out.end(), {{F::kMail, ""}, {F::kBlackList, ""}});
    return out;
}

bool playerLeads(const Team* team, uint32_t ownRoleId) {
    if (team == nullptr) return false;
    for (const TeamMate* m : team->getMates()) {
        if (m->leader) return m->roleId == ownRoleId;
    }
    return false;
}

FunctionMenu* makeMenu(uint32_t roleId, const std::string& name, bool online, uint8_t limited,
                       ui::ActionListener* listener) {
    Player* own = Player::getLocalPlayer();
    // Without a local player the own id is 0, so only role id 0 counts as the player himself.
    const uint32_t ownId = own != nullptr ? uint32_t(own->getRoleId()) : 0;
    if (roleId == ownId) return nullptr;
    const Team* team = g_userData != nullptr ? dynamic_cast<const Team*>(g_userData->getTeam()) : nullptr;
    const uint8_t kind = g_userData != nullptr ? g_userData->scene().sceneKind : 0;
    FunctionMenu* menu = FunctionMenu::create();
    // Limited before the options: the popup drops what a limited member may not get.
    menu->setLimited(limited);
    for (const Option& o : options(online, playerLeads(team, ownId), kind, team != nullptr ? team->getMateCount() : 0)) {
        menu->addOption(o.id, o.command);
    }
    if (!menu->initWithSource(FunctionMenu::kFromTeam, listener)) return nullptr;
    menu->setTargetName(name);
    menu->setTargetRoleId(roleId);
    return menu;
}

}  // namespace quorvel::teammenu
