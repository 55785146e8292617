/*
 * Fills the shared manor layout for a visit, on top of what the base panel binds. The friend's
 * name and level must be set before bind, since it is bind that writes their labels.
 */
#include "game/features/manor/ManorFriend.h"

#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

ManorFriend* ManorFriend::create() {
    auto* panel = new ManorFriend();
    panel->autorelease();
    return panel;
}

void ManorFriend::bind(ManorBaseData* own, ui::UESurfaceNode* layout) {
    Manor::bind(own, layout);
    if (surface != nullptr) {
        surface->setLabelText("hyname", friendName);
        surface->setLabelText("hylevel", qv::formatPlaceholders("Lv.{0%d}", int(friendLevel)));
    }
    applyLayout();
    startTimer();
}

void ManorFriend::applyLayout() {
    // The mini-game's row ("zcz", its plays and countdown) keeps what the own
    // manor gave it.
    show("button1", false);
    show("button2", false);
    // Shown widgets are set as explicitly as hidden ones, because the layout may still carry the
    // own manor's choices.
    show("button3", true);
    show("back", true);
    show("hyname", true);
    show("hylevel", true);
    show("zck", false);
    show("dh11", false);
    show("hykb", true);
    show("zckb", false);
}

}  // namespace quorvel
