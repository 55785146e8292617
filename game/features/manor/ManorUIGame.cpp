// The manor window's mini-game: the opening reply (its paid-play question)
// and the game set up as the window's panel.
#include "game/features/manor/ManorUI.h"

#include "engine/platform/SGCommon.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/ManorGameMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/Notices.h"

namespace quorvel {

namespace {

constexpr uint8_t kPayToPlay = 37;

}  // namespace

void ManorUI::onGame(NetPackage* packet) {
    notice::stopWaiting();
    if (packet->getFlag() == kPayToPlay) {
        confirm("enterGameConfirm", "enterGameCancel", Response::readServerMessage(packet));
        return;
    }
    std::string message;
    ReplyHolder<ManorGameReply> reply = decodeReply<ManorGameReply>(packet, ManorGameReply::kTypeField, &message);
    if (!reply) {
        notice::redServer(message);
        return;
    }
    sg2d::SGLogWarning("ManorUI: the mini-game is not in this client yet");
}

void ManorUI::startGameAfterRules() {}

}  // namespace quorvel
