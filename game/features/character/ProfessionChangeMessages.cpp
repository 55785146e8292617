// The profession change's offer replaces every open window with the
// change window, given the professions offered; a refusal shows the
// server's reason and a damaged offer opens nothing.
#include "game/features/character/ProfessionChangeMessages.h"

#include <string>

#include "engine/platform/SGCommon.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/ProfessionOfferResponse.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

void onOffer(NetPackage* packet) {
    if (packet->getFlag() != 0) {
        const std::string reason = packet->readString();
        if (!worldmessages::isShort(packet)) notice::redServer(reason);
        return;
    }
    ProfessionOfferResponse offer;
    if (!offer.decode(packet)) {
        sg2d::SGLogWarning("ProfessionChangeMessages: profession offer damaged, no window");
        return;
    }
    MenuManage* stack = worldmessages::windows();
    if (stack == nullptr) return;
    stack->closeMenu();
    MenuArgs args;
    args.numbers.assign(offer.professions.begin(), offer.professions.end());
    MenuOpeners::open(stack, MenuOpeners::kChangeProfession, args, 0);
}

}  // namespace

namespace professionchange {

void registerMessages() { MessageHandlers::add(msg::kProfessionChangeReply, &onOffer, "CharacterFeature"); }

}  // namespace professionchange
}  // namespace quorvel
