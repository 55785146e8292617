// The social feature's rows that only show the server's text.
#include "game/features/social/SocialNotices.h"

#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

using worldmessages::showServerText;
using worldmessages::TextRule;

// Shared by the six refusal types below; the OnError rule ties the text to a packet that reports
// an error.
void onRefusal(NetPackage* packet) { showServerText(packet, TextRule::OnError); }

// The answer to an invitation: "Bryn joined the team." is good news.
void onInvitationAnswer(NetPackage* packet) { showServerText(packet, TextRule::ByFlag); }

// The rule is OnSuccess although the name speaks of a refusal. Changing it to match the name would
// change which 7203 packets show their text.
void onMarriageRefusal(NetPackage* packet) { showServerText(packet, TextRule::OnSuccess); }

// Always shows the text whatever the packet's flag says.
void onMarriageNotice(NetPackage* packet) { showServerText(packet, TextRule::Always); }

}  // namespace

namespace socialnotices {

// Each type is tied to the handler whose text rule fits it, so a new notice that only shows text
// needs a row here and, if no rule fits, a handler above.
void registerMessages() {
    const char* owner = "SocialFeature";
    MessageHandlers::add(msg::kSocialRefusalD013, &onRefusal, owner);
    MessageHandlers::add(msg::kSocialRefusalD017, &onRefusal, owner);
    MessageHandlers::add(msg::kSocialRefusalD019, &onRefusal, owner);
    MessageHandlers::add(msg::kSocialRefusalD01b, &onRefusal, owner);
    MessageHandlers::add(msg::kSocialRefusalD021, &onRefusal, owner);
    MessageHandlers::add(msg::kSocialRefusalD023, &onRefusal, owner);
    MessageHandlers::add(msg::kSocialNotice, &onInvitationAnswer, owner);
    MessageHandlers::add(msg::kMarriageNotice7203, &onMarriageRefusal, owner);
    MessageHandlers::add(msg::kMarriageNotice7208, &onMarriageNotice, owner);
}

}  // namespace socialnotices
}  // namespace quorvel
