// The manor window's mini-game: the opening reply (its paid-play question),
// the game set up as the window's panel in place of the own manor, and its
// rules pop-up.
#include "game/features/manor/ManorUI.h"

#include "engine/base/SGArray.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/manor/ManorBaseData.h"
#include "game/features/manor/ManorGame.h"
#include "game/net/ManorGameMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TextColours.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

void ManorUI::onGame(NetPackage* packet) {
    notice::stopWaiting();
    // Paid play is first a question. The view, the panel and the stored numbers stay as they are
    // until a later reply brings the game itself.
    if (packet->getFlag() == msg::manor::kGamePaidPlay) {
        confirm("enterGameConfirm", "enterGameCancel", Response::readServerMessage(packet));
        return;
    }
    ReplyHolder<ManorGameReply> reply =
        ui::answer<ManorGameReply>(packet, ManorGameReply::kTypeField, "ManorUI", "a damaged game reply");
    if (!reply) return;
    if (baseData == nullptr || surface == nullptr) return;
    // From here the handlers that test for the own or the friend's view drop their replies, so
    // late field answers cannot touch the game's panel.
    viewState = kGameView;
    ManorGame* game = ManorGame::create();
    baseData->setPlaysLeft(reply->playsLeft);
    baseData->setRestoreSeconds(reply->restoreSeconds);
    game->setPlantLook(reply->plantLook);
    game->setRuleText(reply->ruleText);
    game->setForcedThreshold(reply->forcedThreshold);
    game->setRules(reply->rules);
    game->setInsects(reply->insects);
    game->setFormations(reply->formations);
    game->setRewardExponent(reply->rewardExponent);
    game->setRewardCap(reply->rewardCap);
    game->setGameOverListener(this);
    // Counted from the outgoing panel, so this has to come before setPanel puts the game in its
    // place; without a panel the game is set up with 0.
    const int fieldCount = panel != nullptr && panel->getFields() != nullptr ? int(panel->getFields()->count()) : 0;
    game->setup(baseData, surface, fieldCount, kFirstFieldTag);
    setPanel(game);
    // With rules to show, the game is set up but not started; the start animation is then left to
    // startGameAfterRules. Otherwise it plays at once.
    if (reply->showRules) {
        // The rules are the server's own markup.
        PopUpNode::addPopUp(items::popUpNode(), "gameRule", "", reply->ruleText, this, 0, 0, 0, 0, false, ui::kWhite);
    } else {
        game->playStartAnimation();
    }
    updateSowHint(false);
}

void ManorUI::startGameAfterRules() {
    // The panel may have been replaced while the rules were open. The cast then gives null and
    // nothing starts.
    if (auto* game = dynamic_cast<ManorGame*>(panel)) game->playStartAnimation();
}

}  // namespace quorvel
