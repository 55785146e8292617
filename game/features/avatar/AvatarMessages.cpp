// The avatar's messages: the list of professions opens the selection window
// by name (even for an empty list), and the opened avatar stores its state,
// tells the player and opens the avatar's frame. The avatar's notice ends
// the wait and shows the server's text.
#include "game/features/avatar/AvatarMessages.h"

#include <string>

#include "game/core/UserData.h"
#include "game/net/AvatarProfResponse.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

// Numbers: the professions offered.
constexpr const char* kAvatarChangeWindow = "AvatarChange";

void onProfessions(NetPackage* packet) {
    AvatarProfResponse professions;
    if (!professions.decode(packet)) return;
    MenuArgs args;
    args.numbers.assign(professions.professions.begin(), professions.professions.end());
    MenuOpeners::open(worldmessages::windows(), kAvatarChangeWindow, args, 0);
}

void onOpened(NetPackage* packet) {
    // A refused first profession changes nothing.
    if (packet->getFlag() != 0) return;
    (void)packet->readByte();  // the state, the store's writer took it
    const std::string text = packet->readString();
    if (worldmessages::isShort(packet)) return;
    notice::greenServer(text);  // the profession opened: a success
    MenuOpeners::open(worldmessages::windows(), MenuOpeners::kAvatar, {}, 0);
}

void onNotice(NetPackage* packet) {
    worldmessages::showServerText(packet, worldmessages::TextRule::WaitThenAlways);
}

}  // namespace

namespace avatar {

void registerMessages() {
    MessageHandlers::add(msg::kAvatarProfessions, &onProfessions, "AvatarFeature");
    MessageHandlers::add(msg::kAvatarOpened, &onOpened, "AvatarFeature");
    MessageHandlers::add(msg::kAvatarNotice, &onNotice, "AvatarFeature");
}

}  // namespace avatar
}  // namespace quorvel
