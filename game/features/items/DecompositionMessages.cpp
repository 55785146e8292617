// The decomposition's answer ends the wait: a refusal shows the server's
// reason; what the parts came to is listed in green with its sound.
#include "game/features/items/DecompositionMessages.h"

#include <cstdint>
#include <string>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "game/core/SoundController.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/ui/CountedName.h"
#include "game/ui/Notices.h"
#include "game/ui/TextColours.h"
#include "game/ui/UITextLookup.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

using worldmessages::isShort;

void onDecomposition(NetPackage* packet) {
    notice::stopWaiting();
    if (packet->getFlag() != 0) {
        worldmessages::showServerText(packet, worldmessages::TextRule::Always);
        return;
    }
    if (SoundController* s = SoundController::getInstance(0)) s->playEffect("decomposeequip", false);
    const uint32_t n = wire::readCount16(packet, 4 + wire::kLeastString + 1, "decomposition");
    // The names are server text: escaped before they join the notice.
    std::string all = UITextLookup::get(6, 167);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        packet->readInt();
        const std::string name = packet->readString();
        const uint8_t count = packet->readByte();
        if (!packet->isValid()) break;
        all += ui::countedName(qv::escapeMarkup(name), count);
        if (i + 1 < n) all += ", ";
        sg2d::SGLogDebug("DecompositionMessages: item is %s", name.c_str());
    }
    if (isShort(packet)) return;
    notice::own(all, ui::kGreen);
}

}  // namespace

namespace decomposition {

void registerMessages() { MessageHandlers::add(msg::kDecompositionResult, &onDecomposition, "ItemsFeature"); }

}  // namespace decomposition
}  // namespace quorvel
